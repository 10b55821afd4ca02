// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the main window: a forecast press reads the boxes and the clock once, asks the engine
// and shows its answer; the menu changes the edition, the script and the clock's place for as long
// as the page is open. Nothing is kept: no cookie, no storage. What anyone typed or put in the
// address only ever reaches the page as text (textContent), never as markup.
import * as engine from './engine.js';
import {
  castDetails, editionChosen, KANGXI, longitudeText, placeText, solarTimeChosen, STANDARD,
  strokeCountName, traditionalHint,
} from './details.js';
import {
  ACCESSIBLE_NAMES, CONTROLS, FIRST_EDITION, PROGRAM_VERSION, YEAR_FIRST, YEAR_LAST,
} from './generated/texts.js';
import { notes, title as notesTitle } from './notes.js';
import {
  defaultScript, fill, script, scriptNumber, setScript, SIMPLIFIED, TRADITIONAL, tr,
} from './words.js';

const $ = (id) => document.getElementById(id);
const FORECASTS = [['Command1', engine.YEAR], ['Command2', engine.MONTH], ['Command3', engine.DAY],
  ['Command4', engine.DOUBLE_HOUR]];

const state = {
  edition: FIRST_EDITION,
  place: null, // {name (a listed place's simplified name, or ''), longitude}
  strokes: STANDARD, // or KANGXI, the 康熙字典's count
  detailsOpen: false,
  used: false, // typed in, pressed or opened: a new release then waits for the next opening
  shared: null, // the reading a press of 分享 hands on, with what it was cast from
};

function programName() {
  return tr('青梧卦历');
}

// --- the clock ----------------------------------------------------------------------------------

// What a forecast reads of the clock: without a place the clock's own date and hour, read as
// Beijing time; with one the local true solar date and hour at its longitude.
function momentAt(date, place) {
  if (!place) {
    return { year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate(),
      hour: date.getHours() };
  }
  const { year, month, day, hour } =
    engine.trueSolarTime(Math.floor(date.getTime() / 1000), place.longitude).solar;
  return { year, month, day, hour };
}

// The edition of this year, the nearest one outside 1901–2099.
function thisYearsEdition() {
  const year = momentAt(new Date(), state.place).year;
  return Math.min(Math.max(year, YEAR_FIRST), YEAR_LAST);
}

// --- the address's parameters -------------------------------------------------------------------

// ?script=, ?strokes=, ?place=, ?longitude= and ?edition= take the values of the command line's options and
// are refused as they are, with the command line's messages naming the parameter. A refused one
// is told on the page, which then goes on without it. The last of a repeated parameter counts.
function parameter(parameters, name) {
  const all = parameters.getAll(name);
  return all.length ? all[all.length - 1] : null;
}

// The script first, so that the messages come in it; else the browser's first language decides.
function readScript(parameters, languages) {
  const value = parameter(parameters, 'script');
  const named = value === SIMPLIFIED || value === TRADITIONAL;
  setScript(named ? value : defaultScript(languages));
  if (value === null || named) return [];
  return [fill(tr('无效的文字“%1”：?script= 取 simplified（简体）或 traditional（繁體）。'), value)];
}

// The edition named, or null for this year's (current, or none given).
function readEdition(parameters, messages) {
  const value = parameter(parameters, 'edition');
  if (value === null || value === 'current') return null;
  const year = Number(value);
  if (/^[0-9]{4}$/.test(value) && year >= YEAR_FIRST && year <= YEAR_LAST) return year;
  messages.push(fill(tr('无效的版本“%1”：?edition= 取 %2 至 %3 之间的年份，或 current。'), value,
    YEAR_FIRST, YEAR_LAST));
  return null;
}

// The way of counting strokes.
function readStrokes(parameters, messages) {
  const value = parameter(parameters, 'strokes');
  if (value === 'standard') state.strokes = STANDARD;
  else if (value === 'kangxi') state.strokes = KANGXI;
  else if (value !== null) messages.push(fill(tr('无效的笔画算法“%1”：?strokes= 取 standard（规范）或 kangxi（康熙字典）。'), value));
}

