// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a reading was cast, told in the lines the desktop program's tooltip shows (ui/cast_details.cpp,
// ui/solar_time.cpp), from the engine's record and names; the words in the script in use.
import * as engine from './engine.js';
import { YEAR_FIRST, YEAR_LAST } from './generated/texts.js';
import { fill, script, tr, TRADITIONAL } from './words.js';

// Nothing but white space, as Qt's QString::trimmed sees it (QChar::isSpace).
function blank(text) {
  return /^[\t-\r \u0085\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]*$/.test(text);
}

export const STANDARD = 0;
export const KANGXI = 1;

// "王4 小3 明8，共15画，笔画按规范字形"; by the 康熙 count "陈(陳)16 …", a character the dictionary
// lacks marked with *.
function strokesLine(d, count) {
  let withoutKangxi = false;
  const parts = d.characters.map((c) => {
    let shown = blank(c.character) ? tr('空格') : c.character;
    if (c.form) shown += `(${c.form})`;
    if (c.withoutKangxi && c.strokes !== 0) {
      shown += '*';
      withoutKangxi = true;
    }
    return shown + c.strokes;
  });
  if (d.moreCharacters) parts.push('…');
  let line = parts.join(' ') + fill(tr('，共%1画'), d.strokes);
  if (count === KANGXI) line += tr('，笔画按康熙字典');
  else if (script() === TRADITIONAL) line += tr('，笔画按台湾标准字体');
  else line += tr('，笔画按规范字形');
  if (withoutKangxi) line += tr('（*康熙字典未收，按规范计）');
  // In 繁體, and by the 康熙 count, every Chinese character counts: what is left uncounted is
  // letters and signs.
  if (d.someUncounted) {
    line += script() === TRADITIONAL || count === KANGXI ? tr('（字母等不计笔画）')
      : tr('（繁体字、字母等不计笔画）');
  }
  return line;
}

// "规范" or "康熙字典", as the menu names a way of counting.
export function strokeCountName(count) {
  return count === KANGXI ? tr('康熙字典') : tr('规范');
}

function momentLine(d, horizon) {
  let line = tr('农历') + d.names.ganzhi + '年';
  if (horizon === engine.YEAR) return line;
  line += d.names.lunarDate;
  if (horizon !== engine.DOUBLE_HOUR) return line;
  line += '，' + d.names.doubleHour;
  if (d.nextDay) line += fill(tr('，23时起按次日算（%1）'), d.names.steppedDate);
  return line;
}

function remainder(sum, by) {
  return fill(tr('%1÷%2余%3'), sum, by, sum % by);
}

function castLines(d) {
  const total = d.base + d.added;
  const h = d.names.hexagram;
  return [
    fill(tr('上卦：%1，%2，%3'), `${d.baseTerms.join('+')}=${d.base}`, remainder(d.base, 8),
      d.names.upper),
    fill(tr('下卦：%1+%2=%3，%4，%5'), d.base, d.added, total, remainder(total, 8), d.names.lower),
    fill(tr('动爻：%1，%2'), remainder(total, 6), d.names.line),
    fill(tr('%1 %2（上%3下%4）%5，卦码%6'), h.symbol, h.name, h.upper, h.lower, d.names.line,
      100 * d.code.upper + 10 * d.code.lower + d.code.line),
  ];
}

// What a plum-blossom reader looks for next: the line's statement, the changed and nuclear
// hexagrams, 体 and 用.
function plumBlossomLines(d) {
  const n = d.names;
  return [
    `${n.line}：${n.statement}`,
    fill(tr('变卦 %1，互卦 %2'), `${n.changed.symbol} ${n.changed.name}`,
      `${n.nuclear.symbol} ${n.nuclear.name}`),
    fill(tr('体%1，用%2：%3'), `${n.ti}（${n.tiPhase}）`, `${n.yong}（${n.yongPhase}）`, n.relation),
  ];
}

