// How long the page takes to replay a run to a step deep in it: the program of
// about 75 million steps below, replayed in the page's engine (js/repeticion.js) to step
// 60,000,000, in a real browser, a few times (the first includes making the worker's engine).
// Usage: node bench/repeticion.js   (VISOR_NAVEGADOR=firefox for Firefox)
'use strict';
const path = require('node:path');
const C = require('../tests/comun.js');

const PROGRAMA = 'main {\n  locales i, j\n  i = 0\n  mientras i < 250 {\n    i = i + 1\n    j = 0\n    mientras j < 30000 {\n      j = j + 1\n    }\n  }\n}\n';

(async () => {
  const b = await C.lanzar();
  const p = await b.newPage();
  await p.goto('file://' + path.resolve(__dirname, '..', 'index.html'));
  const ms = await p.evaluate(async (fuente) => {
    const ficheros = { 'test.fc': Uint8Array.from(fuente, (c) => c.charCodeAt(0)) };
    const r = [];
    for (let k = 0; k < 4; k++) {
      const t0 = performance.now();
      const x = await Repeticion.repetir(ficheros, 60000000);
      r.push({ ms: Math.round(performance.now() - t0), j: x.estado.marcos[0].locales[2].valor.v, i: x.estado.marcos[0].locales[1].valor.v });
    }
    return r;
  }, PROGRAMA);
  console.log(C.NAVEGADOR + ': replay to step 60,000,000 of a 75-million-step run: ' + ms.map((x) => x.ms + ' ms').join(', ') + ' (i, j there: ' + ms[0].i + ', ' + ms[0].j + ')');
  await b.close();
})();