// The place or the longitude, which the engine reads.
function readPlace(parameters) {
  const placeValue = parameter(parameters, 'place');
  const longitudeValue = parameter(parameters, 'longitude');
  if (placeValue !== null && longitudeValue !== null) return [tr('?place= 与 ?longitude= 只能取其一。')];
  if (placeValue !== null) {
    const place = engine.findPlace(placeValue);
    if (place) {
      state.place = { name: place.name, longitude: place.longitude };
      return [];
    }
    return [fill(tr('未知的地点“%1”：?place= 取内置城市的中文名、英文名或拼音；其他地方请用 ?longitude= 给出经度。'), placeValue)];
  }
  if (longitudeValue !== null) {
    const longitude = engine.readLongitude(longitudeValue);
    if (longitude !== null) {
      state.place = { name: '', longitude };
      return [];
    }
    return [fill(tr('无效的经度“%1”：?longitude= 取 -180 至 180 之间的度数，东经为正，如 87.6、-74.0、87°37′、西经74。'), longitudeValue)];
  }
  return [];
}

function showNotice(messages) {
  const notice = $('notice');
  notice.replaceChildren(...messages.map((message) => {
    const p = document.createElement('p');
    p.textContent = message;
    return p;
  }));
}

// --- words and pictures -------------------------------------------------------------------------

function showBanner() {
  const traditional = script() === TRADITIONAL;
  const name = `banner${traditional ? '_traditional' : ''}${state.edition === FIRST_EDITION ? '' : '_plain'}`;
  // Each set only when it changes: the same picture set again would be chosen and decoded again.
  setAttribute($('banner'), 'srcset', `pictures/${name}@2x.jpg 422w, pictures/${name}@4x.jpg 844w`);
  setAttribute($('banner'), 'src', `pictures/${name}@2x.jpg`);
  // Another edition's year is written where the 2009 edition's is drawn.
  setText($('banner-year'), state.edition === FIRST_EDITION ? '' : `${state.edition}版`);
  setAttribute($('banner'), 'alt', fill(tr('%1 %2版'), programName(), state.edition));
}

// Text and attributes changed only where they differ, so that the page drawn with its 简体 captions
// is not styled and laid out again for them.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

function retranslate() {
  const traditional = script() === TRADITIONAL;
  setAttribute(document.documentElement, 'lang', traditional ? 'zh-TW' : 'zh-CN');
  if (document.title !== programName()) document.title = programName();
  setAttribute($('manifest'), 'href', traditional ? 'manifest-traditional.webmanifest' : 'manifest.webmanifest');
  for (const control of CONTROLS) {
    if (!control.caption) continue;
    const element = $(control.name);
    setText(control.kind === 'option' ? element.querySelector('span') : element, tr(control.caption));
  }
  for (const [name, accessible] of Object.entries(ACCESSIBLE_NAMES))
    setAttribute($(name), 'aria-label', tr(accessible));
  showBanner();
  setText($('menu-button'), tr('选项'));
  setText($('menu-title'), tr('选项'));
  setText($('editions-legend'), tr('版本'));
  setText($('other-year-label'), fill(tr('年份（%1–%2）：'), YEAR_FIRST, YEAR_LAST));
  setText($('other-year-ok'), tr('确定'));
  setText($('scripts-legend'), tr('文字'));
  setText($('counts-legend'), tr('笔画'));
  setText($('count-standard'), strokeCountName(STANDARD));
  setText($('count-kangxi'), strokeCountName(KANGXI));
  setText($('solar-legend'), tr('真太阳时'));
  setText($('beijing-label'), tr('按本机时钟的北京时间'));
  setText($('sun-label'), tr('按当地真太阳时'));
  setText($('filter-label'), tr('查找城市：'));
  $('filter').placeholder = tr('中文名、英文名或拼音');
  setText($('places-label'), tr('城市：'));
  setText($('longitude-label'), tr('经度（东经为正）：'));
  $('longitude').placeholder = tr('如 87.6、-74、87°37′、西经74');
  setText($('locate'), tr('用本机位置'));
  setText($('solar-ok'), tr('确定'));
  setText($('menu-close'), tr('关闭'));
  setText($('instructions-close'), tr('关闭'));
  setText($('share'), tr('分享'));
  setText($('share-note'), tr('图片不含姓名、出生日期与性别。'));
  // The credit and the licence line, with their links, are written again only for another script.
  const licence = $('licence');
  if (licence.dataset.script !== script()) {
    licence.dataset.script = script();
    const credit = $('credit');
    credit.textContent = tr('城市及其经纬度来自 GeoNames（CC BY 4.0）：');
    credit.append(link('https://www.geonames.org/', 'geonames.org'));
    licence.textContent = fill(tr('%1 %2 是自由软件，按 GNU 通用公共许可证第3版或更高版本（GPL-3.0-or-later）发布，不提供任何担保。'), programName(), PROGRAM_VERSION);
    licence.append(' ', link('NOTICES.txt', tr('许可与声明')), ' ', link('qingwu-guali-source.tar.gz', tr('源代码')));
  }
  showNotes();
}

