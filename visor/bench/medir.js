// Measures the viewer on a big trace in headless chromium and prints the figures: time to the
// first screen, time to the full index, the longest blocking of the page while stepping and
// scrolling, and the memory the page holds beyond the file.
//
//   node bench/medir.js [--ente PATH] [--traza FILE] [--vueltas 20x20000] [--dir DIR] [--pagina HTML]
//                       [--partes N] [--comparar] [--fuentes]
//
// Without --traza it writes a counting loop (outer x inner turns), runs ente on it in a
// temporary folder (DIR, default the system's), measures, and deletes the trace. 20x20000
// writes about 600 MB, 70x20000 about 2.1 GB, 135x20000 about 4 GB. --pagina measures another
// copy of the page (an older one, to compare). --partes: the number of workers that index
// (by default the page's choice). --comparar: then index the trace again with one worker and
// check that the two indices are the same. --fuentes (with the trace it writes itself): then
// add the program's file, so that the panels show the replayed state, and time the jumps again.
//
// Goals: a 2 GB trace indexed in 6 s and searched through in 4 s; page memory beyond the file
// at most 0.15 times its size, once the page is idle again; no key takes more than 100 ms, while
// indexing or after; the panels settled within 1.5 s of a jump.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const opcion = (n, d) => {
  const i = args.indexOf('--' + n);
  return i >= 0 ? args[i + 1] : d;
};
const ENTE = opcion('ente', process.env.ENTE || path.resolve(__dirname, '../../build/ente'));
const CHROMIUM = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const PAGINA = 'file://' + path.resolve(opcion('pagina', path.resolve(__dirname, '..', 'index.html')));
const [FUERA, DENTRO] = opcion('vueltas', '20x20000').split('x').map(Number);

const programa = `main {
  locales j, i, s, t
  j = 0
  s = 0
  mientras j < ${FUERA} {
    j = j + 1
    i = 0
    mientras i < ${DENTRO} {
      i = i + 1
      s = s + i
      t = s % 7 + i * 3000
    }
  }
  s
}
`;

// Proportional set size of the page's renderer processes (the dedicated workers live there).
function pssRenderer(perfil) {
  let total = 0;
  for (const pid of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    let cmd;
    try {
      cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1');
    } catch {
      continue;
    }
    if (!cmd.includes('--type=renderer') || !cmd.includes(perfil)) continue;
    if (cmd.includes('--extension-process')) continue;
    try {
      const m = /^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'latin1'));
      if (m) total += +m[1] * 1024;
    } catch {
      /* the process ended */
    }
  }
  return total;
}

const MB = (b) => (b / (1 << 20)).toFixed(1) + ' MB';
const ms = (x) => Math.round(x) + ' ms';

