import { launchBrowser, startServer } from './support.mjs';
import fs from 'node:fs';
const sites = process.argv.slice(2);
const results = {};
for (let run = 0; run < 3; ++run) for (const site of sites) {
  const server = await startServer(site);
  const browser = await launchBrowser();
  const page = await browser.newPage();
  await page.setViewport({width: 412, height: 823, deviceScaleFactor: 1.75});
  const client = await page.createCDPSession();
  await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.tracing.start({path: '/tmp/trace2.json', categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'toplevel', 'loading']});
  await page.goto(server.url, {waitUntil: 'networkidle0'});
  await new Promise(r => setTimeout(r, 1000));
  await page.tracing.stop();
  await browser.close(); await server.stop();
  const events = JSON.parse(fs.readFileSync('/tmp/trace2.json')).traceEvents;
  const mainT = events.find(e => e.name === 'thread_name' && e.args.name === 'CrRendererMain' && events.some(x => x.pid === e.pid && x.tid === e.tid && x.name === 'ParseHTML'));
  const mine = events.filter(e => e.pid === mainT.pid && e.tid === mainT.tid);
  const sum = (n) => mine.filter(e => e.name === n).reduce((s, e) => s + e.dur / 1000, 0);
  const tasks = mine.filter(e => e.name === 'RunTask');
  const blocking = tasks.reduce((s, t) => s + Math.max(0, t.dur / 1000 - 50), 0);
  (results[site] ||= []).push(`block ${blocking.toFixed(0)} layout ${sum('Layout').toFixed(0)} style ${sum('UpdateLayoutTree').toFixed(0)} svg ${sum('SVGImage::DataChanged').toFixed(0)} paint ${sum('Paint').toFixed(0)}`);
}
for (const [s, r] of Object.entries(results)) console.log(s, '\n  ' + r.join('\n  '));