// "2009年1月26日（农历己丑年正月初一）至2009年12月31日"
export function editionSpan(year) {
  const e = engine.edition(year);
  return fill(tr('%1年%2月%3日（农历%4年正月初一）至%1年12月31日'), e.first.year, e.first.month,
    e.first.day, e.ganzhi);
}

export function editionChosen(year) {
  return fill(tr('已改用%1版，本版适用于%2。'), year, editionSpan(year));
}

// The lines for a forecast: for a reading how it was cast, for the coverage message the edition's
// span and how to change it; nothing for an entry-check message. The strokes line says by which
// count the name was counted.
export function castDetails(d, horizon, edition, clockYear, count = STANDARD) {
  if (d.outcome === engine.CHECK_FAILED) return [];
  if (d.outcome === engine.OUTSIDE_SPAN) {
    const thisYearHasOne = clockYear !== edition && clockYear >= YEAR_FIRST && clockYear <= YEAR_LAST;
    const which = thisYearHasOne ? fill(tr('%1版'), clockYear) : tr('其他年份的版本');
    return [fill(tr('本版适用于%1。'), editionSpan(edition)), fill(tr('要改用%1，请按“选项”。'), which)];
  }
  const lines = [strokesLine(d, count)];
  // Right under the counts it concerns.
  if (d.someCountedInTraditional)
    lines.push(tr('名中有繁体字，改用繁體方计其笔画：在“选项”中选“繁體”，或在网址后加上“?script=traditional”。'));
  lines.push(momentLine(d, horizon));
  if (d.monthInDoubt !== 0)
    lines.push(fill(tr('%1初一的日期，各家历书可能相差一天'), d.names.monthInDoubt));
  return lines.concat(castLines(d), plumBlossomLines(d));
}

// "−2时9分36秒", "+5分56秒", "0秒": a signed span, its zero parts left out but for the seconds of a
// span under a minute.
function signedSpan(seconds) {
  const all = Math.abs(seconds);
  const hours = Math.floor(all / 3600);
  const minutes = Math.floor(all / 60) % 60;
  let text = '';
  if (hours > 0) text += fill(tr('%1时'), hours);
  if (hours > 0 || minutes > 0) text += fill(tr('%1分'), minutes);
  text += fill(tr('%1秒'), all % 60);
  return all === 0 ? text : (seconds < 0 ? '\u2212' : '+') + text;
}

function clockTime(t) {
  return `${String(t.hour).padStart(2, '0')}:${String(t.minute).padStart(2, '0')}`;
}

// "东经87.6°", "西经74°": to a tenth of a degree.
export function longitudeText(longitude) {
  const tenths = Math.round(Math.abs(longitude) * 10) / 10;
  // The hemisphere of the value shown: -0.04 is 东经0°.
  return (longitude < 0 && tenths > 0 ? tr('西经') : tr('东经')) +
    (Number.isInteger(tenths) ? String(tenths) : tenths.toFixed(1)) + '°';
}

// place: {name (the simplified name of a listed place, or empty), longitude}.
export function placeName(place) {
  if (script() === TRADITIONAL && place.name) {
    const listed = engine.findPlace(place.name);
    if (listed && listed.name === place.name) return listed.traditional;
  }
  return place.name;
}

export function placeText(place) {
  return place.name ? `${placeName(place)}，${longitudeText(place.longitude)}` : longitudeText(place.longitude);
}

// "真太阳时 13:03（乌鲁木齐，东经87.6°；北京时间15:07，经度差−2时9分36秒，均时差+5分56秒）"
export function solarTimeLine(unixSeconds, place) {
  const t = engine.trueSolarTime(unixSeconds, place.longitude);
  return fill(tr('真太阳时 %1（%2；北京时间%3，经度差%4，均时差%5）'), clockTime(t.solar),
    placeText(place), clockTime(t.beijing), signedSpan(t.longitudeSeconds),
    signedSpan(t.equationSeconds));
}

export function solarTimeChosen(place) {
  if (!place) return tr('已改用北京时间：“本时运势”按本机时钟的北京时间起卦。');
  return fill(tr('已改用真太阳时：%1。“本时运势”按当地真太阳时起卦。'), placeText(place));
}
