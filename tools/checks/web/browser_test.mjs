// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page run in Debian's chromium as a user runs it: entries typed, buttons pressed, the menu
// used, each answer and its details held against what the desktop program (build/'s
// qingwu_web_reference, tools/checks/web/reference.cpp) gives for the same entries and moment. The moment is fixed by a clock put in place before the
// page's scripts run, in Beijing's time zone. Then axe on the page, what the page keeps and asks
// for, the page with the server stopped, and a forecast timed in the page. With QINGWU_WEB_SHOTS=DIR
// it also leaves pictures of the page there.
// Usage: node browser_test.mjs   (after tools/web.sh and the reference's build)
// The site's service worker, a new release and a module that cannot load are tried on copies of the
// site served apart.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, ROOT, SITE, startServer, withTimeout } from './support.mjs';

const REFERENCE = path.join(ROOT, 'build/ui/qingwu_web_reference');
const AXE = fs.readFileSync(path.join(ROOT, 'tools/checks/web/node_modules/axe-core/axe.min.js'), 'utf8');
const SHOTS = process.env.QINGWU_WEB_SHOTS || '';
// QINGWU_WEB_ONLY='TEXT|TEXT' runs only the tests whose names hold one of them, while one is mended.
const ONLY = process.env.QINGWU_WEB_ONLY || '';
const YEAR = 0;
const MONTH = 1;
const DAY = 2;
const DOUBLE_HOUR = 3;
const BUTTONS = ['Command1', 'Command2', 'Command3', 'Command4'];
const COVERAGE = '对不起，计算机系统时间已超出本版本服务范围！';
const JUNE_2009 = new Date('2009-06-10T14:05:00+08:00'); // Beijing time, as the page reads the clock
const MARCH_2026 = new Date('2026-03-10T14:05:00+08:00');

let passed = 0;
let failed = 0;
const figures = {};

// A test's body, bounded by `ms` (two minutes unless it says otherwise).
async function test(name, body, ms = 120_000) {
  if (ONLY && !ONLY.split('|').some((part) => name.includes(part))) return;
  try {
    await withTimeout(body(), ms, name);
    passed += 1;
    console.log(`ok - ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`not ok - ${name}\n  ${String(error.stack || error).replace(/\n/g, '\n  ')}`);
  }
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

function equal(actual, expected, what) {
  if (actual !== expected) {
    const shown = (v) => JSON.stringify(typeof v === 'string' && v.length > 200 ? `${v.slice(0, 200)}…` : v);
    throw new Error(`${what}: ${shown(actual)}, where ${shown(expected)} was due`);
  }
}

// --- the native engine ---------------------------------------------------------------------------

function hex(text) {
  return Buffer.from(text, 'utf16le').swap16().toString('hex');
}

// The moment as the reference takes it: the clock's date and hour in Beijing, or at a place.
function beijing(date) {
  const local = new Date(date.getTime() + 8 * 3600_000);
  return `${local.getUTCFullYear()}-${local.getUTCMonth() + 1}-${local.getUTCDate()}-${local.getUTCHours()}`;
}

function atPlace(date, place) {
  return `@${Math.floor(date.getTime() / 1000)}@${hex(place)}`;
}

function reference(horizon, entries, { edition, script = 0, strokes = 0, moment }) {
  const input = [entries.name, entries.year, entries.month, entries.day, entries.hour].map(hex).join('\n') + '\n';
  const out = execFileSync(REFERENCE, [horizon, edition, script, strokes, entries.gender, moment].map(String),
    { input, encoding: 'utf8', maxBuffer: 1 << 20 }).split('\n');
  const [, sum, , code] = out[1].split(' ');
  return { answer: out[0], strokes: sum, code, details: out.slice(2, -1).join('\n') };
}

// --- the page ------------------------------------------------------------------------------------

let server;
let browser;
const requested = new Set();

// Opens the page at `query`; base: another server's address; context: another browser context
// (profile); init: a script run before the page's own.
async function openPage(query = '', { at = JUNE_2009, languages = ['zh-CN', 'zh'],
  viewport = { width: 360, height: 740, deviceScaleFactor: 2 }, base = null, context = browser,
  init = null } = {}) {
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.on('dialog', (dialog) => {
    page.problems.push(`a dialog opened: ${dialog.message()}`);
    dialog.dismiss();
  });
  // What the site's own pages ask for, which the check below holds to the site's files.
  if (!base) page.on('request', (request) => requested.add(request.url()));
  await page.emulateTimezone('Asia/Shanghai');
  // The clock and the browser's languages, put in place before any of the page's scripts runs.
  await page.evaluateOnNewDocument((fixed, languages) => {
    const RealDate = Date;
    class FixedDate extends RealDate {
      constructor(...args) {
        super(...(args.length ? args : [fixed]));
      }

      static now() {
        return fixed;
      }
    }
    globalThis.Date = FixedDate;
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => languages });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => languages[0] });
  }, at.getTime(), languages);
  if (init) await page.evaluateOnNewDocument(init);
  await page.setViewport(viewport);
  await page.goto((base ?? server.url) + query, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready]', { timeout: 30_000 });
  return page;
}

function noProblems(page) {
  equal(page.problems.join('\n'), '', 'errors on the page');
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
// The details' lines, without the drawing of the cast above them.
const detailsText = (page) => page.$eval('#details', (e) =>
  [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join(''));

// Types the entries as a user does; `paste` puts a field's text in at once, as pasting does.
async function enter(page, entries, { paste = false } = {}) {
  const fields = { Text2: entries.name, Text4: entries.year, Text5: entries.month, Text6: entries.day, Text7: entries.hour };
  for (const [id, value] of Object.entries(fields)) {
    await page.click(`#${id}`, { count: 3 });
    await page.keyboard.press('Backspace');
    if (value === '') continue;
    if (paste) await page.keyboard.sendCharacter(value);
    else await page.type(`#${id}`, value);
  }
  if (entries.gender) await page.click(`#Option${entries.gender} input`);
}

// Puts texts in the boxes directly, for what no keyboard types (a lone surrogate).
async function setEntries(page, entries) {
  await page.evaluate((e) => {
    const set = (id, value) => {
      const box = document.getElementById(id);
      box.value = value;
      box.dispatchEvent(new Event('input', { bubbles: true }));
    };
    set('Text2', e.name);
    set('Text4', e.year);
    set('Text5', e.month);
    set('Text6', e.day);
    set('Text7', e.hour);
    for (const option of document.querySelectorAll('input[name="gender"]')) option.checked = option.value === String(e.gender);
  }, entries);
}

// The entries as the boxes hold them now (a box drops the line breaks of a paste).
async function entriesShown(page) {
  return page.evaluate(() => {
    const value = (id) => document.getElementById(id).value;
    const checked = document.querySelector('input[name="gender"]:checked');
    return { name: value('Text2'), year: value('Text4'), month: value('Text5'), day: value('Text6'),
      hour: value('Text7'), gender: checked ? Number(checked.value) : 0 };
  });
}

async function press(page, id) {
  await page.click(`#${id}`);
  // The press is answered within the task that handles it.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  return text(page, '#result');
}

async function pressAndCompare(page, id, options) {
  const answer = await press(page, id);
  const due = reference(BUTTONS.indexOf(id), await entriesShown(page), options);
  equal(answer, due.answer, `${id}'s answer`);
  return { answer, due, details: await detailsText(page) };
}

async function openMenu(page) {
  await page.click('#menu-button');
  await page.waitForSelector('#menu[open]');
}

async function axe(page, what) {
  await page.evaluate(AXE);
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
  equal(violations.join('\n'), '', `axe's violations with ${what}`);
}

async function shot(page, name) {
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, `${name}.png`), fullPage: true });
}

const 王小明 = { name: '王小明', year: '1990', month: '5', day: '5', hour: '8', gender: 1 };
const 張小明 = { name: '張小明', year: '1990', month: '5', day: '5', hour: '8', gender: 2 };

// --- the tests -----------------------------------------------------------------------------------

