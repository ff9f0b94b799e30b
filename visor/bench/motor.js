// Measures the playground's engine against the native program, in Debian's chromium:
//   - the size of what the page loads for it (motor/ente.js, js/motor.js) and of the whole
//     of visor/ that a page loads (html, css, js): at most 1 MB;
//   - a traced run in the page (Motor.ejecutar, from the call to the Blobs of the result)
//     against the native program piped to wc -c, the same bytes: at most 2 times; also
//     shown against `ente > run.txt 2>&1`, the file the page's result stands for;
//   - a run for the results alone (traza: false) against `ente > /dev/null`: at most 3 times.
// Each figure is the median of the rounds; native and page runs alternate. The page keeps
// a worker ready for the next run (Motor.preparar), as the playground does.
// Usage: node visor/bench/motor.js [-r ROUNDS] [PROGRAM.fc ...]
//   (default: bench/bucle.fc bench/entes.fc bench/recursion.fc; ENTE names the native
//   program, default build/ente; CHROMIUM the browser, default /usr/bin/chromium;
//   MOTOR_PAGINA another page that loads an engine and a motor.js, to measure a trial build)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const VISOR = path.resolve(__dirname, '..');
const RAIZ = path.resolve(VISOR, '..');
const ENTE = path.resolve(process.env.ENTE || path.join(RAIZ, 'build', 'ente'));
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

let rondas = 5;
const programas = [];
for (let i = 2; i < process.argv.length; i++) {
  if (process.argv[i] === '-r') rondas = +process.argv[++i];
  else programas.push(path.resolve(process.argv[i]));
}
if (!programas.length) for (const p of ['bucle', 'entes', 'recursion']) programas.push(path.join(RAIZ, 'bench', p + '.fc'));

const mediana = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};
const kb = (n) => (n / 1024).toFixed(0) + ' KB';

function tamanos() {
  const motor = ['motor/ente.js', 'js/motor.js'].map((f) => fs.statSync(path.join(VISOR, f)).size);
  let pagina = 0;
  const contar = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      if (['node_modules', 'tests', 'bench', 'capturas'].includes(e.name)) continue;
      const r = path.join(d, e.name);
      if (e.isDirectory()) contar(r);
      else if (/\.(html|css|js)$/.test(e.name)) pagina += fs.statSync(r).size;
    }
  };
  contar(VISOR);
  const total = motor[0] + motor[1];
  console.log(`engine: motor/ente.js ${kb(motor[0])} + js/motor.js ${kb(motor[1])} = ${kb(total)}`);
  console.log(`visor/ as loaded (html, css, js with the engine): ${kb(pagina)}   target <= 1024 KB: ${pagina <= 1 << 20 ? 'met' : 'NOT MET'}`);
  return pagina <= 1 << 20;
}

// The native program in a folder holding only the program; milliseconds and bytes.
function nativo(carpeta, orden) {
  const t = process.hrtime.bigint();
  const r = spawnSync('sh', ['-c', orden], { cwd: carpeta, encoding: 'latin1' });
  const ms = Number(process.hrtime.bigint() - t) / 1e6;
  return { ms, bytes: +r.stdout.trim() };
}

(async () => {
  let bien = tamanos();
  const navegador = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ['--disable-gpu', '--no-first-run'] });
  const pagina = await navegador.newPage();
  await pagina.goto('file://' + path.resolve(process.env.MOTOR_PAGINA || path.join(VISOR, 'tests', 'motor.html')));
  if (!(await pagina.evaluate(() => Motor.disponible()))) throw new Error('visor/motor/ente.js is missing: web/construir.sh');
  await pagina.evaluate(() => Motor.preparar && Motor.preparar());
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'motor-bench-'));
  try {
    for (const programa of programas) {
      const carpeta = path.join(dir, path.basename(programa, '.fc'));
      fs.mkdirSync(carpeta);
      fs.copyFileSync(programa, path.join(carpeta, 'test.fc'));
      const fuente = Array.from(fs.readFileSync(programa));
      const t = { nt: [], nf: [], pt: [], nr: [], pr: [] };
      let bytesN = 0;
      let bytesP = 0;
      const enPagina = (traza) => pagina.evaluate(async ({ fuente, traza }) => {
        const r = await Motor.ejecutar({ ficheros: { 'test.fc': new Uint8Array(fuente) }, traza }).hecho;
        return { ms: r.ms, bytes: r.combinada.size, fallo: r.fallo };
      }, { fuente, traza });
      // The results-only rounds first: right after a traced run the browser is still freeing
      // the Blobs of its trace, which is no part of the next run's cost.
      for (let i = 0; i < rondas; i++) {
        t.nr.push(nativo(carpeta, `"${ENTE}" > /dev/null 2>&1; echo 0`).ms);
        t.pr.push((await enPagina(false)).ms);
      }
      for (let i = 0; i < rondas; i++) {
        const n = nativo(carpeta, `"${ENTE}" 2>&1 | wc -c`);
        t.nt.push(n.ms);
        bytesN = n.bytes;
        t.nf.push(nativo(carpeta, `"${ENTE}" > run.txt 2>&1; rm -f run.txt; echo 0`).ms);
        const p = await enPagina(true);
        if (p.fallo) throw new Error(programa + ': ' + p.fallo);
        t.pt.push(p.ms);
        bytesP = p.bytes;
      }
      const [nt, pt, nr, pr] = [mediana(t.nt), mediana(t.pt), mediana(t.nr), mediana(t.pr)];
      const traza = pt / nt;
      const valores = pr / nr;
      const mismo = bytesN === bytesP;
      bien = bien && traza <= 2 && valores <= 3 && mismo;
      console.log(`${path.basename(programa)}: ${(bytesN / 1e6).toFixed(0)} MB of trace${mismo ? '' : ` (page: ${bytesP} bytes, native ${bytesN}: DIFFERENT)`}`);
      console.log(`  traced:       native ${nt.toFixed(0)} ms, page ${pt.toFixed(0)} ms, ${traza.toFixed(2)}x   target <= 2x: ${traza <= 2 ? 'met' : 'NOT MET'}`);
      console.log(`                (native into a file: ${mediana(t.nf).toFixed(0)} ms, page ${(pt / mediana(t.nf)).toFixed(2)}x of it)`);
      console.log(`  results only: native ${nr.toFixed(0)} ms, page ${pr.toFixed(0)} ms, ${valores.toFixed(2)}x   target <= 3x: ${valores <= 3 ? 'met' : 'NOT MET'}`);
    }
  } finally {
    await navegador.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
  process.exitCode = bien ? 0 : 1;
})();