function link(href, text) {
  const a = document.createElement('a');
  a.href = href;
  a.textContent = text;
  return a;
}

// --- the result and how it was cast -------------------------------------------------------------

// The lines come closer together when a reading needs more of them than the box holds at the
// font's own spacing, as in the desktop program's result label, so that the last line's
// characters stay inside the box.
function fitResult() {
  const result = $('result');
  result.style.lineHeight = '';
  if (!result.firstChild) return;
  const box = $('Label10').getBoundingClientRect();
  const natural = parseFloat(getComputedStyle(result).lineHeight);
  const range = document.createRange();
  range.selectNodeContents(result);
  const lastBottom = () => Math.max(...[...range.getClientRects()].map((r) => r.bottom));
  if (!(natural > 0) || lastBottom() <= box.bottom) return;
  const lines = Math.round(result.scrollHeight / natural);
  let pitch = box.height / lines;
  for (let tries = 0; tries < 3; ++tries) {
    result.style.lineHeight = `${pitch}px`;
    const over = lastBottom() - box.bottom;
    if (over <= 0) return;
    pitch -= over / (lines - 0.5);
  }
}

// Counts the answers shown, so that a drawing that arrives late goes only to its own.
let answersShown = 0;

function showAnswer(text, lines) {
  answersShown += 1;
  const result = $('result');
  // A grade tag such as 【半吉】 stays whole on one line.
  result.replaceChildren(...text.split(/(【[^】]*】)/).filter(Boolean).map((part) => {
    if (!part.startsWith('【')) return document.createTextNode(part);
    const tag = document.createElement('span');
    tag.className = 'tag';
    tag.textContent = part;
    return tag;
  }));
  const details = $('details');
  details.textContent = lines.join('\n');
  if (lines.length) {
    result.setAttribute('role', 'button');
    result.tabIndex = 0;
    result.setAttribute('aria-expanded', String(state.detailsOpen));
    details.hidden = !state.detailsOpen;
  } else {
    result.removeAttribute('role');
    result.removeAttribute('tabindex');
    result.removeAttribute('aria-expanded');
    details.hidden = true;
  }
  // 分享 only for a reading, never for a message; showForecast gives it the reading.
  state.shared = null;
  showShare();
  fitResult();
}

function showShare() {
  const shown = Boolean(state.shared) && engineReady;
  $('share').hidden = !shown;
  $('share-note').hidden = !shown;
}

// The answer no longer holds (another edition, script or place): the result is emptied.
function clearAnswer() {
  showAnswer('', []);
}

function toggleDetails() {
  if (!$('result').hasAttribute('role')) return;
  state.detailsOpen = !state.detailsOpen;
  $('result').setAttribute('aria-expanded', String(state.detailsOpen));
  $('details').hidden = !state.detailsOpen;
  if (state.detailsOpen) $('details').scrollIntoView({ block: 'nearest' });
}

function readEntries() {
  const checked = document.querySelector('input[name="gender"]:checked');
  return {
    name: $('Text2').value,
    year: $('Text4').value,
    month: $('Text5').value,
    day: $('Text6').value,
    hour: $('Text7').value,
    gender: checked ? Number(checked.value) : 0,
  };
}

async function showForecast(horizon) {
  state.used = true;
  if (!(await ready)) return;
  const now = new Date();
  const moment = momentAt(now, state.place);
  // Where the hour came from, when it is the sun's: the details' last line.
  const solar = state.place ? { unixSeconds: Math.floor(now.getTime() / 1000),
    longitude: state.place.longitude, name: state.place.name } : null;
  const details = engine.explain(horizon, readEntries(), moment, state.edition, scriptNumber(),
    state.strokes, traditionalHint(), solar);
  const lines = castDetails(details, state.edition, moment.year);
  showAnswer(details.text, lines);
  if (details.outcome === engine.READING) {
    state.shared = { horizon, details, moment, edition: state.edition, place: state.place,
      code: details.code, text: details.text };
    showShare();
  }
  // On a phone the result may be below the screen's edge; it is brought up, the focus left on the
  // button pressed.
  const shown = $('Label10').getBoundingClientRect();
  if (shown.top < 0 || shown.bottom > window.innerHeight) $('Label10').scrollIntoView({ block: 'nearest' });
  // The drawing of the cast above its details; its module is asked for with the first reading, not
  // at load, and the answer does not wait for it.
  if (details.outcome !== engine.READING) return;
  const answer = answersShown;
  const { figuresSvg } = await import('./drawing.js');
  if (answer === answersShown) $('details').prepend(figuresSvg(details.code));
}

