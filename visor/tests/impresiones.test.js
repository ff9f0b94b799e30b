// Printed values in a merged file: whatever a program prints, the merged file gives the same
// steps, numbers and stacks as standard output alone, and each value is shown, whole, at the
// step that printed it.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');
const { FORMAS, leerTraza, abrir, cargar, esperarPaso, filas, imitadores } = C;

const RAIZ = path.resolve(__dirname, '..', '..');

let dir;
before(async () => {
  dir = await C.iniciar('visor-impresiones-');
});
after(() => C.terminar());

async function irA(p, k) {
  await p.fill('#numPaso', String(k + 1));
  await p.press('#numPaso', 'Enter');
  return esperarPaso(p, k + 1);
}

// The values the page shows as printed at step k (its own and those on return of its call).
async function valoresEn(p) {
  return p.$$eval('#efectos .efecto.salida pre, #vueltaCaja:not([hidden]) .efecto.salida pre', (ps) =>
    ps.map((x) => (x.querySelector('i') ? '' : x.textContent)),
  );
}

test('every case and example: the merged file has the steps and stacks of standard output alone', async () => {
  const carpetas = [];
  for (const base of ['tests/cases', 'examples']) {
    if (process.env.SOLO_CASO && base !== 'tests/cases') continue;
    for (const d of fs.readdirSync(path.join(RAIZ, base)).sort()) {
      if (process.env.SOLO_CASO && d !== process.env.SOLO_CASO) continue;
      // A case marked solo_descartado runs only with its trace discarded: the trace would be
      // gigabytes.
      const c = path.join(RAIZ, base, d);
      if (fs.existsSync(path.join(c, 'test.fc')) && !fs.existsSync(path.join(c, 'solo_descartado'))) carpetas.push(c);
    }
  }
  assert.ok(carpetas.length > 50 || process.env.SOLO_CASO);
  const p = await abrir(null);
  let vistos = 0;
  const hechos = []; // deleted at the end: the page may still be reading the last one
  for (const origen of carpetas) {
    const nombre = path.basename(path.dirname(origen)) + '-' + path.basename(origen);
    const r = C.ejecutarCarpeta(origen, nombre);
    const tr = leerTraza(r.solo);
    if (!tr.pasos.length) continue; // compile errors and runs without main: no steps to compare
    vistos++;
    // The steps right after each printed value, where a misread value would show first.
    const muestra = new Set([0, Math.floor(tr.pasos.length / 2), tr.pasos.length - 1]);
    tr.pasos.forEach((x, i) => {
      if (/LLAMAR E IMPRIMIR/.test(x.texto) && muestra.size < 12 && i + 1 < tr.pasos.length) muestra.add(i + 1);
    });
    for (const forma of FORMAS) {
      const que = nombre + '/' + forma;
      await p.goto(C.PAGINA);
      await cargar(p, r[forma]);
      assert.strictEqual(await p.evaluate(() => (window.visor.V.traza ? window.visor.V.traza.numPasos : -1)), tr.pasos.length, que + ': step count');
      for (const k of muestra) {
        assert.strictEqual(await irA(p, k), k + 1, que);
        assert.strictEqual(await p.textContent('#instruccion'), tr.pasos[k].texto, que + ' step ' + (k + 1));
        assert.strictEqual(await p.textContent('#pila'), tr.pila(k), que + ' stack of step ' + (k + 1));
      }
    }
    hechos.push(path.dirname(r.solo));
  }
  assert.ok(vistos > 40 || process.env.SOLO_CASO, vistos + ' programs with steps');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  for (const d of hechos) fs.rmSync(d, { recursive: true, force: true });
});

test('values shaped like trace lines: same steps, no made-up rows, each value whole at its step', async () => {
  for (const [nombre, fuente] of Object.entries(imitadores())) {
    const r = C.ejecutar('imita-' + nombre, fuente);
    const tr = leerTraza(r.solo);
    assert.ok(tr.pasos.length > 5, nombre + ' runs');
    const p = await abrir(r.junto);
    assert.strictEqual(await p.evaluate(() => (window.visor.V.traza ? window.visor.V.traza.numPasos : -1)), tr.pasos.length, nombre + ': step count');
    assert.strictEqual(await p.evaluate(() => window.visor.V.traza.numNodos), tr.nodos, nombre + ': interpreters');
    // What standard error holds, less its error lines, is what the printing steps show.
    let err = fs.readFileSync(r.err).toString('latin1');
    if (nombre === 'error') err = err.replace(/\[Int\u00e9rprete\] ERROR: [^\n]*\n/g, '');
    let vistos = '';
    for (let k = 0; k < tr.pasos.length; k++) {
      if (!/LLAMAR E IMPRIMIR/.test(tr.pasos[k].texto)) continue;
      await irA(p, k);
      assert.strictEqual(await p.textContent('#instruccion'), tr.pasos[k].texto, nombre + ' step ' + (k + 1));
      assert.strictEqual(await p.textContent('#pila'), tr.pila(k), nombre + ' stack of step ' + (k + 1));
      const v = await valoresEn(p);
      assert.ok(v.length <= 1, nombre + ' step ' + (k + 1) + ' shows one value: ' + JSON.stringify(v));
      vistos += v.join('');
    }
    assert.strictEqual(vistos, err, nombre + ': the values shown');
    await p.keyboard.press('End');
    const f = await filas(p);
    assert.ok(!f.some((x) => /^.x = 1 paso/.test(x)), nombre + ': no statement row made of a value');
    assert.deepStrictEqual(p.fallos, [], nombre);
    await p.close();
  }
});