async function main() {
  const dir = fs.mkdtempSync(path.join(opcion('dir', os.tmpdir()), 'visor-medir-'));
  let traza = opcion('traza', null);
  const propia = !traza;
  let navegador;
  try {
    if (propia) {
      fs.writeFileSync(path.join(dir, 'test.fc'), programa);
      traza = path.join(dir, 'traza.txt');
      const t0 = Date.now();
      execFileSync('sh', ['-c', `"${ENTE}" > traza.txt 2>&1`], { cwd: dir });
      console.log(`trace written by ente in ${Date.now() - t0} ms`);
    }
    const tam = fs.statSync(traza).size;
    const perfil = path.join(dir, 'perfil');
    navegador = await chromium.launchPersistentContext(perfil, {
      executablePath: CHROMIUM,
      headless: true,
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
      viewport: { width: 1500, height: 900 },
    });
    const p = navegador.pages()[0] || (await navegador.newPage());
    // Every task of the page's main thread longer than 50 ms, as the browser reports them.
    await p.addInitScript(() => {
      window.__largas = [];
      new PerformanceObserver((l) => {
        for (const e of l.getEntries()) window.__largas.push({ inicio: e.startTime, dura: e.duration });
      }).observe({ type: 'longtask', buffered: true });
    });
    await p.goto(PAGINA);
    if (opcion('partes')) await p.evaluate((n) => (window.visor.V.partes = n), +opcion('partes'));
    const cdp = await navegador.newCDPSession(p);
    const gc = async () => {
      await cdp.send('HeapProfiler.collectGarbage');
      await p.waitForTimeout(300);
    };
    await gc();
    const base = pssRenderer(perfil);
    // The most the renderer held at any moment, sampled while the page works.
    let pico = base;
    const muestreo = setInterval(() => (pico = Math.max(pico, pssRenderer(perfil))), 100);
    // The panels of the step shown are settled: no read of the trace or replay under way.
    const asentado = (n) =>
      p.waitForFunction((n) => {
        const v = document.getElementById('variables');
        return v.dataset.paso === String(n) && v.dataset.estado === 'listo';
      }, n, { timeout: 60000, polling: 'raf' });

    await p.setInputFiles('#fichero', traza);
    await p.waitForFunction(() => window.visor.eventos().primeraPantalla, null, { timeout: 60000, polling: 20 });
    // Keys while indexing: each timed from the key to the step shown.
    const esperasIndice = [];
    for (let i = 0; i < 200 && !(await p.evaluate(() => window.visor.eventos().indexado)); i++) {
      const antes = await p.evaluate(() => document.body.dataset.paso);
      const t0 = Date.now();
      await p.keyboard.press(i % 4 === 3 ? 'k' : 'j');
      const ok = await p
        .waitForFunction((a) => document.body.dataset.paso !== a, antes, { timeout: 10000, polling: 'raf' })
        .then(() => true, () => false);
      if (ok) esperasIndice.push(Date.now() - t0);
      await p.waitForTimeout(50);
    }
    await p.waitForFunction(() => window.visor.eventos().indexado, null, { timeout: 300000, polling: 50 });
    // As a user sees it just after the index is built: a second later, no collection forced.
    await p.waitForTimeout(1000);
    const trasIndice = pssRenderer(perfil) - base;
    const ev = await p.evaluate(() => window.visor.eventos());
    ev.reparto = await p.evaluate(() => window.visor.V.traza.reparto);
    const info = await p.evaluate(() => ({ pasos: window.visor.V.traza.numPasos, nodos: window.visor.V.traza.numNodos }));
    const largasIndice = await p.evaluate(() => window.__largas.splice(0));
    await p.waitForTimeout(500);

    // Stepping and scrolling, each action timed from the key to the step shown.
    const esperas = [];
    const lentas = []; // the slowest actions, by name
    const tecla = async (k) => {
      const antes = await p.evaluate(() => document.body.dataset.paso);
      const t0 = Date.now();
      await p.keyboard.press(k);
      const cambio = await p
        .waitForFunction((a) => document.body.dataset.paso !== a, antes, { timeout: 10000, polling: 'raf' })
        .then(() => true, () => false);
      if (cambio) {
        esperas.push(Date.now() - t0);
        lentas.push([Date.now() - t0, k + ' from step ' + antes]);
      }
      else console.log(`(key ${k} left the step at ${antes})`);
    };
    await p.locator('#arbol').click({ position: { x: 5, y: 5 } });
    await tecla('End');
    await tecla('Home');
    for (let i = 0; i < 40; i++) await tecla('j');
    for (let i = 0; i < 10; i++) await tecla('k');
    for (let i = 0; i < 10; i++) await tecla('o');
    const paneles = []; // jump to panels settled, ms
    const saltar = async (n) => {
      await p.fill('#numPaso', String(n));
      const t0 = Date.now();
      await p.press('#numPaso', 'Enter');
      await p.waitForFunction((n) => document.body.dataset.paso === String(n), n, { polling: 'raf' });
      esperas.push(Date.now() - t0);
      lentas.push([Date.now() - t0, 'g ' + n]);
      await asentado(n);
      paneles.push(Date.now() - t0);
    };
    const saltos = [Math.floor(info.pasos / 2), info.pasos - 5, Math.floor(info.pasos / 3)].map((n) => Math.min(n, info.pasos));
    for (const n of saltos) {
      await saltar(n);
      for (let i = 0; i < 5; i++) await tecla('j');
      await tecla('O');
      // Back over O (u has nowhere to go in main, which this loop is).
      await tecla('b');
    }
    const caja = await p.locator('#arbol').boundingBox();
    await p.mouse.move(caja.x + caja.width / 2, caja.y + caja.height / 2);
    for (let i = 0; i < 60; i++) {
      await p.mouse.wheel(0, i < 40 ? 800 : -1200);
      await p.waitForTimeout(16);
    }
    // Open a group of statements far down the loop and scroll through it.
    await p.evaluate(() => {
      const a = document.getElementById('arbol');
      a.scrollTop = a.scrollHeight;
    });
    await p.waitForTimeout(100);
    const grupo = p.locator('#arbolFilas .fila[data-k=g]').last();
    if (await grupo.count()) await grupo.click();
    for (let i = 0; i < 20; i++) {
      await p.mouse.wheel(0, -600);
      await p.waitForTimeout(16);
    }
    // A search from the first step for a text that first stands near the end.
    await tecla('Home');
    await p.fill('#busqueda', 'LLAMAR E IMPRIMIR');
    const tb = Date.now();
    await p.press('#busqueda', 'Enter');
    await p.waitForFunction(() => document.body.dataset.busqueda, null, { timeout: 120000, polling: 50 });
    const busqueda = Date.now() - tb;
    const hallado = await p.evaluate(() => document.body.dataset.busqueda);
    await p.waitForTimeout(300);
    const largas = await p.evaluate(() => window.__largas.splice(0));

    // Held memory: once the page is idle again (the hits counted, the panels settled).
    await p.waitForFunction(() => !/contando/.test(document.getElementById('cuentaBusqueda').textContent), null, { timeout: 300000, polling: 100 });
    await asentado(hallado);
    await gc();
    await p.waitForTimeout(2000);
    await gc();
    const retenida = pssRenderer(perfil) - base;
    clearInterval(muestreo);
    const indice = await p.evaluate(() => window.visor.memoria());
    const heap = await cdp.send('Runtime.getHeapUsage');

    // The same jumps with the program's file added: the panels show the replayed state.
    const conFuentes = [];
    if (args.includes('--fuentes') && propia) {
      await p.setInputFiles('#ffuentes', path.join(dir, 'test.fc'));
      await p.waitForFunction(() => document.body.dataset.fuentes, null, { timeout: 60000, polling: 50 });
      if ((await p.evaluate(() => document.body.dataset.fuentes)) !== 'listas') throw new Error('the sources were refused');
      for (const n of saltos.concat([info.pasos - 1, 1])) {
        await p.fill('#numPaso', String(n));
        const t0 = Date.now();
        await p.press('#numPaso', 'Enter');
        await asentado(n);
        conFuentes.push(Date.now() - t0);
      }
    }

    const maxLarga = (l) => (l.length ? Math.max(...l.map((x) => x.dura)) : 0);
    console.log(`trace: ${MB(tam)}, ${info.pasos.toLocaleString('en')} steps (instructions and statement lines), ${info.nodos} interpreters`);
    const gb = tam / 2 ** 31;
    console.log(`first screen:          ${ms(ev.primeraPantalla - ev.abrir)}   (goal 2000 ms)`);
    console.log(`full index:            ${ms(ev.indexado - ev.abrir)}   (goal ${ms(6000 * gb)}: 6 s per 2 GB)`);
    if (esperasIndice.length) console.log(`keys while indexing:   longest ${ms(Math.max(...esperasIndice))}, median ${ms(esperasIndice.sort((a, b) => a - b)[esperasIndice.length >> 1])} (${esperasIndice.length} keys; goal 100 ms)`);
    console.log(`longest task, stepping and scrolling: ${ms(maxLarga(largas))} (${largas.length} tasks over 50 ms; goal 100 ms)`);
    console.log(`longest key to step shown:            ${ms(Math.max(...esperas))} (median ${ms(esperas.sort((a, b) => a - b)[esperas.length >> 1])}, ${esperas.length} actions)`);
    lentas.sort((a, b) => b[0] - a[0]);
    console.log(`slowest: ${lentas.slice(0, 4).map(([t, q]) => q + ' ' + ms(t)).join(', ')}`);
    console.log(`panels settled after a jump:          longest ${ms(Math.max(...paneles))} (${paneles.map(ms).join(', ')}; goal 1500 ms)`);
    if (conFuentes.length) console.log(`... with the program's file (replayed):  longest ${ms(Math.max(...conFuentes))} (${conFuentes.map(ms).join(', ')})`);
    console.log(`search through the trace: ${ms(busqueda)} (hit at step ${hallado}; goal ${ms(4000 * gb)}: 4 s per 2 GB)`);
    console.log(`longest task while indexing:          ${ms(maxLarga(largasIndice))} (${largasIndice.length} tasks over 50 ms)`);
    console.log(`memory held beyond the file: renderer ${MB(retenida)} (goal ${MB(tam * 0.15)}); index arrays ${MB(indice)}; page heap ${MB(heap.usedSize)}`);
    console.log(`... a second after the index was built: ${MB(trasIndice)}; the most at any moment: ${MB(pico - base)} (while indexing, searching and counting)`);
    if (ev.reparto) console.log(`workers: ${ev.reparto.partes}, ranges read again ${ev.reparto.releidas}, read on by the one before ${ev.reparto.seguidas}`);
    if (args.includes('--comparar')) {
      const varias = await p.evaluate(() => window.visor.huella());
      await p.goto(PAGINA);
      await p.evaluate(() => (window.visor.V.partes = 1));
      await p.setInputFiles('#fichero', traza);
      await p.waitForFunction(() => window.visor.eventos().indexado, null, { timeout: 600000, polling: 100 });
      const una = await p.evaluate(() => window.visor.huella());
      const t1 = await p.evaluate(() => window.visor.eventos().indexado - window.visor.eventos().abrir);
      delete varias.reparto;
      delete una.reparto;
      const igual = JSON.stringify(varias) === JSON.stringify(una);
      console.log(`one worker: indexed in ${ms(t1)}; the same index: ${igual ? 'yes' : 'NO'} (${JSON.stringify(una)})`);
      if (!igual) process.exitCode = 1;
    }
  } finally {
    if (navegador) await navegador.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