// The card of the reading to the phone's share sheet, else to the clipboard, else as a download;
// what was done is told.
let sharing = false;

async function share() {
  const reading = state.shared;
  // One card at a time: a second press while the share sheet is open does nothing.
  if (!reading || sharing) return;
  sharing = true;
  try {
    // The card's module is asked for at the first press, not before.
    const card = await import('./card.js');
    if (!reading.covers) {
      reading.covers = card.coversLine(reading.horizon, reading.details, reading.moment, reading.edition,
        reading.place);
    }
    const done = await card.shareCard(reading);
    if (done === 'copied') announce(tr('已复制为图片。'));
    else if (done === 'downloaded') announce(fill(tr('已下载图片“%1”。'), card.fileName(reading)));
  } catch {
    // The module or the pictures could not be had, or the browser made no picture.
    announce(tr('未能生成图片。'));
  } finally {
    sharing = false;
  }
}

// Tells a screen reader of a choice made, the focus left where it is.
function announce(text) {
  const announcer = $('announcer');
  announcer.replaceChildren(document.createTextNode(text));
}

// --- the instructions ---------------------------------------------------------------------------

// The notes are written when they are shown, and again while they are shown.
function showNotes() {
  $('instructions-title').textContent = notesTitle();
  if (!engineReady || $('instructions').hidden) return;
  $('notes').replaceChildren(...notes(state.edition, state.place).map((note) => {
    const p = document.createElement('p');
    p.textContent = note;
    return p;
  }));
}

async function openInstructions() {
  if (!(await ready)) return;
  const section = $('instructions');
  section.hidden = false;
  showNotes();
  $('Command5').setAttribute('aria-expanded', 'true');
  $('instructions-title').focus();
  section.scrollIntoView({ block: 'start' });
}

function closeInstructions() {
  $('instructions').hidden = true;
  $('Command5').setAttribute('aria-expanded', 'false');
  $('Command5').focus();
}

// --- the menu -----------------------------------------------------------------------------------

function setEdition(year) {
  if (year === state.edition) return;
  state.edition = year;
  showBanner();
  clearAnswer();
  showNotes();
  announce(editionChosen(year));
}

function setScriptInUse(chosen) {
  if (chosen === script()) return;
  setScript(chosen);
  retranslate();
  clearAnswer();
  listEditions();
  listPlaces();
  announce(fill(tr('已改用%1。'), chosen === TRADITIONAL ? '繁體' : '简体'));
}

function setStrokes(count) {
  if (count === state.strokes) return;
  state.strokes = count;
  clearAnswer();
  announce(fill(tr('姓名笔画已改按%1计。'), strokeCountName(count)));
}

function setPlace(place) {
  const same = place === state.place ||
    (place && state.place && place.name === state.place.name && place.longitude === state.place.longitude);
  if (same) return;
  state.place = place;
  clearAnswer();
  showNotes();
  announce(solarTimeChosen(place));
}

function radio(name, value, text, checked) {
  const label = document.createElement('label');
  const input = document.createElement('input');
  input.type = 'radio';
  input.name = name;
  input.value = value;
  input.checked = checked;
  const caption = document.createElement('span');
  caption.textContent = text;
  label.append(input, caption);
  return label;
}

// This year's edition, the 2009 edition, the one in use when it is another, and any other year.
function listEditions() {
  const thisYear = thisYearsEdition();
  const years = [];
  if (thisYear !== FIRST_EDITION) years.push(thisYear);
  years.push(FIRST_EDITION);
  if (state.edition !== thisYear && state.edition !== FIRST_EDITION) years.push(state.edition);
  const choices = years.map((year) =>
    radio('edition', String(year), fill(tr('%1版'), year), year === state.edition));
  choices.push(radio('edition', 'other', tr('其他年份…'), false));
  $('edition-choices').replaceChildren(...choices);
  $('other-year-row').hidden = true;
  $('other-year-message').textContent = '';
}

