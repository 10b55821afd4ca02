import { launchBrowser, startServer } from './support.mjs';
import fs from 'node:fs';
const server = await startServer(process.env.SITE_DIR);
const browser = await launchBrowser();
const page = await browser.newPage();
await page.setViewport({width: 412, height: 823, deviceScaleFactor: 1.75});
const client = await page.createCDPSession();
await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await page.tracing.start({path: '/tmp/trace.json', categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'toplevel', 'v8', 'loading', 'disabled-by-default-devtools.timeline.stack']});
await page.goto(server.url, {waitUntil: 'networkidle0'});
await new Promise(r => setTimeout(r, 1500));
await page.tracing.stop();
await browser.close(); await server.stop();
const events = JSON.parse(fs.readFileSync('/tmp/trace.json')).traceEvents;
const mainT = events.find(e => e.name === 'thread_name' && e.args.name === 'CrRendererMain' && events.some(x => x.pid === e.pid && x.tid === e.tid && x.name === 'ParseHTML'));
const mine = events.filter(e => e.pid === mainT.pid && e.tid === mainT.tid);
const tasks = mine.filter(e => e.name === 'RunTask' && e.dur > 30000);
const t0 = mine.find(e => e.name === 'ParseHTML').ts;
for (const t of tasks) {
  const kids = mine.filter(e => e.ts >= t.ts && e.ts < t.ts + t.dur && e.dur > 3000 && e !== t && e.name !== 'RunTask' && e.name !== 'ThreadControllerImpl::RunTask');
  const names = {};
  for (const k of kids) { const n = k.name + (k.args?.data?.url ? '(' + k.args.data.url.split('/').pop() + ')' : ''); names[n] = Math.max(names[n] || 0, k.dur / 1000); }
  console.log(`+${((t.ts - t0)/1000).toFixed(0)}ms task ${(t.dur/1000).toFixed(0)} ms:`, Object.entries(names).sort((a,b)=>b[1]-a[1]).slice(0,8).map(([n,d]) => `${n} ${d.toFixed(0)}`).join(', '));
}
for (const e of mine.filter(e => (e.name === 'Layout' || e.name === 'UpdateLayoutTree') && e.dur > 5000)) {
  const st = e.args?.beginData?.stackTrace || e.args?.data?.stackTrace;
  console.log(e.name, (e.dur/1000).toFixed(0), st ? st.slice(0,4).map(f => `${f.functionName}@${f.url.split('/').pop()}:${f.lineNumber}`).join(' < ') : '(no stack)');
}
