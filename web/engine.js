// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine, compiled to WebAssembly from engine/, strokes/ and judgements/ unchanged: its
// loading, and the crossing of texts and numbers into it and out of it (see web/binding.cpp).

export const YEAR = 0;
export const MONTH = 1;
export const DAY = 2;
export const DOUBLE_HOUR = 3;

export const READING = 0;
export const CHECK_FAILED = 1;
export const OUTSIDE_SPAN = 2;

// The number of the crossing this script speaks (kInterface in web/binding.cpp).
const INTERFACE = 4;

// Why the engine could not start: the browser has no WebAssembly, the module could not be
// fetched or compiled (offline on a first visit, a host's error), or it belongs to another release
// than this script.
export const NO_WEBASSEMBLY = 'no-webassembly';
export const NOT_LOADED = 'not-loaded';
export const OTHER_RELEASE = 'other-release';

export class LoadError extends Error {
  constructor(reason, message) {
    super(message);
    this.reason = reason;
  }
}

let engine = null;

// Fetches and starts the module; the page's own file beside this one.
export async function load(url = new URL('qingwu.wasm', import.meta.url)) {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
    throw new LoadError(NO_WEBASSEMBLY, 'this browser has no WebAssembly');
  const imports = {
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`the engine stopped (${code})`);
      },
    },
  };
  let instance;
  try {
    // After the pictures the page is first seen with: the module is needed only at the first press.
    const response = await fetch(url, { priority: 'low' });
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    // A server that does not call it application/wasm gets the slower way.
    ({ instance } = response.headers.get('Content-Type')?.startsWith('application/wasm')
      ? await WebAssembly.instantiateStreaming(response, imports)
      : await WebAssembly.instantiate(await response.arrayBuffer(), imports));
  } catch (error) {
    throw new LoadError(NOT_LOADED, `${url} could not be loaded: ${error.message}`);
  }
  const exported = instance.exports;
  const spoken = typeof exported.qw_interface === 'function' ? exported.qw_interface() : 1;
  if (spoken !== INTERFACE)
    throw new LoadError(OTHER_RELEASE, `${url} speaks interface ${spoken}, this script ${INTERFACE}`);
  exported._initialize();
  engine = exported;
}

// The views are taken afresh after every call: the module's memory may have grown.
function numbers() {
  return new Float64Array(engine.memory.buffer, engine.qw_numbers(), engine.qw_numbers_length());
}

function writeInput(texts) {
  const joined = texts.join('');
  const at = engine.qw_input(joined.length);
  const units = new Uint16Array(engine.memory.buffer, at, joined.length);
  for (let i = 0; i < joined.length; ++i) units[i] = joined.charCodeAt(i);
  const lengths = numbers();
  texts.forEach((text, i) => {
    lengths[i] = text.length;
  });
}

function readTexts() {
  const units = new Uint16Array(engine.memory.buffer, engine.qw_output(), engine.qw_output_length());
  const texts = [];
  for (let i = 0; i < units.length; ) {
    const length = units[i];
    texts.push(String.fromCharCode.apply(null, units.subarray(i + 1, i + 1 + length)));
    i += 1 + length;
  }
  return texts;
}

// The five entries, the page's way to 繁體 and the place's name, as qw_explain reads them.
function writeEntries(entries, hint, placeName) {
  writeInput([entries.name, entries.year, entries.month, entries.day, entries.hour, hint, placeName]);
}

