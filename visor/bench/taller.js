// Measures the playground in headless chromium and prints the figures:
//   - the bytes the page loads (index.html and every script and style it names, the engine
//     file included): the target is at most 1 MB;
//   - from pressing Run to the viewer's first screen for a program whose trace is about
//     30 MB: the target is at most 1 s; the run's own time and the native program's time for
//     the same program are printed beside it, and so are both for the run without the trace.
//
//   node bench/taller.js [--ente PATH] [--vueltas 18800] [--veces 5]
//
// Needs the engine (js/motor.js and motor/ente.js, made by web/construir.sh).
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
const VISOR = path.resolve(__dirname, '..');
const ENTE = path.resolve(opcion('ente', process.env.ENTE || path.join(VISOR, '..', 'build', 'ente')));
const CHROMIUM = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const VUELTAS = +opcion('vueltas', '18800');
const VECES = +opcion('veces', '5');

// Sums, printing a blank every turn and the sum every 50th: a trace with many values in it
// for the console to place.
const programa = `main {
  locales i, s
  i = 0
  s = 0
  mientras i < ${VUELTAS} {
    i = i + 1
    s = s + i % 7
    si i % 50 = 0: s; " "
  }
}
`;

// Everything index.html loads from its own folder: scripts and style sheets.
function tamanoPagina() {
  const html = fs.readFileSync(path.join(VISOR, 'index.html'), 'utf8');
  const ficheros = ['index.html'];
  for (const m of html.matchAll(/<(?:script[^>]*\ssrc|link[^>]*\shref)="([^"]+)"/g)) ficheros.push(m[1]);
  const partes = ficheros.map((f) => {
    const p = path.join(VISOR, f);
    return { f, bytes: fs.existsSync(p) ? fs.statSync(p).size : null };
  });
  return { partes, total: partes.reduce((s, x) => s + (x.bytes || 0), 0) };
}

const mediana = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function nativo(dir, traza) {
  const ms = [];
  for (let k = 0; k < VECES; k++) {
    const t0 = process.hrtime.bigint();
    execFileSync('sh', ['-c', traza ? `"${ENTE}" > run.txt 2>&1` : `"${ENTE}" > /dev/null 2> err.txt`], { cwd: dir });
    ms.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const bytes = traza ? fs.statSync(path.join(dir, 'run.txt')).size : 0;
  fs.rmSync(path.join(dir, 'run.txt'), { force: true });
  return { ms: mediana(ms), bytes };
}

async function main() {
  const t = tamanoPagina();
  console.log('page and engine: ' + (t.total / 1024).toFixed(0) + ' KB (target: at most 1024 KB)');
  for (const x of t.partes) console.log('  ' + x.f.padEnd(22) + (x.bytes == null ? 'MISSING' : (x.bytes / 1024).toFixed(1) + ' KB'));
  if (!fs.existsSync(path.join(VISOR, 'js', 'motor.js')) || !fs.existsSync(path.join(VISOR, 'motor', 'ente.js'))) {
    console.log('no engine: build it with web/construir.sh');
    process.exit(1);
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'taller-medir-'));
  fs.writeFileSync(path.join(dir, 'test.fc'), programa);
  const natTraza = nativo(dir, true);
  const natValores = nativo(dir, false);
  const navegador = await chromium.launchPersistentContext(path.join(dir, 'perfil'), {
    executablePath: CHROMIUM,
    headless: true,
    viewport: { width: 1440, height: 900 },
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const p = await navegador.newPage();
    await p.goto('file://' + path.join(VISOR, 'index.html') + '?taller');
    await p.waitForSelector('body[data-motor=listo]');
    await p.evaluate((f) => window.taller.editor.poner({ 'test.fc': f }, 'test.fc'), programa);
    const medir = async (traza) => {
      await p.evaluate((t) => {
        document.getElementById('conTraza').checked = t;
        delete document.body.dataset.ejecucion;
      }, traza);
      await p.click('#bEjecutar');
      await p.waitForFunction(() => document.body.dataset.ejecucion && document.body.dataset.ejecucion !== 'corriendo', null, { timeout: 120000 });
      if (traza) await p.waitForFunction(() => window.visor.eventos().primeraPantalla, null, { timeout: 60000 });
      await p.waitForFunction(() => document.body.dataset.consola === 'lista', null, { timeout: 120000 });
      return p.evaluate(() => {
        const e = window.taller.eventos();
        const v = window.visor.eventos();
        const r = window.taller.T.ultima.r;
        return { pantalla: v.primeraPantalla ? v.primeraPantalla - e.ejecutar : null, consola: e.consola - e.ejecutar, hecho: e.hecho - e.ejecutar, abrir: v.abrir - e.ejecutar, motor: r.ms, bytes: r.combinada.size, fin: document.body.dataset.ejecucion };
      });
    };
    const conTraza = [];
    const sinTraza = [];
    for (let k = 0; k < VECES; k++) conTraza.push(await medir(true));
    for (let k = 0; k < VECES; k++) sinTraza.push(await medir(false));
    const m = (xs, c) => mediana(xs.map((x) => x[c]));
    console.log(`trace of ${(conTraza[0].bytes / 1048576).toFixed(1)} MB (native: ${(natTraza.bytes / 1048576).toFixed(1)} MB), medians of ${VECES} runs:`);
    console.log(`  Run to the first screen: ${m(conTraza, 'pantalla').toFixed(0)} ms (target: at most 1000 ms)`);
    console.log(`    of which: the run's result in hand ${m(conTraza, 'hecho').toFixed(0)} ms, the viewer starts reading at ${m(conTraza, 'abrir').toFixed(0)} ms`);
    console.log(`  Run to the console's values placed at their steps: ${m(conTraza, 'consola').toFixed(0)} ms`);
    console.log(`  traced run in the page:  ${m(conTraza, 'motor').toFixed(0)} ms, native into a file ${natTraza.ms.toFixed(0)} ms (x${(m(conTraza, 'motor') / natTraza.ms).toFixed(2)})`);
    console.log(`  values alone in the page: ${m(sinTraza, 'motor').toFixed(0)} ms, native ${natValores.ms.toFixed(0)} ms (x${(m(sinTraza, 'motor') / natValores.ms).toFixed(2)})`);
    if (conTraza.some((x) => x.fin !== 'terminada')) console.log('  (a run did not end normally: ' + conTraza.map((x) => x.fin).join(', ') + ')');
  } finally {
    await navegador.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