function chooseOtherYear() {
  const typed = $('other-year').value.trim();
  const year = Number(typed);
  if (!/^[0-9]{4}$/.test(typed) || year < YEAR_FIRST || year > YEAR_LAST) {
    $('other-year-message').textContent =
      fill(tr('请填写 %1 至 %2 之间的年份。'), YEAR_FIRST, YEAR_LAST);
    return;
  }
  setEdition(year);
  listEditions();
}

// The places that go by what is typed in the filter, as the engine matches them.
function listPlaces() {
  const traditional = script() === TRADITIONAL;
  const list = $('places');
  // The place chosen stays chosen while the list still holds it: in the other script too.
  const chosen = list.value;
  const options = [];
  const all = engine.places();
  engine.matchingPlaces($('filter').value).forEach((index) => {
    const place = all[index];
    const option = document.createElement('option');
    option.value = String(index);
    option.textContent = `${traditional ? place.traditional : place.name}（${longitudeText(place.longitude)}）`;
    options.push(option);
  });
  list.replaceChildren(...options);
  list.value = chosen;
}

function boxText(longitude) {
  return String(Number(longitude.toPrecision(8)));
}

function showSolarChoice() {
  const sun = $('sun').checked;
  $('solar-choice').hidden = !sun;
}

async function openMenu() {
  state.used = true;
  if (!(await ready)) return;
  listEditions();
  for (const input of document.querySelectorAll('input[name="script"]'))
    input.checked = input.value === script();
  for (const input of document.querySelectorAll('input[name="strokes"]'))
    input.checked = Number(input.value) === state.strokes;
  $('beijing').checked = !state.place;
  $('sun').checked = Boolean(state.place);
  $('filter').value = '';
  listPlaces();
  $('longitude').value = state.place ? boxText(state.place.longitude) : '';
  if (state.place && state.place.name) {
    const index = engine.places().findIndex((p) => p.name === state.place.name);
    $('places').value = String(index);
  }
  $('solar-message').textContent = '';
  showSolarChoice();
  $('menu').showModal();
}

function selectedPlace() {
  const index = $('places').value;
  return index === '' ? null : engine.places()[Number(index)];
}

function chooseSolarPlace() {
  const typed = $('longitude').value;
  const longitude = engine.readLongitude(typed);
  if (longitude === null) {
    $('solar-message').textContent = fill(tr('无效的经度“%1”：请填写 -180 至 180 之间的度数，东经为正，如 87.6、-74.0、87°37′、西经74。'), typed);
    return;
  }
  // The selected place's name, while the box still holds its longitude.
  const listed = selectedPlace();
  const named = listed && Math.abs(listed.longitude - longitude) < 1e-9;
  setPlace({ name: named ? listed.name : '', longitude });
  $('menu').close();
}

// The browser's own position, asked for only when the user presses for it.
function locate() {
  const message = $('solar-message');
  if (!('geolocation' in navigator)) {
    message.textContent = tr('无法取得本机位置。');
    return;
  }
  message.textContent = tr('正在取得本机位置…');
  navigator.geolocation.getCurrentPosition((position) => {
    $('places').value = '';
    $('longitude').value = position.coords.longitude.toFixed(4);
    message.textContent = fill(tr('本机位置：%1。按“确定”采用。'), longitudeText(position.coords.longitude));
  }, () => {
    message.textContent = tr('无法取得本机位置。');
  }, { maximumAge: 600000, timeout: 30000 });
}

// --- start --------------------------------------------------------------------------------------

let engineReady = false;
let loadError = null;
// true once the engine has started, false when it could not: a press before then waits for it.
const ready = engine.load().then(() => {
  engineReady = true;
  return true;
}, (error) => {
  loadError = error;
  return false;
});

// What went wrong, and the way to try again: the page loaded anew.
function showLoadFailure(error) {
  const reason = error instanceof engine.LoadError ? error.reason : engine.NOT_LOADED;
  const message = {
    [engine.NO_WEBASSEMBLY]: tr('本页无法运行：浏览器须支持 WebAssembly。'),
    [engine.NOT_LOADED]: tr('未能载入本页的程序文件：第一次打开本页须联网，或网站暂时出错。'),
    [engine.OTHER_RELEASE]: tr('本页已有新版本，已载入的文件新旧不一。'),
  }[reason];
  const p = document.createElement('p');
  p.textContent = message;
  if (reason !== engine.NO_WEBASSEMBLY) {
    const again = document.createElement('button');
    again.type = 'button';
    again.id = 'reload';
    again.textContent = tr('重新载入');
    again.addEventListener('click', () => window.location.reload());
    p.append(' ', again);
  }
  $('notice').replaceChildren(p);
  for (const id of ['Command1', 'Command2', 'Command3', 'Command4', 'Command5', 'menu-button'])
    $(id).disabled = true;
}

