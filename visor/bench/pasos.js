// How long the statement, breakpoint and watch keys take on a big trace: a loop of about
// 300,000 calls (a trace of about 400 MB, cut there), opened in the viewer; from a step in the
// middle, each key is pressed a few times and timed from the key to its move settled on
// screen, and the index searches behind the statement keys are timed alone.
// Usage: node bench/pasos.js   (ENTE: the program; VISOR_NAVEGADOR=firefox)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const C = require('../tests/comun.js');

// Integers are 16-bit: the calls are made in two nested loops, 300 x 1000.
const PROGRAMA = 'f $x {\n  locales y\n  y = x * 2\n  = y\n}\nmain {\n  locales j, i, a\n  j = 0\n  mientras j < 300 {\n    j = j + 1\n    i = 0\n    mientras i < 1000 {\n      i = i + 1\n      a = f(i)\n    }\n  }\n}\n';

(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'visor-pasos-'));
  fs.writeFileSync(path.join(dir, 'test.fc'), PROGRAMA);
  execFileSync('sh', ['-c', `"${C.ENTE}" 2>/dev/null | head -c 400000000 > traza.txt; true`], { cwd: dir });
  const tam = fs.statSync(path.join(dir, 'traza.txt')).size;
  const b = await C.lanzar();
  const p = await b.newPage();
  await p.goto(C.PAGINA);
  const t0 = Date.now();
  await p.setInputFiles('#fichero', path.join(dir, 'traza.txt'));
  await p.waitForSelector('body[data-estado=listo]', { timeout: 600000 });
  await p.waitForFunction(() => window.visor.V.traza.terminado, null, { timeout: 600000 });
  const indexado = Date.now() - t0;
  const r = await p.evaluate(async (fuente) => {
    const V = window.visor.V;
    const P = window.pasos.Pasos;
    const medio = Math.floor(V.traza.numPasos / 2);
    const solo = {};
    for (const [k, f] of Object.entries({ s: P.sigCualquiera, S: P.antCualquiera, l: P.sigMismo, L: P.antMismo })) {
      const a = performance.now();
      let x = medio;
      for (let n = 0; n < 1000; n++) x = f(x === Infinity ? medio : x);
      solo[k] = (performance.now() - a) / 1000;
    }
    await window.visor.irA(medio);
    // A watch on main's j (local 1), set as a click on its name would.
    const fila = { dataset: { tabla: 'local', k: '1' }, querySelector: () => ({ textContent: 'j' }) };
    const teclas = {};
    for (const k of ['s', 'S', 'l', 'L', 'w', 'W']) {
      const q = { s: 'sentencia', S: 'sentenciaAtras', l: 'sentenciaMisma', L: 'sentenciaMismaAtras', w: 'cambio', W: 'cambioAtras' }[k];
      if (k === 'w') {
        // main's frame: the watch is on the frame of the step shown, so show one of main's.
        let s = medio;
        while (V.traza.nodoDe(s) !== 0) s--;
        await window.visor.irA(s);
        window.pasos.vigilar(fila);
      }
      const ts = [];
      for (let n = 0; n < 5; n++) {
        const a = performance.now();
        await window.pasos.moverPaso(q);
        ts.push(performance.now() - a);
      }
      teclas[k] = ts.map((x) => Math.round(x)).join(' ');
    }
    // A breakpoint on main's j = j + 1 (line 10), hit once every thousand calls.
    if (await window.ponerFuentes({ 'test.fc': Uint8Array.from(fuente, (c) => c.charCodeAt(0)) }, { propias: true })) {
      window.pasos.cambiarParada('test.fc', 10);
      for (const k of ['parada', 'paradaAtras']) {
        const ts = [];
        for (let n = 0; n < 5; n++) {
          const a = performance.now();
          await window.pasos.moverPaso(k);
          ts.push(performance.now() - a);
        }
        teclas[k === 'parada' ? 'c' : 'C'] = ts.map((x) => Math.round(x)).join(' ');
      }
    }
    return { pasos: V.traza.numPasos, solo, teclas };
  }, PROGRAMA);
  console.log(C.NAVEGADOR + ': ' + (tam / 1e6).toFixed(0) + ' MB, ' + r.pasos + ' steps, indexed in ' + indexado + ' ms');
  console.log('index searches alone (ms each): ' + Object.entries(r.solo).map(([k, v]) => k + ' ' + v.toFixed(3)).join(', '));
  console.log('key to settled screen, 5 presses each (ms): ' + Object.entries(r.teclas).map(([k, v]) => k + ': ' + v).join('; '));
  await b.close();
  fs.rmSync(dir, { recursive: true, force: true });
})();
