// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a reading was cast: the engine's lines (details_lines), as the desktop program's tooltip shows
// them, with the page's own words for the coverage message and the way to 繁體.
import * as engine from './engine.js';
import { YEAR_FIRST, YEAR_LAST } from './generated/texts.js';
import { fill, scriptNumber, tr } from './words.js';

export const STANDARD = 0;
export const KANGXI = 1;

// "规范" or "康熙字典", as the menu names a way of counting.
export function strokeCountName(count) {
  return count === KANGXI ? tr('康熙字典') : tr('规范');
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

// The line under the strokes for a name only 繁體 counts: the page's way there.
export function traditionalHint() {
  return tr('名中有繁体字，改用繁體方计其笔画：在“选项”中选“繁體”，或在网址后加上“?script=traditional”。');
}

// The lines for a forecast: for a reading the engine's, for the coverage message the edition's span
// and how to change it, then the true solar time's line the engine gave; nothing for an entry-check
// message.
export function castDetails(d, edition, clockYear) {
  if (d.outcome === engine.CHECK_FAILED) return [];
  if (d.outcome === engine.OUTSIDE_SPAN) {
    const thisYearHasOne = clockYear !== edition && clockYear >= YEAR_FIRST && clockYear <= YEAR_LAST;
    const which = thisYearHasOne ? fill(tr('%1版'), clockYear) : tr('其他年份的版本');
    return [fill(tr('本版适用于%1。'), editionSpan(edition)), fill(tr('要改用%1，请按“选项”。'), which),
      ...d.lines];
  }
  return d.lines;
}

// "东经87.6°", "西经74°": to a tenth of a degree.
export function longitudeText(longitude) {
  return engine.placeText('', longitude, scriptNumber());
}

// place: {name (the simplified name of a listed place, or empty), longitude}; "乌鲁木齐，东经87.6°".
export function placeText(place) {
  return engine.placeText(place.name, place.longitude, scriptNumber());
}

export function solarTimeChosen(place) {
  if (!place) return tr('已改用北京时间：“本时运势”按本机时钟的北京时间起卦。');
  return fill(tr('已改用真太阳时：%1。“本时运势”按当地真太阳时起卦。'), placeText(place));
}
