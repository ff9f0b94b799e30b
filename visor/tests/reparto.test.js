// Indexing with several workers, each over a range of the file: the page gets the very index
// one worker builds (steps, statements, interpreters, printed values, errors), on every
// program of the suite in both shapes, on programs that print lines shaped like the trace's,
// and on a trace big enough for the page to split it on its own.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const C = require('./comun.js');
const { FORMAS, abrir } = C;

const RAIZ = path.resolve(__dirname, '..', '..');

before(() => C.iniciar('visor-reparto-'));
after(() => C.terminar());

// The index of the file read with `partes` workers (null: as the page chooses); a small file
// is opened as a Blob, so that the page need not load again.
async function huella(p, fichero, partes) {
  if (fs.statSync(fichero).size > 1 << 20) {
    await p.goto(C.PAGINA);
    await p.evaluate((n) => {
      window.visor.V.partes = n;
    }, partes);
    await p.setInputFiles('#fichero', fichero);
    await p.waitForFunction(() => document.body.dataset.estado === 'listo', null, { timeout: 120000 });
    return p.evaluate(() => (window.visor.V.traza && window.visor.V.traza.terminado ? window.visor.huella() : null));
  }
  const bytes = fs.readFileSync(fichero).toString('base64');
  return p.evaluate(
    async ({ bytes, partes }) => {
      const b = atob(bytes);
      const a = new Uint8Array(b.length);
      for (let i = 0; i < b.length; i++) a[i] = b.charCodeAt(i);
      await abrirTraza(new Blob([a]), { partes });
      const t0 = Date.now();
      while (document.body.dataset.estado !== 'listo' && Date.now() - t0 < 20000) await new Promise((r) => setTimeout(r, 5));
      const t = window.visor.V.traza;
      return t && t.terminado ? window.visor.huella() : null;
    },
    { bytes, partes },
  );
}

test('every case, example and imitating program, both shapes: several workers give the index of one', async () => {
  const programas = [];
  for (const base of ['tests/cases', 'examples']) {
    for (const d of fs.readdirSync(path.join(RAIZ, base)).sort()) {
      // A case marked solo_descartado runs only with its trace discarded: the trace would be
      // gigabytes.
      if (fs.existsSync(path.join(RAIZ, base, d, 'solo_descartado'))) continue;
      if (fs.existsSync(path.join(RAIZ, base, d, 'test.fc'))) programas.push([base + '/' + d, () => C.ejecutarCarpeta(path.join(RAIZ, base, d), base.replace('/', '-') + '-' + d)]);
    }
  }
  for (const [nombre, fuente] of Object.entries(C.imitadores())) programas.push(['imita ' + nombre, () => C.ejecutar('imita-' + nombre, fuente)]);
  const p = await abrir(null);
  const pilas = [];
  p.on('pageerror', (e) => pilas.push(e.stack));
  const total = { partes: 0, releidas: 0, seguidas: 0 };
  for (const [nombre, correr] of programas) {
    const r = correr();
    for (const forma of FORMAS) {
      const una = await huella(p, r[forma], 1);
      if (!una) continue; // not a trace with a run
      // Cut into many ranges, so that range starts fall inside printed values, inside calls
      // whose result is printed, before and after the printing mode is known.
      for (const partes of [3, 17]) {
        const varias = await huella(p, r[forma], partes);
        const reparto = varias.reparto;
        delete varias.reparto;
        delete una.reparto;
        assert.deepStrictEqual(varias, una, `${nombre}/${forma} with ${partes} workers`);
        for (const k in total) total[k] += reparto[k];
      }
    }
    fs.rmSync(path.dirname(r.solo), { recursive: true, force: true });
  }
  // Both ways out were taken somewhere: a range read on by the worker before, and one read
  // again once what held at its start was known.
  assert.ok(total.seguidas > 0 && total.releidas > 0 && total.partes > 1000, JSON.stringify(total));
  assert.deepStrictEqual(p.fallos, [], pilas.join('\n'));
  await p.close();
});

test('a trace big enough to be split by the page: the index of one worker, the progress shown on the way', async () => {
  const d = path.join(C.carpeta(), 'grande');
  fs.mkdirSync(d);
  // A counting loop (about 73 MB of trace) with a recursion that prints at each turn.
  fs.writeFileSync(
    path.join(d, 'test.fc'),
    'eco $n { si n > 0 { eco n - 1 }\n  = n }\nmain {\n  locales j, i\n  j = 0\n  mientras j < 3 {\n    j = j + 1\n    i = 0\n    mientras i < 7000 {\n      i = i + 1\n      eco 2\n    }\n  }\n}\n',
  );
  execFileSync('sh', ['-c', `"${C.ENTE}" > junto.txt 2>&1`], { cwd: d });
  const fichero = path.join(d, 'junto.txt');
  assert.ok(fs.statSync(fichero).size > 64 << 20, 'big enough to be split');
  const p = await abrir(null);
  await p.evaluate(() => {
    window.visor.V.partes = 1;
  });
  await p.setInputFiles('#fichero', fichero);
  await p.waitForFunction(() => window.visor.V.traza && window.visor.V.traza.terminado, null, { timeout: 120000 });
  const una = await p.evaluate(() => window.visor.huella());
  await p.goto(C.PAGINA);
  await p.setInputFiles('#fichero', fichero);
  // While the workers read, the state line says how far they are.
  await p.waitForFunction(() => /indexando \d+ %/.test(document.getElementById('estado').textContent), null, { timeout: 20000, polling: 20 });
  await p.waitForFunction(() => window.visor.V.traza && window.visor.V.traza.terminado, null, { timeout: 120000 });
  const varias = await p.evaluate(() => window.visor.huella());
  assert.ok(varias.reparto.partes > 1, JSON.stringify(varias.reparto));
  delete varias.reparto;
  delete una.reparto;
  assert.deepStrictEqual(varias, una);
  assert.match(await p.textContent("#estado"), /^[^a-z]+ pasos, [^a-z]+ int\u00e9rpretes \(indexado en /);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  fs.rmSync(d, { recursive: true, force: true });
});