// The forecast with how it was cast: the engine's numbers of the cast, its answer, and the lines of
// the details (for a reading; for the coverage message only the true solar time's). `hint` is the
// line that tells the way to 繁體, `solar` {unixSeconds, longitude, name} when the double-hour
// follows the sun. entries: {name, year, month, day, hour} as typed and gender 0 (none), 1 (男),
// 2 (女); moment: {year, month, day, hour}; script 0 (简体) or 1 (繁體); count 0 (the standard
// strokes) or 1 (the 康熙字典's).
export function explain(horizon, entries, moment, edition, script, count = 0, hint = '', solar = null) {
  writeEntries(entries, hint, solar ? solar.name : '');
  if (!engine.qw_explain(horizon, entries.gender, edition, script, count, moment.year, moment.month,
    moment.day, moment.hour, solar ? 1 : 0, solar ? solar.unixSeconds : 0, solar ? solar.longitude : 0))
    throw new Error('the engine refused the entries\' lengths');
  const n = Array.from(numbers());
  const texts = readTexts();
  const text = texts.shift();
  const [ganzhi, lunarMonth, doubleHour] = n[0] === READING ? texts.splice(0, 3) : [];
  return {
    outcome: n[0],
    text,
    strokes: n[1],
    code: { upper: n[15], lower: n[16], line: n[17] },
    someCountedInTraditional: n[25] === 1,
    names: { ganzhi, lunarMonth, doubleHour },
    lines: texts,
  };
}

// "乌鲁木齐，东经87.6°" for a listed place's simplified name, "西经74°" for a longitude alone.
export function placeText(name, longitude, script) {
  writeInput([name]);
  engine.qw_place_text(longitude, script);
  return readTexts()[0];
}

// An edition: its year (the nearest one outside 1901–2099), its 正月初一 and its year's name.
export function edition(year) {
  engine.qw_edition(year);
  const n = numbers();
  return { year: n[0], first: { year: n[1], month: n[2], day: n[3] }, ganzhi: readTexts()[0] };
}

function dateTime(n, at) {
  const [year, month, day, hour, minute, second] = n.slice(at, at + 6);
  return { year, month, day, hour, minute, second };
}

// The local true solar time at a longitude, from seconds since 1970 (universal time).
export function trueSolarTime(unixSeconds, longitude) {
  engine.qw_true_solar_time(unixSeconds, longitude);
  const n = Array.from(numbers());
  return {
    solar: dateTime(n, 0),
    beijing: dateTime(n, 6),
    longitudeSeconds: n[12],
    equationSeconds: n[13],
  };
}

// A longitude as a user writes it, or null.
export function readLongitude(text) {
  writeInput([text]);
  engine.qw_read_longitude();
  const n = numbers();
  return n[0] === 1 ? n[1] : null;
}

let placeList = null;

// The built-in places, in the order of the list offered.
export function places() {
  if (!placeList) {
    placeList = [];
    for (let i = 0, count = engine.qw_place_count(); i < count; ++i) {
      engine.qw_place(i);
      const [name, traditional, english, pinyin] = readTexts();
      const [longitude, latitude] = numbers();
      placeList.push({ name, traditional, english, pinyin, longitude, latitude });
    }
  }
  return placeList;
}

// The indices of the places that go by a name holding what is typed, as the list is filtered.
export function matchingPlaces(typed) {
  writeInput([typed]);
  const matching = [];
  for (let i = 0, count = engine.qw_place_count(); i < count; ++i)
    if (engine.qw_place_matches(i)) matching.push(i);
  return matching;
}

// The place of that name (either script, English, pinyin), or null.
export function findPlace(name) {
  writeInput([name]);
  const index = engine.qw_find_place();
  return index < 0 ? null : places()[index];
}

// The drawing of a code {upper, lower, line}: the cast (本卦), nuclear (互卦) and changed (变卦)
// hexagrams, each with its name and six lines from the bottom (true for yang), the moving line
// 1..6 of the cast one, whether 体 is its upper trigram, and the drawing told in words.
export function figures(code, script) {
  engine.qw_figures(code.upper, code.lower, code.line, script);
  const n = Array.from(numbers());
  const texts = readTexts();
  const hexagram = (i) => ({ name: texts[i], yang: n.slice(6 * i, 6 * i + 6).map((v) => v === 1) });
  return {
    cast: hexagram(0),
    nuclear: hexagram(1),
    changed: hexagram(2),
    movingLine: n[18],
    tiAbove: n[19] === 1,
    told: texts[3],
  };
}
