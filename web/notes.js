// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten notes of 使用说明, as the desktop program's instructions window has them
// (ui/instructions_window.cpp): notes 6 and 7 follow the place, note 8 the edition, note 3 the
// script; notes 1 and 3 tell of the page where the desktop's tell of the program file and its menu.
import { editionSpan, placeText } from './details.js';
import { fill, script, tr, TRADITIONAL } from './words.js';

export function title() {
  return tr('使用说明');
}

function noteThree() {
  if (script() === TRADITIONAL) return tr('3、姓名须正确输入。笔画按台湾标准字体；姓名学在“选项”中选“康熙字典”。');
  return tr('3、姓名须正确输入。繁体字请在“选项”中选“繁體”，姓名学选“康熙字典”。');
}

function noteSix(place) {
  if (!place) {
    return tr('6、“本时运势”的时辰以当地真太阳时为准，与北京时间（东经120°的标准时）略有差异。例如：沈阳（东经123°23′）在北京时间上加13分32秒，北京市区（东经116°28′）减14分8秒，武汉（东经114°20′）减22分40秒，其他地方依此类推。');
  }
  return fill(tr('6、“本时运势”的时辰以当地真太阳时为准。现按%1计算：由本机时钟的世界时得出北京时间，加经度差（与东经120°相差的度数，每度4分钟）与均时差（一年中在−14分至+16分之间），得出当地真太阳时。'), placeText(place));
}

function noteSeven(place) {
  return place ? tr('7、真太阳时由程序计算，本机时钟只需在本机所设的时区内走时准确。')
    : tr('7、使用前请先校准本机时钟，使其与北京时间一致。');
}

export function notes(edition, place) {
  return [
    tr('1、本程序预测本年、本月、本日、本时运势，随时可查，精确到时辰。本网页无需安装，打开过一次后断网也能使用，也可以添加到手机主屏幕。'),
    tr('2、建议每天早晨运行一次，预知当天运势：吉时宜动，凶时宜静，以趋吉避凶。'),
    noteThree(),
    tr('4、出生日期按公历填写；“时”一栏填出生时的钟点，例如9时15分出生，填9。'),
    tr('5、“本时运势”指当前时辰的运势。一天分十二个时辰，每个时辰两小时，如23时至1时为子时，11时至13时为午时。'),
    noteSix(place),
    noteSeven(place),
    fill(tr('8、本版适用于%1。'), editionSpan(edition)),
    tr('9、姓名、出生日期等各项资料，请完整、准确地填写。'),
    tr('10、如有问题或建议，欢迎到本程序的项目主页提出。'),
  ];
}