async function tests() {
  await test('王小明 on 10 June 2009 at 14:05: each of the four buttons answers as the native engine', async () => {
    const page = await openPage();
    equal(await page.$eval('#banner', (e) => e.alt), '青梧卦历 2009版', 'the banner');
    await enter(page, 王小明);
    for (const id of BUTTONS) {
      const { answer, due, details } = await pressAndCompare(page, id, { edition: 2009, moment: beijing(JUNE_2009) });
      check(details.includes(`共${due.strokes}画`) && details.includes(`卦码${due.code}`),
        `${id}'s details tell another cast than ${due.code}: ${details}`);
      if (id === 'Command3') {
        equal(answer, '想依附于人却找不到带头人，终无所归宿，必有凶险【凶】。', "the day's reading");
        check(details.includes('\n比（上坎下坤）上六，卦码686\n'), `the day's details: ${details}`);
      }
    }
    noProblems(page);
    await page.close();
  });

  await test('the details draw the cast: 比 上六, 互卦 剥, 变卦 观, as the engine gives the lines', async () => {
    const page = await openPage();
    await enter(page, 王小明);
    equal(await press(page, 'Command3'), '想依附于人却找不到带头人，终无所归宿，必有凶险【凶】。', "the day's reading");
    await page.waitForSelector('#details svg.figures');
    const drawn = await page.$eval('#details svg.figures', (svg) => ({
      label: svg.getAttribute('aria-label'),
      role: svg.getAttribute('role'),
      styled: svg.querySelectorAll('[style]').length + (svg.hasAttribute('style') ? 1 : 0),
      // Each figure's lines from the bottom: one segment is yang, two with a gap yin.
      lines: [...svg.querySelectorAll('g')].map((g) => [1, 2, 3, 4, 5, 6].map((line) => {
        const pieces = g.querySelectorAll(`rect[data-line="${line}"]`);
        return pieces.length === 1 ? '1' : pieces.length === 2 ? '0' : '?';
      }).join('')),
      names: [...svg.querySelectorAll('g text')].map((t) => t.textContent),
      mark: (() => {
        const m = svg.querySelector('.moving');
        // The details are closed, so the mark is placed by its own numbers: the middle of its strokes.
        const ys = m.getAttribute('d').match(/-?[\d.]+/g).map(Number).filter((_, i) => i % 2 === 1);
        return { kind: m.tagName, stroke: m.getAttribute('stroke'), y: (Math.min(...ys) + Math.max(...ys)) / 2 };
      })(),
      topLine: (() => {
        const r = svg.querySelector('g rect[data-line="6"]');
        return Number(r.getAttribute('y')) + Number(r.getAttribute('height')) / 2;
      })(),
    }));
    equal(drawn.label, '本卦比，上六动；互卦剥；变卦观', 'the drawing told in words');
    equal(drawn.role, 'img', "the drawing's role");
    equal(drawn.styled, 0, 'style attributes in the drawing');
    equal(drawn.lines.join(' '), '000010 000001 000011', 'the lines of 比, 剥 and 观');
    equal(drawn.names.join(' '), '本卦 比 互卦 剥 变卦 观', 'the names under the figures');
    equal(drawn.mark.kind, 'path', 'the mark of a moving yin line, ×');
    equal(drawn.mark.stroke, '#8a2a1a', "the mark's red");
    check(Math.abs(drawn.mark.y - drawn.topLine) < 1, `the mark beside the top line: ${drawn.mark.y}, ${drawn.topLine}`);
    // The drawing made again and again, as the details need it: a figure for the report.
    const drawingMs = await page.evaluate(async () => {
      const { figuresSvg } = await import('./drawing.js');
      let best = Infinity;
      for (let i = 0; i < 20; ++i) {
        const start = performance.now();
        figuresSvg({ upper: 6, lower: 8, line: 6 });
        best = Math.min(best, performance.now() - start);
      }
      return best;
    });
    console.log(`# the drawing of 686 made in the page: ${drawingMs.toFixed(3)} ms, the best of 20`);
    check(drawingMs < 5, `the drawing took ${drawingMs} ms`);
    // A message is never drawn.
    await setEntries(page, { ...王小明, year: '0' });
    await press(page, 'Command3');
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    equal(await page.$$eval('#details svg', (e) => e.length), 0, 'drawings with an entry message');
    noProblems(page);
    await page.close();
  });

  await test('the entry checks answer with the native engine\'s messages', async () => {
    const page = await openPage();
    equal(await press(page, 'Command3'), '请选择性别!', 'the untouched page');
    const cases = [
      { name: '', year: '1990', month: '5', day: '5', hour: '8', gender: 0 },
      { name: '王小明', year: '0', month: '5', day: '5', hour: '8', gender: 1 },
      { name: '王小明', year: '1888', month: '5', day: '5', hour: '8', gender: 1 },
      { name: '王小明', year: '1889', month: '12', day: '31', hour: '23', gender: 2 },
      { name: '王小明', year: '2011', month: '5', day: '5', hour: '8', gender: 1 },
      { name: '王小明', year: '0', month: '13', day: '5', hour: '8', gender: 1 },
      { name: '王小明', year: '1990', month: '5', day: '32', hour: '8', gender: 1 },
      { name: '王小明', year: '1990', month: '5', day: '5', hour: '0', gender: 1 },
      { name: '王小明', year: '1990', month: '5', day: '5', hour: '24', gender: 1 },
      { name: '王小明', year: '１９９０', month: '５', day: '５', hour: '８．５', gender: 1 },
      { name: '王小明', year: '12abc', month: '5', day: '5', hour: '8', gender: 1 },
      { name: '王小明', year: ' 1990 ', month: '+5', day: '5.', hour: '.5', gender: 1 },
      { name: '   ', year: '1889.5', month: '-0', day: '1e1', hour: '8', gender: 2 },
    ];
    for (const entries of cases) {
      await enter(page, { ...entries, gender: 0 });
      if (entries.gender) await page.click(`#Option${entries.gender} input`);
      const answer = await press(page, 'Command3');
      equal(answer, reference(DAY, await entriesShown(page), { edition: 2009, moment: beijing(JUNE_2009) }).answer,
        `the answer to ${JSON.stringify(entries)}`);
    }
    await enter(page, { ...王小明, hour: '0' });
    equal(await press(page, 'Command1'), '出生时刻不能为空，请完整填写！', 'an hour of 0');
    equal(await page.$eval('#result', (e) => e.hasAttribute('role')), false, 'a message that opens');
    noProblems(page);
    await page.close();
  });

  await test('bad input: a pasted page, a million characters, lone surrogates and huge numbers', async () => {
    const page = await openPage();
    const lines = Array.from({ length: 200 }, (_, i) => `第${i}行 The quick brown fox 跳过 <b>懒狗</b> & "引号" ${'王'.repeat(i % 7)}`);
    await enter(page, { ...王小明, name: lines.join('\n') }, { paste: true });
    const shown = await entriesShown(page);
    check(shown.name.length > 5000, 'the paste did not arrive');
    let { details } = await pressAndCompare(page, 'Command3', { edition: 2009, moment: beijing(JUNE_2009) });
    check(details.includes('…'), `a long name's details go on past what they show: ${details.slice(0, 200)}`);
    const cases = [
      { ...王小明, name: '王'.repeat(1_000_000) },
      { ...王小明, name: '\uD800王\uDC00小\uDBFF明\uDFFF' },
      { ...王小明, name: '𠀀𪚥王', year: '1'.padEnd(400, '0') },
      { ...王小明, year: '99999999999999999999999999', month: '-99999999999999999999', day: '1e308', hour: 'NaN' },
      { ...王小明, year: '1990\u0000', month: '\u202e5', day: '5\uFEFF', hour: '\u00A08' },
    ];
    for (const entries of cases) {
      await setEntries(page, entries);
      ({ details } = await pressAndCompare(page, 'Command4', { edition: 2009, moment: beijing(JUNE_2009) }));
    }
    // What was typed is shown as text only: the result holds no element but the grade tag's.
    await setEntries(page, { ...王小明, name: '<img src=x onerror=alert(1)>王' });
    ({ details } = await pressAndCompare(page, 'Command3', { edition: 2009, moment: beijing(JUNE_2009) }));
    check(details.startsWith('<0 i0 m0 g0 空格0 s0'), `the name told in the details: ${details.slice(0, 80)}`);
    equal(await page.$$eval('#details *:not(svg.figures, svg.figures *), #result *:not(.tag)', (e) => e.length), 0,
      'elements made from the entries');
    noProblems(page);
    await page.close();
  });

  await test('the details tell the cast word for word as the desktop does, in both scripts and both counts', async () => {
    // The lines each platform words its own way on purpose: the way to the menu (right-click or
    // 选项), --edition current, and --script or ?script=.
    const platforms = /^(要改用|要看|名中有繁)/;
    const shared = (details) => details.split('\n').filter((line) => !platforms.test(line)).join('\n');
    const late = new Date('2009-06-10T23:30:00+08:00');
    const names = ['王小明', '張小明', '陈小明', 'Ann 王小明', '王'.repeat(20), '𠀀鑫', '龘', ' 王\u3000明\u00a0',
      '小\u0085明\u200b', ''];
    // [parameters, clock, edition, the moment as the reference takes it]
    const settings = [
      ['', JUNE_2009, 2009, beijing(JUNE_2009)],
      ['', late, 2009, beijing(late)],
      ['edition=2009', MARCH_2026, 2009, beijing(MARCH_2026)],
      ['place=Urumqi', JUNE_2009, 2009, atPlace(JUNE_2009, '乌鲁木齐')],
      ['longitude=-0.04', late, 2009, atPlace(late, '-0.04')],
    ];
    let compared = 0;
    for (const script of [0, 1]) {
      for (const strokes of [0, 1]) {
        for (const [parameters, at, edition, moment] of settings) {
          const query = [parameters, script ? 'script=traditional' : '', strokes ? 'strokes=kangxi' : '']
            .filter(Boolean).join('&');
          const page = await openPage(query ? `?${query}` : '', { at });
          for (const name of names) {
            await setEntries(page, { ...王小明, name });
            for (const id of BUTTONS) {
              const answer = await press(page, id);
              const due = reference(BUTTONS.indexOf(id), await entriesShown(page), { edition, script, strokes, moment });
              const what = `${id} for ${name || 'no name'} (${query || 'no parameters'})`;
              equal(answer, due.answer, `${what}: the answer`);
              equal(shared(await detailsText(page)), shared(due.details), `${what}: the details`);
              compared += 1;
            }
          }
          noProblems(page);
          await page.close();
        }
      }
    }
    console.log(`# ${compared} details held against the desktop's`);
  }, 360_000); // 800 presses, each held against a run of the reference

  await test('the coverage message in 2026 with ?edition=2009, then this year\'s edition from the menu', async () => {
    // Without a parameter the page opens on this year's edition.
    const first = await openPage('', { at: MARCH_2026 });
    equal(await first.$eval('#banner', (e) => e.alt), '青梧卦历 2026版', 'the banner in 2026');
    await enter(first, 王小明);
    await pressAndCompare(first, 'Command3', { edition: 2026, moment: beijing(MARCH_2026) });
    await first.close();
    const page = await openPage('?edition=2009', { at: MARCH_2026 });
    await enter(page, 王小明);
    const { answer, details } = await pressAndCompare(page, 'Command3', { edition: 2009, moment: beijing(MARCH_2026) });
    equal(answer, COVERAGE, 'the answer in 2026');
    equal(details, '本版适用于2009年1月26日（农历己丑年正月初一）至2009年12月31日。\n要改用2026版，请按“选项”。', 'its details');
    await openMenu(page);
    await page.click('#edition-choices input[value="2026"]');
    check((await text(page, '#announcer')).startsWith('已改用2026版，本版适用于2026年2月17日（农历丙午年正月初一）'),
      `the announcement: ${await text(page, '#announcer')}`);
    await page.click('#menu-close');
    equal(await text(page, '#result'), '', 'the result after another edition');
    equal(await page.$eval('#banner', (e) => e.alt), '青梧卦历 2026版', 'the banner');
    equal(await text(page, '#banner-year'), '2026版', "the banner's year");
    const day = await pressAndCompare(page, 'Command3', { edition: 2026, moment: beijing(MARCH_2026) });
    check(day.answer !== COVERAGE, 'the 2026 edition answers with a reading');
    noProblems(page);
    await page.close();
  });

  await test('another year\'s edition from the menu\'s 其他年份…', async () => {
    const page = await openPage();
    await enter(page, 王小明);
    await openMenu(page);
    await page.click('#edition-choices input[value="other"]');
    await page.click('#other-year', { count: 3 });
    await page.type('#other-year', '1900');
    await page.click('#other-year-ok');
    equal(await text(page, '#other-year-message'), '请填写 1901 至 2099 之间的年份。', 'a year outside the editions');
    await page.click('#other-year', { count: 3 });
    await page.type('#other-year', '2010');
    await page.keyboard.press('Enter');
    await page.click('#menu-close');
    equal(await page.$eval('#banner', (e) => e.alt), '青梧卦历 2010版', 'the banner');
    for (const id of ['Command1', 'Command3'])
      await pressAndCompare(page, id, { edition: 2010, moment: beijing(JUNE_2009) });
    noProblems(page);
    await page.close();
  });

  await test('繁體: ?script=traditional counts 張小明 as 22 strokes; the browser\'s first language decides without it', async () => {
    const page = await openPage('?script=traditional');
    equal(await page.$eval('html', (e) => e.lang), 'zh-TW', 'the language');
    equal(await text(page, '#Command1'), '本年運勢', 'a caption');
    equal(await page.$eval('#Text4', (e) => e.getAttribute('aria-label')), '出生年份', "the year box's name");
    await enter(page, 張小明);
    for (const id of BUTTONS) {
      const { details } = await pressAndCompare(page, id, { edition: 2009, script: 1, moment: beijing(JUNE_2009) });
      check(details.includes('張11 小3 明8，共22畫'), `the details in 繁體: ${details}`);
    }
    await openMenu(page);
    await page.click('#scripts input[value="simplified"]');
    await page.click('#menu-close');
    equal(await page.$eval('html', (e) => e.lang), 'zh-CN', 'the language after 简体 was chosen');
    equal(await text(page, '#announcer'), '已改用简体。', 'the announcement');
    const { details } = await pressAndCompare(page, 'Command3', { edition: 2009, script: 0, moment: beijing(JUNE_2009) });
    check(details.includes('張0 小3 明8，共11画') && details.includes('名中有繁体字'), `the details in 简体: ${details}`);
    noProblems(page);
    await page.close();
    const languages = [[['zh-TW', 'en'], 'zh-TW'], [['zh-Hant-HK'], 'zh-TW'], [['zh-MO'], 'zh-TW'],
      [['zh-HK'], 'zh-TW'], [['zh-CN', 'zh-TW'], 'zh-CN'], [['en-US', 'zh-TW'], 'zh-CN'], [['zh-Hans-HK'], 'zh-CN']];
    for (const [list, due] of languages) {
      const other = await openPage('', { languages: list });
      equal(await other.$eval('html', (e) => e.lang), due, `the script for ${list.join(', ')}`);
      await other.close();
    }
  });

  await test('the 康熙 count: ?strokes=kangxi counts 陈 as 陳, 16 strokes, and the menu changes the count', async () => {
    const page = await openPage('?strokes=kangxi');
    const 陈小明 = { ...王小明, name: '陈小明' };
    await enter(page, 陈小明);
    for (const id of BUTTONS) {
      const { details } = await pressAndCompare(page, id, { edition: 2009, strokes: 1, moment: beijing(JUNE_2009) });
      check(details.startsWith('陈(陳)16 ') && details.includes('笔画按康熙字典'), `the details by the 康熙 count: ${details}`);
    }
    // 魏 by its radical 鬼 in ten strokes, 静 as traditional script writes it: 34 strokes.
    await enter(page, { ...王小明, name: '魏静' });
    const { details: 魏静 } = await pressAndCompare(page, 'Command3', { edition: 2009, strokes: 1, moment: beijing(JUNE_2009) });
    check(魏静.startsWith('魏18 静(靜)16，共34画'), `the details of 魏静 by the 康熙 count: ${魏静}`);
    await openMenu(page);
    await page.click('#counts input[value="0"]');
    await page.click('#menu-close');
    equal(await text(page, '#announcer'), '姓名笔画已改按规范计。', 'the announcement');
    equal(await text(page, '#result'), '', 'the result after another count');
    const { details } = await pressAndCompare(page, 'Command3', { edition: 2009, strokes: 0, moment: beijing(JUNE_2009) });
    check(details.includes('笔画按规范字形'), `the details by the standard count: ${details}`);
    noProblems(page);
    await page.close();
  });

  await test('a place: ?place=乌鲁木齐, the menu\'s list and ?longitude= take 本时运势 to the sun\'s hour', async () => {
    const page = await openPage('?place=%E4%B9%8C%E9%B2%81%E6%9C%A8%E9%BD%90');
    await enter(page, 王小明);
    const sun = await pressAndCompare(page, 'Command4', { edition: 2009, moment: atPlace(JUNE_2009, '乌鲁木齐') });
    const clock = reference(DOUBLE_HOUR, 王小明, { edition: 2009, moment: beijing(JUNE_2009) });
    check(sun.answer !== clock.answer, 'the sun at Urumqi gives the same double-hour as Beijing time');
    check(/\n真太阳时 11:5\d（乌鲁木齐，东经87\.6°；北京时间14:05，经度差−2时9分/.test(sun.details),
      `the details' last line: ${sun.details}`);
    await openMenu(page);
    await page.click('#beijing');
    equal(await text(page, '#announcer'), '已改用北京时间：“本时运势”按本机时钟的北京时间起卦。', 'the announcement');
    await page.click('#menu-close');
    equal(await press(page, 'Command4'), clock.answer, 'the answer by Beijing time');
    await openMenu(page);
    await page.click('#sun');
    // The place of the name typed is taken before the first that holds it: xian is 西安, not 香港.
    await page.type('#filter', 'xian');
    check((await page.$eval('#places', (e) => e.selectedOptions[0]?.textContent ?? '')).startsWith('西安（'),
      `the place taken for xian: ${await page.$eval('#places', (e) => e.selectedOptions[0]?.textContent)}`);
    await page.click('#filter', { count: 3 });
    await page.keyboard.press('Backspace');
    await page.type('#filter', 'urumqi');
    await page.click('#solar-ok');
    equal(await page.$eval('#menu', (e) => e.open), false, 'the menu after 确定');
    equal(await press(page, 'Command4'), sun.answer, 'the answer for Urumqi chosen in the list');
    noProblems(page);
    await page.close();
    // The browser's own position, asked for only when 用本机位置 is pressed.
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(new URL(server.url).origin, ['geolocation']);
    const located = await openPage();
    await located.evaluate(() => {
      window.asked = 0;
      const ask = navigator.geolocation.getCurrentPosition.bind(navigator.geolocation);
      navigator.geolocation.getCurrentPosition = (...args) => {
        window.asked += 1;
        return ask(...args);
      };
    });
    await located.setGeolocation({ latitude: 43.8, longitude: 87.6 });
    await enter(located, 王小明);
    await openMenu(located);
    await located.click('#sun');
    equal(await located.evaluate(() => window.asked), 0, 'positions asked for before 用本机位置');
    await located.click('#locate');
    await located.waitForFunction(() => document.getElementById('longitude').value !== '');
    equal(await located.evaluate(() => window.asked), 1, 'positions asked for after 用本机位置');
    equal(await located.$eval('#longitude', (e) => e.value), '87.6000', 'the longitude box');
    await located.click('#solar-ok');
    await pressAndCompare(located, 'Command4', { edition: 2009, moment: atPlace(JUNE_2009, '87.6') });
    noProblems(located);
    await located.close();
    await context.clearPermissionOverrides();
    const west = await openPage('?longitude=-74.0');
    await enter(west, 王小明);
    await pressAndCompare(west, 'Command4', { edition: 2009, moment: atPlace(JUNE_2009, '-74.0') });
    noProblems(west);
    await west.close();
  });

  await test('the address\'s refusals are the command line\'s, shown as text, and the page still answers', async () => {
    const cases = [
      ['?edition=1900', '无效的版本“1900”：?edition= 取 1901 至 2099 之间的年份，或 current。'],
      ['?edition=', '无效的版本“”：?edition= 取 1901 至 2099 之间的年份，或 current。'],
      ['?script=klingon', '无效的文字“klingon”：?script= 取 simplified（简体）或 traditional（繁體）。'],
      ['?place=Atlantis', '未知的地点“Atlantis”：?place= 取内置城市的中文名、英文名或拼音；其他地方请用 ?longitude= 给出经度。'],
      ['?longitude=200', '无效的经度“200”：?longitude= 取 -180 至 180 之间的度数，东经为正，如 87.6、-74.0、87°37′、西经74。'],
      ['?place=Beijing&longitude=116', '?place= 与 ?longitude= 只能取其一。'],
      ['?strokes=pinyin', '无效的笔画算法“pinyin”：?strokes= 取 standard（规范）或 kangxi（康熙字典）。'],
      ['?script=traditional&edition=0', '無效的版本「0」：?edition= 取 1901 至 2099 之間的年份，或 current。'],
      ['?edition=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E', '无效的版本“<img src=x onerror=alert(1)>”：?edition= 取 1901 至 2099 之间的年份，或 current。'],
      ['?place=%ED%A0%80%3Cscript%3Ealert(1)%3C/script%3E', '未知的地点“\uFFFD\uFFFD\uFFFD<script>alert(1)</script>”：?place= 取内置城市的中文名、英文名或拼音；其他地方请用 ?longitude= 给出经度。'],
      ['?edition=2026&edition=1901', ''],
      [`?edition=${'9'.repeat(20000)}`, `无效的版本“${'9'.repeat(20000)}”：?edition= 取 1901 至 2099 之间的年份，或 current。`],
    ];
    for (const [query, due] of cases) {
      const page = await openPage(query);
      equal(await text(page, '#notice'), due, `the notice for ${query.slice(0, 60)}`);
      equal(await page.$$eval('#notice *:not(p)', (e) => e.length), 0, `elements in the notice for ${query.slice(0, 60)}`);
      await enter(page, 王小明);
      const edition = Number((await page.$eval('#banner', (e) => e.alt)).match(/(\d+)版/)[1]);
      equal(edition, query.includes('1901') ? 1901 : 2009, `the edition for ${query.slice(0, 60)}`);
      const script = query.includes('traditional') ? 1 : 0;
      await pressAndCompare(page, 'Command3', { edition, script, moment: beijing(JUNE_2009) });
      noProblems(page);
      await page.close();
    }
  });

  await test('the longest reading, of 67 characters, shows whole, its lines closer together', async () => {
    const noon = new Date('2009-06-10T12:05:00+08:00');
    for (const viewport of [{ width: 320, height: 568, deviceScaleFactor: 2 }, { width: 360, height: 740, deviceScaleFactor: 3 },
      { width: 1280, height: 800, deviceScaleFactor: 1 }]) {
      const page = await openPage('', { at: noon, viewport });
      await enter(page, { ...王小明, name: '王小小' });
      const { answer, due } = await pressAndCompare(page, 'Command4', { edition: 2009, moment: beijing(noon) });
      equal(`${answer.length} ${due.code}`, '67 326', 'the reading cast');
      const [bottom, room] = await page.evaluate(() => {
        const range = document.createRange();
        range.selectNodeContents(document.getElementById('result'));
        const rects = [...range.getClientRects()];
        return [Math.max(...rects.map((r) => r.bottom)), document.getElementById('Label10').getBoundingClientRect().bottom];
      });
      check(bottom <= room + 0.5, `at ${viewport.width} wide the last line ends at ${bottom}, below the box's ${room}`);
      await shot(page, `${viewport.width}x${viewport.height}-longest`);
      noProblems(page);
      await page.close();
    }
  });

  await test('the keyboard: the document\'s order, no positive tabindex; Enter on the result opens the details', async () => {
    const page = await openPage();
    await enter(page, 王小明);
    await press(page, 'Command3');
    equal(await page.$$eval('[tabindex]', (e) => e.filter((x) => x.tabIndex > 0).length), 0, 'positive tab indices');
    // From the first control, the menu's button at the top, Tab by Tab.
    await page.focus('#menu-button');
    const order = ['menu-button'];
    for (let i = 0; i < 14; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => {
        const e = document.activeElement;
        return e.id || e.closest('[id]')?.id || e.tagName.toLowerCase();
      }));
    }
    equal(order.join(' '), 'menu-button Text2 Option1 Text4 Text5 Text6 Text7 Command1 Command2 Command3 Command4 result Command5 share licence',
      'the focus order');
    equal(await page.$eval('#Label10', (e) => `${e.getAttribute('role')} ${e.getAttribute('aria-live')} ${e.contains(document.getElementById('result'))}`),
      'status polite true', 'the result\'s live region');
    await page.focus('#result');
    await page.keyboard.press('Enter');
    equal(await page.$eval('#details', (e) => e.hidden), false, 'the details hidden after Enter');
    equal(await page.$eval('#result', (e) => e.getAttribute('aria-expanded')), 'true', 'aria-expanded after Enter');
    await page.keyboard.press('Enter');
    equal(await page.$eval('#details', (e) => e.hidden), true, 'the details shown after a second Enter');
    await page.click('#result');
    equal(await page.$eval('#details', (e) => e.hidden), false, 'the details hidden after a tap');
    noProblems(page);
    await page.close();
  });

  await test('使用说明 shows the ten notes, which follow the edition and the place', async () => {
    const page = await openPage('?edition=2026&place=Urumqi');
    await page.click('#Command5');
    equal(await page.$eval('#instructions', (e) => e.hidden), false, 'the notes hidden');
    equal(await page.evaluate(() => document.activeElement.id), 'instructions-title', 'the focus');
    const notes = await page.$$eval('#notes p', (e) => e.map((p) => p.textContent));
    equal(notes.length, 10, 'the notes');
    equal(notes[7], '8、本版适用于2026年2月17日（农历丙午年正月初一）至2026年12月31日。', 'note 8');
    check(notes[5].includes('现按乌鲁木齐，东经87.6°计算'), `note 6: ${notes[5]}`);
    await page.click('#instructions-close');
    equal(await page.$eval('#instructions', (e) => e.hidden), true, 'the notes shown after 关闭');
    noProblems(page);
    await page.close();
  });

  await test('axe finds no violation with a reading, its details, the menu and the notes shown, in both scripts', async () => {
    for (const query of ['', '?script=traditional&place=Urumqi']) {
      const page = await openPage(query);
      await enter(page, 王小明);
      await press(page, 'Command3');
      await axe(page, `a reading (${query || '简体'})`);
      await page.click('#result');
      await axe(page, `the details open (${query || '简体'})`);
      await page.click('#Command5');
      await axe(page, `the notes open (${query || '简体'})`);
      await openMenu(page);
      await page.click('#sun');
      await axe(page, `the menu open (${query || '简体'})`);
      noProblems(page);
      await page.close();
    }
  });

  await test('the module refuses entries\' lengths that do not fit what was written, and goes on answering', async () => {
    const page = await openPage();
    const results = await page.evaluate(async () => {
      const imports = { env: { emscripten_notify_memory_growth() {} },
        wasi_snapshot_preview1: { proc_exit(code) { throw new Error(`exit ${code}`); } } };
      const { instance } = await WebAssembly.instantiate(await (await fetch('qingwu.wasm')).arrayBuffer(), imports);
      const m = instance.exports;
      m._initialize();
      const call = (lengths, written) => {
        const at = m.qw_input(written.length);
        const units = new Uint16Array(m.memory.buffer, at, written.length);
        for (let i = 0; i < written.length; ++i) units[i] = written.charCodeAt(i);
        const numbers = new Float64Array(m.memory.buffer, m.qw_numbers(), m.qw_numbers_length());
        lengths.forEach((length, i) => { numbers[i] = length; });
        try {
          return String(m.qw_explain(2, 1, 2009, 0, 0, 2009, 6, 10, 14, 0, 0, 0));
        } catch (error) {
          return `trap: ${error.message}`;
        }
      };
      // The five entries, then the way to 繁體 and the place's name, none here.
      return [call([3, 4, 1, 1, 1, 0, 0], '王小明1990558'), call([3, 4, 1, 1, 1e9, 0, 0], '王小明1990558'),
        call([-1, 4, 1, 1, 1, 0, 0], '王小明1990558'), call([2.5, 4, 1, 1, 1, 0, 0], '王小明1990558'),
        call([NaN, 0, 0, 0, 0, 0, 0], ''), call([14, 0, 0, 0, 0, 0, 0], '王小明1990558'),
        call([3, 4, 1, 1, 1, 0, 1], '王小明1990558'), call([3, 4, 1, 1, 1, 0, 0], '王小明1990558')];
    });
    equal(results.join(' '), '1 0 0 0 0 0 0 1', 'what the module answered to lengths right, too long, negative, split, NaN, past the end, a place past the end, right again');
    noProblems(page);
    await page.close();
  });

  await test('a forecast timed in the page', async () => {
    const page = await openPage();
    const microseconds = await page.evaluate(async () => {
      // The page's own path: the forecast with how it was cast, read out of the module.
      const engine = await import('./engine.js');
      const entries = { name: '王小明', year: '1990', month: '5', day: '5', hour: '8', gender: 1 };
      const moment = { year: 2009, month: 6, day: 10, hour: 14 };
      const runs = 20000;
      let best = Infinity;
      for (let round = 0; round < 5; ++round) {
        const start = performance.now();
        for (let i = 0; i < runs; ++i) engine.explain(engine.DAY, entries, moment, 2009, 0);
        best = Math.min(best, (performance.now() - start) * 1000 / runs);
      }
      return best;
    });
    figures.forecast_us = Number(microseconds.toFixed(2));
    console.log(`# a forecast with its details in the page (王小明, 本日运势): ${figures.forecast_us} µs, the best of 5 rounds of 20,000`);
    // Far above the goal of 10 µs: a forecast gone slow by orders, not a busy machine.
    check(microseconds < 100, `a forecast takes ${microseconds} µs`);
    await page.close();
  });

  await test('the page at 320×568, 360×740 and 1280×800, in both scripts, with a reading and its details', async () => {
    // The phone on the 2009 edition's day, the wide screen in 2026 on this year's edition.
    const views = [['320x568', { width: 320, height: 568, deviceScaleFactor: 2 }, JUNE_2009],
      ['360x740', { width: 360, height: 740, deviceScaleFactor: 2 }, JUNE_2009],
      ['1280x800', { width: 1280, height: 800, deviceScaleFactor: 1 }, MARCH_2026]];
    for (const [size, viewport, at] of views) {
      for (const [script, query, entries] of [['simplified', '', 王小明], ['traditional', '?script=traditional', 張小明]]) {
        const page = await openPage(query, { viewport, at });
        await enter(page, entries);
        await press(page, 'Command3');
        await shot(page, `${size}-${script}-reading`);
        await page.click('#result');
        await shot(page, `${size}-${script}-details`);
        if (SHOTS) {
          await page.click('#Command5');
          await shot(page, `${size}-${script}-instructions`);
          await openMenu(page);
          await page.click('#sun');
          await page.screenshot({ path: path.join(SHOTS, `${size}-${script}-menu.png`) });
          await page.keyboard.press('Escape');
        }
        // The window fits the width: nothing runs past the screen's side.
        equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true,
          `the page's width at ${size}`);
        noProblems(page);
        await page.close();
      }
    }
  });

  await test('the place\'s name survives a change of script in the menu', async () => {
    const page = await openPage('?place=%E4%B9%8C%E9%B2%81%E6%9C%A8%E9%BD%90');
    await enter(page, 王小明);
    await openMenu(page);
    await page.click('#scripts input[value="traditional"]');
    equal(await page.$eval('#places', (e) => e.selectedOptions[0]?.textContent ?? ''), '烏魯木齊（東經87.6°）',
      'the place chosen in the list after 繁體');
    await page.click('#solar-ok');
    equal(await page.$eval('#menu', (e) => e.open), false, 'the menu after 确定');
    equal(await text(page, '#announcer'), '已改用繁體。', 'the announcement');
    const { details } = await pressAndCompare(page, 'Command4',
      { edition: 2009, script: 1, moment: atPlace(JUNE_2009, '乌鲁木齐') });
    check(/\n真太陽時 11:5\d（烏魯木齊，東經87\.6°；北京時間14:05，/.test(details), `the details' last line: ${details}`);
    noProblems(page);
    await page.close();
  });

  await test('at 360×740 the result comes into view after a press, the focus left on the button', async () => {
    const page = await openPage('', { viewport: { width: 360, height: 740, deviceScaleFactor: 2 } });
    await enter(page, 王小明);
    // The page scrolled as far as it goes with the button still on the screen, at its bottom edge:
    // the result below it is out of sight.
    const below = await page.evaluate(() => {
      const button = document.getElementById('Command3');
      const bottom = button.getBoundingClientRect().bottom + window.scrollY;
      window.scrollTo(0, Math.max(0, bottom - window.innerHeight + 1));
      button.focus({ preventScroll: true });
      return document.getElementById('Label10').getBoundingClientRect().bottom > window.innerHeight;
    });
    check(below, 'the result is in sight before the press');
    await page.keyboard.press('Enter');
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    check((await text(page, '#result')) !== '', 'no answer after Enter on 本日运势');
    const [top, bottom, height] = await page.evaluate(() => {
      const r = document.getElementById('Label10').getBoundingClientRect();
      return [r.top, r.bottom, window.innerHeight];
    });
    check(top >= 0 && bottom <= height + 0.5, `the result spans ${top} to ${bottom} of a screen ${height} high`);
    equal(await page.evaluate(() => document.activeElement.id), 'Command3', 'the focus after the press');
    equal(await page.$eval('#share', (e) => !e.hidden && e.getBoundingClientRect().height > 0), true, '分享 shown after the press');
    if (SHOTS) await page.screenshot({ path: path.join(SHOTS, '360x740-result-in-view.png') });
    noProblems(page);
    await page.close();
  });

  await test('分享: the card to the share sheet with the words, else the clipboard, else a download; never for a message', async () => {
    const day = '想依附于人却找不到带头人，终无所归宿，必有凶险【凶】。';
    const words = `本日运势 · 2009年6月10日 · 2009版\n${day}\n青梧卦历`;
    // The browser's share sheet and clipboard as the page meets them, each recording what it was given.
    const handOver = (mode) => {
      const record = async (blob) => ({ type: blob.type, name: blob.name ?? '', bytes: Array.from(new Uint8Array(await blob.arrayBuffer())) });
      window.handed = [];
      const define = (name, value) => Object.defineProperty(Navigator.prototype, name, { value, configurable: true });
      if (mode === 'share') {
        define('canShare', (data) => Array.isArray(data?.files) && data.files.every((f) => f.type === 'image/png'));
        define('share', async (data) => {
          window.handed.push({ to: 'share', text: data.text, files: await Promise.all(data.files.map(record)) });
        });
      } else {
        define('canShare', undefined);
        define('share', undefined);
      }
      // A browser that makes no picture of the canvas.
      if (mode === 'no picture') HTMLCanvasElement.prototype.toBlob = function toBlob(callback) { setTimeout(() => callback(null), 0); };
      const clipboard = {
        async write(items) {
          if (mode === 'refused') throw new DOMException('refused', 'NotAllowedError');
          const item = items[0];
          window.handed.push({ to: 'clipboard', types: item.types, files: [await record(await item.getType('image/png'))] });
        },
      };
      Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => clipboard, configurable: true });
    };
    // A PNG's signature and its width and height, from its header.
    const pngSize = (bytes) => {
      equal(Buffer.from(bytes.slice(0, 8)).toString('hex'), '89504e470d0a1a0a', "the picture's signature");
      const b = Buffer.from(bytes);
      return [b.readUInt32BE(16), b.readUInt32BE(20)];
    };
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-downloads-'));
    try {
      for (const mode of ['share', 'clipboard', 'refused', 'no picture']) {
        const page = await openPage('', { init: `(${handOver})(${JSON.stringify(mode)})` });
        equal(await page.$eval('#share', (e) => e.hidden), true, `分享 before a reading (${mode})`);
        // Nothing of the card is asked for at load.
        equal(await page.evaluate(() => performance.getEntriesByType('resource').filter((r) => /card\.js/.test(r.name)).length),
          0, 'card.js asked for at load');
        await enter(page, 王小明);
        equal(await press(page, 'Command3'), day, "the day's reading");
        equal(await page.$eval('#share', (e) => e.hidden), false, `分享 with a reading (${mode})`);
        equal(await text(page, '#share-note'), '图片不含姓名、出生日期与性别。', 'the note by 分享');
        if (mode === 'refused') {
          const client = await page.createCDPSession();
          await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
        }
        await page.click('#share');
        if (mode === 'share') {
          await page.waitForFunction(() => window.handed.length > 0, { timeout: 10_000 });
          const [handed] = await page.evaluate(() => window.handed);
          equal(handed.to, 'share', 'where the card went');
          equal(handed.text, words, 'the words shared with the card');
          equal(handed.files.length, 1, 'the files shared');
          equal(`${handed.files[0].name} ${handed.files[0].type}`, '本日运势-2009-06-10.png image/png', "the file's name and type");
          const [width, height] = pngSize(handed.files[0].bytes);
          equal(width, 1080, "the card's width");
          check(height > 1000 && height < 2000, `the card is ${height} pixels high`);
          // Nothing of who asked goes with it.
          check(!/王小明|1990/.test(handed.text), `the shared words name the reader: ${handed.text}`);
        } else if (mode === 'clipboard') {
          await page.waitForFunction(() => window.handed.length > 0, { timeout: 10_000 });
          const [handed] = await page.evaluate(() => window.handed);
          equal(`${handed.to} ${handed.types.join(',')}`, 'clipboard image/png', 'where the card went');
          equal(pngSize(handed.files[0].bytes)[0], 1080, "the card's width on the clipboard");
          await page.waitForFunction(() => document.getElementById('announcer').textContent !== '', { timeout: 10_000 });
          equal(await text(page, '#announcer'), '已复制为图片。', 'what a screen reader hears');
        } else if (mode === 'no picture') {
          await page.waitForFunction(() => document.getElementById('announcer').textContent !== '', { timeout: 10_000 });
          equal(await text(page, '#announcer'), '未能生成图片。', 'what a screen reader hears when no picture was made');
          equal(await page.evaluate(() => window.handed.length), 0, 'what was handed on without a picture');
        } else {
          await page.waitForFunction(() => document.getElementById('announcer').textContent !== '', { timeout: 10_000 });
          equal(await text(page, '#announcer'), '已下载图片“本日运势-2009-06-10.png”。', 'what a screen reader hears');
          const file = path.join(downloads, '本日运势-2009-06-10.png');
          for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((resolve) => setTimeout(resolve, 100));
          check(fs.existsSync(file), `no download: ${fs.readdirSync(downloads).join(', ')}`);
          equal(pngSize([...fs.readFileSync(file)])[0], 1080, "the downloaded card's width");
        }
        // A message takes 分享 away, and a reading brings it back.
        await setEntries(page, { ...王小明, year: '0' });
        await press(page, 'Command3');
        equal(await page.$eval('#share', (e) => e.hidden), true, `分享 with an entry message (${mode})`);
        noProblems(page);
        await page.close();
      }
      // The coverage message is never shared.
      const outside = await openPage('?edition=2009', { at: MARCH_2026 });
      await enter(outside, 王小明);
      equal(await press(outside, 'Command3'), COVERAGE, 'the coverage message');
      equal(await outside.$eval('#share', (e) => e.hidden), true, '分享 with the coverage message');
      noProblems(outside);
      await outside.close();
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  });

  await test('the card says what the forecast covers as the desktop does, is 1080 wide, and is made in under 50 ms', async () => {
    const page = await openPage();
    // The desktop's lines for the same casts; 10 July 2009 fell in the leap fifth month.
    const cases = [
      [YEAR, 0, { year: 2009, month: 6, day: 10, hour: 14 }, 2009, null, '本年运势 · 2009年（己丑） · 2009版'],
      [MONTH, 0, { year: 2009, month: 6, day: 10, hour: 14 }, 2009, null, '本月运势 · 农历五月 · 2009版'],
      [MONTH, 0, { year: 2009, month: 7, day: 10, hour: 14 }, 2009, null, '本月运势 · 农历闰五月 · 2009版'],
      [DAY, 0, { year: 2009, month: 6, day: 10, hour: 14 }, 2009, null, '本日运势 · 2009年6月10日 · 2009版'],
      [DOUBLE_HOUR, 0, { year: 2009, month: 6, day: 10, hour: 14 }, 2009, null, '本时运势 · 2009年6月10日 未时 · 2009版'],
      [DOUBLE_HOUR, 1, { year: 2009, month: 6, day: 10, hour: 14 }, 2009, null, '本時運勢 · 2009年6月10日 未時 · 2009版'],
      [MONTH, 1, { year: 2009, month: 6, day: 10, hour: 14 }, 2009, null, '本月運勢 · 農曆五月 · 2009版'],
      [DOUBLE_HOUR, 0, { year: 2026, month: 12, day: 14, hour: 16 }, 2026, { name: '乌鲁木齐', longitude: 87.6 },
        '本时运势 · 2026年12月14日 申时 · 乌鲁木齐真太阳时 · 2026版'],
      [DOUBLE_HOUR, 1, { year: 2026, month: 12, day: 14, hour: 16 }, 2026, { name: '乌鲁木齐', longitude: 87.6 },
        '本時運勢 · 2026年12月14日 申時 · 烏魯木齊真太陽時 · 2026版'],
      [DAY, 0, { year: 2026, month: 12, day: 14, hour: 16 }, 2026, { name: '', longitude: -74 },
        '本日运势 · 2026年12月14日 · 西经74°真太阳时 · 2026版'],
      [YEAR, 0, { year: 2026, month: 12, day: 14, hour: 16 }, 2026, null, '本年运势 · 2026年（丙午） · 2026版'],
    ];
    const lines = await page.evaluate(async (cases) => {
      const engine = await import('./engine.js');
      const words = await import('./words.js');
      const card = await import('./card.js');
      const entries = { name: '王小明', year: '1990', month: '5', day: '5', hour: '8', gender: 1 };
      return cases.map(([horizon, script, moment, edition, place]) => {
        words.setScript(script ? 'traditional' : 'simplified');
        const details = engine.explain(horizon, entries, moment, edition, script);
        const line = card.coversLine(horizon, details, moment, edition, place);
        words.setScript('simplified');
        return line;
      });
    }, cases);
    equal(lines.join('\n'), cases.map((c) => c[5]).join('\n'), 'what the card says it covers');

    // The card of each script, timed: the first with its pictures fetched and decoded, then the best of ten.
    for (const [query, entries, name] of [['', 王小明, 'simplified'], ['?script=traditional&edition=2026', 張小明, 'traditional']]) {
      const shown = await openPage(query, { at: name === 'simplified' ? JUNE_2009 : MARCH_2026 });
      await enter(shown, entries);
      await press(shown, 'Command3');
      const made = await shown.evaluate(async () => {
        const engine = await import('./engine.js');
        const card = await import('./card.js');
        const text = document.getElementById('result').textContent;
        const at = new Date();
        const moment = { year: at.getFullYear(), month: at.getMonth() + 1, day: at.getDate(), hour: at.getHours() };
        const entries = { name: document.getElementById('Text2').value, year: '1990', month: '5', day: '5', hour: '8', gender: 0 };
        const edition = Number(document.getElementById('banner').alt.match(/(\d{4})/)[1]);
        const details = engine.explain(engine.DAY, { ...entries, gender: 1 }, moment, edition,
          document.documentElement.lang === 'zh-TW' ? 1 : 0);
        const reading = { code: details.code, text, edition, moment,
          covers: card.coversLine(engine.DAY, details, moment, edition, null) };
        let start = performance.now();
        let canvas = await card.drawCard(reading);
        const first = performance.now() - start;
        // The best of ten, and of up to two more rounds of ten a moment later when another build has
        // taken the machine: a card gone slow, not a busy machine, fails.
        let best = Infinity;
        for (let round = 0; round < 3 && best >= 50; ++round) {
          if (round) await new Promise((resolve) => setTimeout(resolve, 2000));
          for (let i = 0; i < 10; ++i) {
            start = performance.now();
            canvas = await card.drawCard(reading);
            best = Math.min(best, performance.now() - start);
          }
        }
        const url = canvas.toDataURL('image/png');
        return { first, best, width: canvas.width, height: canvas.height, url, covers: reading.covers };
      });
      console.log(`# the card (${name}, ${made.covers}) ${made.width}×${made.height}: first ${made.first.toFixed(1)} ms with its pictures, then ${made.best.toFixed(1)} ms, the best of 10 or more`);
      figures[`card_${name}_ms`] = Number(made.best.toFixed(1));
      equal(made.width, 1080, "the card's width");
      check(made.best < 50, `the card took ${made.best} ms`);
      if (SHOTS) fs.writeFileSync(path.join(SHOTS, `card-${name}.png`), Buffer.from(made.url.split(',')[1], 'base64'));
      noProblems(shown);
      await shown.close();
    }
    noProblems(page);
    await page.close();
  });

  await test('a module that cannot load: what happened is said, the buttons are disabled, and 重新载入 tries again', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-site-'));
    fs.cpSync(SITE, copy, { recursive: true });
    fs.rmSync(path.join(copy, 'qingwu.wasm'));
    const other = await startServer(copy);
    const context = await browser.createBrowserContext();
    const buttons = ['Command1', 'Command2', 'Command3', 'Command4', 'Command5', 'menu-button'];
    try {
      const page = await openPage('', { base: other.url, context });
      equal(await page.$eval('body', (e) => e.dataset.ready), 'failed', 'the page without its module');
      if (SHOTS) await page.screenshot({ path: path.join(SHOTS, '360x740-module-not-loaded.png') });
      equal(await text(page, '#notice'), '未能载入本页的程序文件：第一次打开本页须联网，或网站暂时出错。 重新载入', 'the notice');
      equal(JSON.stringify(await page.$$eval(buttons.map((b) => `#${b}`).join(','), (e) => e.map((b) => b.disabled))),
        JSON.stringify(buttons.map(() => true)), 'the buttons disabled');
      await enter(page, 王小明);
      await page.click('#Command3');
      equal(await text(page, '#result'), '', 'the result after a press');
      equal(await page.$eval('#share', (e) => e.hidden), true, '分享 hidden after a failed load');
      equal(page.problems.filter((p) => !p.includes('404')).join('\n'), '', 'errors on the page');
      await axe(page, 'the notice of a module not loaded');
      // The module back, 重新载入 brings the page up.
      fs.copyFileSync(path.join(SITE, 'qingwu.wasm'), path.join(copy, 'qingwu.wasm'));
      await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#reload')]);
      await page.waitForSelector('body[data-ready]', { timeout: 30_000 });
      equal(await page.$eval('body', (e) => e.dataset.ready), 'true', 'the page after 重新载入');
      await enter(page, 王小明);
      await pressAndCompare(page, 'Command3', { edition: 2009, moment: beijing(JUNE_2009) });
      await page.close();
      // A browser without WebAssembly is told so, with nothing to try again.
      const bare = await openPage('?script=traditional', { base: other.url, context,
        init: () => { delete globalThis.WebAssembly; } });
      equal(await text(bare, '#notice'), '本頁無法執行：瀏覽器須支援 WebAssembly。', 'the notice without WebAssembly');
      equal(await bare.$eval('#Command1', (e) => e.disabled), true, 'a button without WebAssembly');
      noProblems(bare);
      await bare.close();
    } finally {
      await context.close();
      await other.stop();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  await test('a new release served with max-age=3600 reaches the kept files and takes over an unused page once, a used one at its next opening', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-site-'));
    fs.cpSync(SITE, copy, { recursive: true });
    const other = await startServer(copy, { maxAge: 3600 });
    const context = await browser.createBrowserContext();
    // The caches kept, and the one named with `ending` (else the first) with its app.js.
    const keptAppJs = (page, ending = '') => page.evaluate(async (ending) => {
      const keys = await caches.keys();
      const key = keys.find((k) => k.endsWith(ending)) ?? keys[0];
      const kept = await (await caches.open(key)).match('app.js');
      return [keys.length, key, kept ? await kept.text() : ''];
    }, ending);
    try {
      const first = await openPage('', { base: other.url, context });
      await first.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30_000 });
      const [, firstCache] = await keptAppJs(first);
      await first.close();
      // The second build: another app.js, and so another version of the service worker.
      const sw = fs.readFileSync(path.join(copy, 'sw.js'), 'utf8');
      fs.appendFileSync(path.join(copy, 'app.js'), "\ndocument.documentElement.dataset.release = 'second';\n");
      fs.writeFileSync(path.join(copy, 'sw.js'), sw.replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-second'"));
      // The next opening: the old worker answers, the new one is installed beside it.
      const page = await openPage('', { base: other.url, context });
      // Its files all kept, it takes over and the old cache goes.
      await page.waitForFunction(async () => {
        const keys = await caches.keys();
        return keys.length === 1 && keys[0].endsWith('-second');
      }, { timeout: 30_000 });
      // Unused yet, the page comes up again on the new release.
      await page.waitForFunction(() => document.documentElement.dataset.release === 'second', { timeout: 30_000 })
        .catch(() => { throw new Error('the page did not come up on the second build\'s app.js'); });
      await page.waitForSelector('body[data-ready]', { timeout: 30_000 });
      const [, cache, appJs] = await keptAppJs(page, '-second');
      check(cache !== firstCache, `the cache kept: ${cache}`);
      check(appJs.includes("dataset.release = 'second'"), `the new cache holds the first build's app.js: ${cache}`);
      equal((await keptAppJs(page))[0], 1, 'the caches kept');
      await enter(page, 王小明);
      await pressAndCompare(page, 'Command3', { edition: 2009, moment: beijing(JUNE_2009) });
      noProblems(page);
      await page.close();
      // A third build, opened by someone who types at once: the page in use is left as it is, and
      // the third release shows at the opening after.
      fs.appendFileSync(path.join(copy, 'app.js'), "document.documentElement.dataset.release = 'third';\n");
      fs.writeFileSync(path.join(copy, 'sw.js'), sw.replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-third'"));
      const typing = () => document.addEventListener('DOMContentLoaded', () =>
        document.getElementById('Text2').dispatchEvent(new Event('input', { bubbles: true })));
      const used = await openPage('', { base: other.url, context, init: typing });
      await used.evaluate(() => { window.opened = true; });
      await used.waitForFunction(async () => {
        const keys = await caches.keys();
        return keys.length === 1 && keys[0].endsWith('-third');
      }, { timeout: 30_000 });
      await new Promise((resolve) => setTimeout(resolve, 1000));
      equal(await used.evaluate(() => `${window.opened} ${document.documentElement.dataset.release}`), 'true second',
        'the page in use after the third release took over');
      await used.close();
      const after = await openPage('', { base: other.url, context });
      equal(await after.evaluate(() => document.documentElement.dataset.release), 'third', 'the opening after');
      await after.close();
    } finally {
      await context.close();
      await other.stop();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  await test('nothing is stored, and the page asks for nothing but the site\'s own files', async () => {
    const page = await openPage();
    await enter(page, 王小明);
    await press(page, 'Command3');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: await Promise.all((await caches.keys()).map(async (key) => [key,
        (await (await caches.open(key)).keys()).map((r) => r.url)])),
    }));
    equal(`${kept.cookie}|${kept.local}|${kept.session}|${kept.databases}`, '|0|0|0', 'cookies, storage and databases');
    // Only the site's own scripts run: the policy refuses a script written into the page.
    equal(await page.evaluate(async () => {
      const script = document.createElement('script');
      script.textContent = 'window.ran = true;';
      document.body.append(script);
      await new Promise((resolve) => setTimeout(resolve, 50));
      return window.ran === true ? 'ran' : 'refused';
    }), 'refused', 'a script written into the page');
    check((await page.$eval('meta[http-equiv="Content-Security-Policy"]', (e) => e.content))
      .includes("script-src 'self' 'wasm-unsafe-eval';"), 'the policy for scripts');
    const { installabilityErrors } = await page._client().send('Page.getInstallabilityErrors');
    equal(installabilityErrors.map((e) => e.errorId).join(', '), '', 'what keeps the page from installing');
    const sw = fs.readFileSync(path.join(SITE, 'sw.js'), 'utf8');
    const files = JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1].replace(/'/g, '"'));
    const own = new Set(files.map((f) => new URL(f, server.url).href));
    equal(kept.caches.length, 1, 'the caches');
    equal(JSON.stringify([...kept.caches[0][1]].sort()), JSON.stringify([...own].sort()), "the cache's files");
    const foreign = [...requested].filter((url) => {
      const u = new URL(url);
      return u.origin !== new URL(server.url).origin || !own.has(u.origin + u.pathname);
    });
    equal(foreign.join(' '), '', 'what the pages asked for beyond the site\'s files');
    await page.close();
  });

  await test('after a first visit, 许可与声明 and 源代码 give the notices and the archive, not the page', async () => {
    const page = await openPage();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30_000 });
    const client = await page.createCDPSession();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-downloads-'));
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    try {
      const [notices] = await Promise.all([page.waitForNavigation({ waitUntil: 'load' }),
        page.click('#licence a[href="NOTICES.txt"]')]);
      equal(notices.headers()['content-type'], 'text/plain; charset=utf-8', "the notices' type");
      check((await page.evaluate(() => document.body.textContent)).includes('青梧卦历 on the web: licence and notices'),
        'the notices\' text');
      for (const file of ['COPYING.txt', 'LICENSES/CC-BY-4.0.txt']) {
        const answer = await page.goto(new URL(file, server.url).href, { waitUntil: 'load' });
        equal(answer.headers()['content-type'], 'text/plain; charset=utf-8', `${file}'s type`);
        check(!(await answer.text()).includes('<html'), `${file} answered with the page`);
      }
      await page.goto(server.url, { waitUntil: 'load' });
      await page.waitForSelector('body[data-ready]', { timeout: 30_000 });
      const archive = page.waitForResponse((r) => r.url().endsWith('qingwu-guali-source.tar.gz'), { timeout: 30_000 });
      await page.click('#licence a[href="qingwu-guali-source.tar.gz"]');
      equal((await archive).headers()['content-type'], 'application/gzip', "the archive's type");
      // The page itself still answers at the folder and as index.html, with parameters.
      for (const query of ['?script=traditional', 'index.html?edition=2026']) {
        await page.goto(new URL(query, server.url).href, { waitUntil: 'load' });
        await page.waitForSelector('body[data-ready]', { timeout: 30_000 });
      }
      equal(await page.$eval('#banner', (e) => e.alt), '青梧卦历 2026版', 'the page at index.html?edition=2026');
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
    await page.close();
  });


  await test('with the server stopped and the network off, the page opens and answers', async () => {
    await server.stop();
    const offline = await openPage('?edition=2009', { at: JUNE_2009 });
    await offline.setOfflineMode(true);
    await offline.reload({ waitUntil: 'load' });
    await offline.waitForSelector('body[data-ready]', { timeout: 30_000 });
    await enter(offline, 王小明);
    await pressAndCompare(offline, 'Command3', { edition: 2009, moment: beijing(JUNE_2009) });
    noProblems(offline);
    await offline.close();
  });
}

async function main() {
  if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });
  server = await startServer();
  browser = await launchBrowser();
  try {
    await tests();
  } finally {
    await browser.close();
    await server.stop();
  }
  fs.writeFileSync(path.join(ROOT, 'build-web/browser_figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.log(`not ok - the browser test could not run\n  ${error.stack || error}`);
  process.exit(1);
});