// The service worker keeps the site for offline use. When a new release's worker takes over a
// page that an old one served, the page loads itself again on the new files, unless it has been
// used already: then the new release waits for the next opening.
function keepSite() {
  if (!('serviceWorker' in navigator)) return;
  const old = Boolean(navigator.serviceWorker.controller);
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!old || state.used || reloading) return;
    reloading = true;
    window.location.reload();
  });
  // It fetches the whole site to keep it: after the page's own load, not during it.
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}

function connect() {
  for (const [name, horizon] of FORECASTS)
    $(name).addEventListener('click', () => showForecast(horizon));
  const result = $('result');
  result.addEventListener('click', toggleDetails);
  result.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      toggleDetails();
    }
  });
  $('Command5').addEventListener('click', openInstructions);
  $('share').addEventListener('click', share);
  document.addEventListener('input', () => {
    state.used = true;
  }, { capture: true });
  $('instructions-close').addEventListener('click', closeInstructions);
  $('menu-button').addEventListener('click', openMenu);
  $('menu-close').addEventListener('click', () => $('menu').close());
  $('edition-choices').addEventListener('change', (event) => {
    if (event.target.value === 'other') {
      $('other-year-row').hidden = false;
      $('other-year').value = String(state.edition);
      $('other-year').focus();
      $('other-year').select();
    } else {
      setEdition(Number(event.target.value));
    }
  });
  $('other-year-ok').addEventListener('click', chooseOtherYear);
  $('other-year').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') chooseOtherYear();
  });
  for (const input of document.querySelectorAll('input[name="script"]'))
    input.addEventListener('change', () => setScriptInUse(input.value));
  for (const input of document.querySelectorAll('input[name="strokes"]'))
    input.addEventListener('change', () => setStrokes(Number(input.value)));
  $('beijing').addEventListener('change', () => {
    showSolarChoice();
    setPlace(null);
  });
  $('sun').addEventListener('change', () => {
    showSolarChoice();
    $('filter').focus();
  });
  $('filter').addEventListener('input', () => {
    const chosen = $('places').value;
    listPlaces();
    const list = $('places');
    const typed = $('filter').value;
    // An emptied filter shows the whole list and leaves the choice alone.
    if (typed.trim() === '') {
      list.value = chosen;
      return;
    }
    // The place of that name, else the first that goes by it, is taken, as a list one types into
    // does: "xian" takes 西安, not 香港 (Xianggang) before it.
    const named = engine.findPlace(typed);
    const index = named ? engine.places().indexOf(named) : -1;
    if (index >= 0 && [...list.options].some((o) => o.value === String(index))) list.value = String(index);
    else if (list.options.length) list.selectedIndex = 0;
    if (selectedPlace()) $('longitude').value = boxText(selectedPlace().longitude);
  });
  $('places').addEventListener('change', () => {
    const place = selectedPlace();
    if (place) $('longitude').value = boxText(place.longitude);
  });
  for (const id of ['filter', 'longitude']) {
    $(id).addEventListener('keydown', (event) => {
      if (event.key === 'Enter') chooseSolarPlace();
    });
  }
  $('solar-ok').addEventListener('click', chooseSolarPlace);
  $('locate').addEventListener('click', locate);
  new ResizeObserver(fitResult).observe($('Label10'));
}

async function start() {
  const parameters = new URLSearchParams(window.location.search);
  const scriptMessages = readScript(parameters, navigator.languages);
  const editionMessages = [];
  const named = readEdition(parameters, editionMessages);
  const strokesMessages = [];
  readStrokes(parameters, strokesMessages);
  state.edition = named ?? thisYearsEdition();
  retranslate();
  connect();
  clearAnswer();
  keepSite();
  if (!(await ready)) {
    showLoadFailure(loadError);
    document.body.dataset.ready = 'failed';
    return;
  }
  const placeMessages = readPlace(parameters);
  // This year as the forecast will read it: at the place's true solar time where one is given.
  if (named === null) state.edition = thisYearsEdition();
  // In the command line's order: the script, the strokes, the place, the edition.
  showNotice([...scriptMessages, ...strokesMessages, ...placeMessages, ...editionMessages]);
  showBanner();
  document.body.dataset.ready = 'true';
}

start();
