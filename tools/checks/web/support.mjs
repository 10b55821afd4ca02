// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the web check's scripts share: the site served on 127.0.0.1 by tools/checks/web_server.py,
// Debian's chromium started headless on a new empty profile, and a bound on every wait.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE = path.join(ROOT, 'build-web/site');

// Starts the server on a free port; resolves to {url, stop}. maxAge: the seconds a browser may keep
// each file without asking (as many static hosts send), else it asks every time.
export function startServer(site = SITE, { maxAge = null } = {}) {
  const options = maxAge === null ? [] : ['--max-age', String(maxAge)];
  const server = spawn('python3', [path.join(ROOT, 'tools/checks/web_server.py'), ...options, site],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const stop = () => new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) return resolve();
    server.once('exit', () => resolve());
    server.kill('SIGTERM');
  });
  return withTimeout(new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
    readline.createInterface({ input: server.stdout }).once('line', (url) => resolve({ url, stop }));
  }), 10_000, 'the web server to start');
}

// Chromium as the check runs it: headless, as root without the sandbox, without the GPU, QUIC or
// any of its own traffic, on a new empty profile that is removed when it closes.
export async function launchBrowser(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qingwu-web-profile-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    timeout: 60_000,
    protocolTimeout: 120_000,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...extraArgs],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await withTimeout(close(), 30_000, 'chromium to close');
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

export function withTimeout(promise, ms, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`waited ${ms / 1000} s for ${what}`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}
