// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's figures for the page, on its mobile profile (a mid-range phone on a slow 4G line,
// simulated), on a new empty profile, so that nothing is cached and no service worker runs yet,
// and beside them those of a baseline, a page of a heading and a line of text, measured in the
// same way just before: the share of the figures that is this machine's own load;
// beside them the bytes of the whole site as the service worker fetches it to keep (gzipped where
// a server compresses) and of the WebAssembly module gzipped. Writes them to build-web/figures.json
// and prints them. It fails when accessibility is below 100, when the page's load or the whole
// site moves more than 600 KB, or when the module is more than 150 KB gzipped; the timing figures
// it reports, as they change with the machine's load.
// Usage: node lighthouse.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import lighthouse from 'lighthouse';
import { launchBrowser, ROOT, SITE, startServer } from './support.mjs';

const LIMITS = { accessibility: 100, transferredKB: 600, siteKB: 600, wasmGzipKB: 150 };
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
    return result;
  } finally {
    await browser.close();
    await server.stop();
  }
}

async function baseline() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-baseline-'));
  try {
    fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html><html lang="zh-CN"><head>' +
      '<meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">' +
      '<title>基线</title></head><body><main><h1>青梧卦历</h1><p>一行文字。</p></main></body></html>\n');
    const { audits, categories } = (await run(folder)).lhr;
    return {
      performance: Math.round(categories.performance.score * 100),
      lcpSeconds: Number((audits['largest-contentful-paint'].numericValue / 1000).toFixed(2)),
      tbtMs: Math.round(audits['total-blocking-time'].numericValue),
    };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const base = await baseline();
  const result = await run(SITE);
  const { categories, audits } = result.lhr;
  const score = (name) => Math.round(categories[name].score * 100);
  const wasm = fs.readFileSync(path.join(SITE, 'qingwu.wasm'));
  const figures = {
    lighthouse: result.lhr.lighthouseVersion,
    chromium: result.lhr.environment.hostUserAgent.match(/Chrome\/([\d.]+)/)?.[1],
    performance: score('performance'),
    accessibility: score('accessibility'),
    bestPractices: score('best-practices'),
    lcpSeconds: Number((audits['largest-contentful-paint'].numericValue / 1000).toFixed(2)),
    fcpSeconds: Number((audits['first-contentful-paint'].numericValue / 1000).toFixed(2)),
    tbtMs: Math.round(audits['total-blocking-time'].numericValue),
    cls: Number(audits['cumulative-layout-shift'].numericValue.toFixed(3)),
    transferredKB: Number((audits['total-byte-weight'].numericValue / 1024).toFixed(1)),
    requests: audits['network-requests'].details.items.length,
    siteKB: Number((siteBytes() / 1024).toFixed(1)),
    wasmKB: Number((wasm.length / 1024).toFixed(1)),
    wasmGzipKB: Number((zlib.gzipSync(wasm, { level: 9 }).length / 1024).toFixed(1)),
    baselinePerformance: base.performance,
    baselineLcpSeconds: base.lcpSeconds,
    baselineTbtMs: base.tbtMs,
  };
  fs.writeFileSync(path.join(ROOT, 'build-web/figures.json'), JSON.stringify(figures, null, 2) + '\n');
  fs.writeFileSync(path.join(ROOT, 'build-web/lighthouse.json'), JSON.stringify(result.lhr, null, 1));
  for (const [name, value] of Object.entries(figures)) console.log(`# ${name}: ${value}`);
  const failures = [];
  if (figures.accessibility < LIMITS.accessibility) {
    const failing = Object.values(audits).filter((a) => a.score === 0 && result.lhr.categories.accessibility.auditRefs.some((r) => r.id === a.id));
    failures.push(`accessibility ${figures.accessibility}: ${failing.map((a) => a.id).join(', ')}`);
  }
  if (figures.transferredKB > LIMITS.transferredKB) failures.push(`the page's load moved ${figures.transferredKB} KB`);
  if (figures.siteKB > LIMITS.siteKB) failures.push(`the whole site is ${figures.siteKB} KB`);
  if (figures.wasmGzipKB > LIMITS.wasmGzipKB) failures.push(`the module is ${figures.wasmGzipKB} KB gzipped`);
  const goals = [['performance', figures.performance >= 95], ['LCP', figures.lcpSeconds <= 2.5],
    ['TBT', figures.tbtMs <= 100], ['best practices', figures.bestPractices === 100]];
  for (const [name, met] of goals) if (!met) console.log(`# below the goal: ${name}`);
  for (const failure of failures) console.log(`not ok - ${failure}`);
  console.log(`${4 - failures.length} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.log(`not ok - Lighthouse could not run\n  ${error.stack || error}`);
  process.exit(1);
});
