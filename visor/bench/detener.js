// Measures Stop in the playground with the trace on, clicked as a person clicks (one input
// event at the button), six times at growing sizes: the milliseconds from the input event to
// the stopped state as the page times them (and from the event to its handler), from the
// click sent to the state seen (playwright's round trips included), and the MB the run grew
// after the click. The target is at most 50 ms from the click to the stopped state.
//
//   node bench/detener.js [--lote BYTES] [--pagina URL]
//
// Needs the engine (motor/ente.js) and chromium.
'use strict';
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const opcion = (n, d) => {
  const i = args.indexOf('--' + n);
  return i >= 0 ? args[i + 1] : d;
};
const LOTE = +opcion('lote', 0); // the worker's batch, for trying other sizes
const PAGINA = opcion('pagina', 'file://' + path.resolve(__dirname, '..', 'index.html') + '?taller');
const CHROMIUM = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
(async () => {
  const res = [];
  for (let k = 0; k < 6; k++) {
    const b = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ['--disable-gpu'] });
    const p = await b.newPage();
    await p.goto(PAGINA);
    await p.waitForSelector('body[data-motor=listo]');
    if (LOTE) await p.evaluate((l) => { const e = Motor.ejecutar; Motor.ejecutar = (o) => e({ ...o, lote: l }); }, LOTE);
    const prog = 'main {\n  locales i\n  i = 0\n  mientras cierto {\n    i = i + 1\n    i; " "\n  }\n}\n';
    await p.evaluate((t) => window.taller.editor.poner({ 'test.fc': t }, 'test.fc'), prog);
    await p.fill('#limite', '300');
    const caja = await p.locator('#bDetener').boundingBox();
    await p.click('#bEjecutar');
    await p.waitForFunction((mb) => { const t = document.getElementById('tallerProgreso').textContent; const m = /([\d.]+) MB de traza/.exec(t); return m && +m[1] > mb; }, 10 + k * 15, { timeout: 60000, polling: 5 });
    const antes = +(/([\d.]+) MB de traza/.exec(await p.textContent('#tallerProgreso'))[1]);
    await p.evaluate(() => {
      window.__t = {};
      addEventListener('pointerdown', (e) => { __t.ev = e.timeStamp; __t.handler = performance.now(); }, { capture: true, once: true });
      addEventListener('click', () => { __t.click = performance.now(); }, { capture: true, once: true });
      new MutationObserver((l, o) => { if (document.body.dataset.ejecucion === 'detenida') { __t.fin = performance.now(); o.disconnect(); } }).observe(document.body, { attributes: true });
    });
    const t0 = Date.now();
    await p.mouse.click(caja.x + caja.width / 2, caja.y + caja.height / 2);
    await p.waitForFunction(() => ['detenida', 'cortada', 'terminada', 'fallo'].includes(document.body.dataset.ejecucion), null, { timeout: 60000, polling: 'raf' });
    const ms = Date.now() - t0;
    const r = await p.evaluate(() => [document.body.dataset.ejecucion, window.taller.T.ultima.r.combinada.size, __t]);
    const t = r[2]; res.push([ms, Math.round(t.fin - t.ev), 'page ' + Math.round(t.fin - t.ev) + ' (ev->handler ' + Math.round(t.handler - t.ev) + ', click->fin ' + Math.round(t.fin - t.click) + ')', r[0], antes, Math.round(r[1] / 1048576)]);
    await b.close();
  }
  console.log('ms click to seen, ms in the page, state, MB shown at the click, MB kept');
  for (const r of res) console.log(r.join('\t'));
  for (const [k, que] of [[1, 'in the page, event to stopped'], [0, 'click sent to stopped seen']]) {
    const ms = res.map((r) => r[k]).sort((a, b) => a - b);
    console.log(que + ': median ' + ms[ms.length >> 1] + ' ms, max ' + ms[ms.length - 1] + ' ms (target: 50 ms)');
  }
})();
