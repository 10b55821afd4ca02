// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's figures for the page on its mobile profile (a mid-range phone on a slow 4G line,
// simulated), each run on a new empty profile, so that nothing is cached and no service worker
// runs yet. Each run of the page follows a run of a baseline, a page of a heading and a line of
// text: on a shared machine the timing figures move with its load, which the baseline shows. The
// medians of QINGWU_LIGHTHOUSE_RUNS pairs (3 unless set) are reported, with the bytes of the whole
// site as the service worker fetches it to keep (gzipped where a server compresses) and of the
// WebAssembly module gzipped; all are written to build-web/figures.json, the last report to
// build-web/lighthouse.json. It fails when accessibility is below 100, when the page's load or the
// whole site moves more than 600 KB, or when the module is more than 150 KB gzipped; the timing
// figures it reports against their goals, as they change with the machine's load.
// Usage: node lighthouse.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import lighthouse from 'lighthouse';
import { launchBrowser, ROOT, SITE, startServer } from './support.mjs';

const RUNS = Number(process.env.QINGWU_LIGHTHOUSE_RUNS || 3);
const LIMITS = { accessibility: 100, transferredKB: 600, siteKB: 600, wasmGzipKB: 150 };
const GOALS = { performance: 95, lcpSeconds: 2.5, tbtMs: 100, bestPractices: 100 };
const COMPRESSED = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.svg', '.txt']);

// Every file the service worker keeps, at the size a compressing server sends it.
function siteBytes() {
  const sw = fs.readFileSync(path.join(SITE, 'sw.js'), 'utf8');
  const files = JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1].replace(/'/g, '"'));
  return files.reduce((sum, file) => {
    const name = file === './' ? 'index.html' : file;
    const bytes = fs.readFileSync(path.join(SITE, name));
    return sum + (COMPRESSED.has(path.extname(name)) ? zlib.gzipSync(bytes, { level: 9 }).length : bytes.length);
  }, 0);
}

async function run(site) {
  const server = await startServer(site);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const result = await lighthouse(server.url, {
      output: 'json',
      logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices'],
    }, undefined, page);
    if (result.lhr.runtimeError) throw new Error(`Lighthouse: ${result.lhr.runtimeError.message}`);
    return result.lhr;
  } finally {
    await browser.close();
    await server.stop();
  }
}

function figuresOf(lhr) {
  const score = (name) => Math.round(lhr.categories[name].score * 100);
  const value = (audit) => lhr.audits[audit].numericValue;
  return {
    performance: score('performance'),
    accessibility: score('accessibility'),
    bestPractices: score('best-practices'),
    lcpSeconds: Number((value('largest-contentful-paint') / 1000).toFixed(2)),
    fcpSeconds: Number((value('first-contentful-paint') / 1000).toFixed(2)),
    tbtMs: Math.round(value('total-blocking-time')),
    cls: Number(value('cumulative-layout-shift').toFixed(3)),
    transferredKB: Number((value('total-byte-weight') / 1024).toFixed(1)),
  };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-baseline-'));
  fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html><html lang="zh-CN"><head>' +
    '<meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">' +
    '<title>基线</title></head><body><main><h1>青梧卦历</h1><p>一行文字。</p></main></body></html>\n');
  const pages = [];
  const baselines = [];
  let last;
  try {
    for (let i = 0; i < RUNS; ++i) {
      baselines.push(figuresOf(await run(folder)));
      last = await run(SITE);
      pages.push(figuresOf(last));
      console.log(`# run ${i + 1}: page ${JSON.stringify(pages[i])}; baseline ${JSON.stringify(baselines[i])}`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
  const medians = (runs) => Object.fromEntries(Object.keys(runs[0]).map((k) => [k, median(runs.map((r) => r[k]))]));
  const page = medians(pages);
  const base = medians(baselines);
  const wasm = fs.readFileSync(path.join(SITE, 'qingwu.wasm'));
  const figures = {
    lighthouse: last.lighthouseVersion,
    chromium: last.environment.hostUserAgent.match(/Chrome\/([\d.]+)/)?.[1],
    runs: RUNS,
    ...page,
    siteKB: Number((siteBytes() / 1024).toFixed(1)),
    wasmKB: Number((wasm.length / 1024).toFixed(1)),
    wasmGzipKB: Number((zlib.gzipSync(wasm, { level: 9 }).length / 1024).toFixed(1)),
    baselinePerformance: base.performance,
    baselineLcpSeconds: base.lcpSeconds,
    baselineTbtMs: base.tbtMs,
    eachRun: pages.map((p, i) => ({ page: p, baseline: baselines[i] })),
  };
  fs.writeFileSync(path.join(ROOT, 'build-web/figures.json'), JSON.stringify(figures, null, 2) + '\n');
  fs.writeFileSync(path.join(ROOT, 'build-web/lighthouse.json'), JSON.stringify(last, null, 1));
  for (const [name, value] of Object.entries(figures))
    if (name !== 'eachRun') console.log(`# ${name}: ${value}`);
  const failures = [];
  if (pages.some((p) => p.accessibility < LIMITS.accessibility)) {
    const failing = last.categories.accessibility.auditRefs.map((r) => last.audits[r.id])
      .filter((a) => a.score === 0).map((a) => a.id);
    failures.push(`accessibility ${pages.map((p) => p.accessibility).join(', ')}: ${failing.join(', ')}`);
  }
  if (figures.transferredKB > LIMITS.transferredKB) failures.push(`the page's load moved ${figures.transferredKB} KB`);
  if (figures.siteKB > LIMITS.siteKB) failures.push(`the whole site is ${figures.siteKB} KB`);
  if (figures.wasmGzipKB > LIMITS.wasmGzipKB) failures.push(`the module is ${figures.wasmGzipKB} KB gzipped`);
  const below = [['performance', figures.performance >= GOALS.performance],
    ['LCP', figures.lcpSeconds <= GOALS.lcpSeconds], ['TBT', figures.tbtMs <= GOALS.tbtMs],
    ['best practices', figures.bestPractices >= GOALS.bestPractices]].filter(([, met]) => !met);
  for (const [name] of below) console.log(`# below the goal (a timing figure, reported only): ${name}`);
  for (const failure of failures) console.log(`not ok - ${failure}`);
  console.log(`${4 - failures.length} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.log(`not ok - Lighthouse could not run\n  ${error.stack || error}`);
  process.exit(1);
});
