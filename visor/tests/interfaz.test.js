// What another page relies on: a global abrirTraza(blob, { errores, nombre }) that opens any
// Blob, with or without a name, and the standard error saved apart.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const C = require('./comun.js');
const { leerTraza, abrir } = C;

before(() => C.iniciar('visor-interfaz-'));
after(() => C.terminar());

test('abrirTraza opens Blobs without a name, with standard error apart', async () => {
  const r = C.ejecutar('blob', 'c { = zz }\nmain {\n  "hola"\n  c\n}\n');
  const tr = leerTraza(r.solo);
  const datos = { traza: [...fs.readFileSync(r.solo)], errores: [...fs.readFileSync(r.err)], junto: [...fs.readFileSync(r.junto)] };
  const p = await abrir(null);
  await p.evaluate((d) => {
    const traza = new Blob([new Uint8Array(d.traza)], { type: 'text/plain' });
    return window.abrirTraza(traza, { errores: new Blob([new Uint8Array(d.errores)]), nombre: 'programa' });
  }, datos);
  await p.waitForSelector('body[data-estado=listo]');
  assert.strictEqual(await p.textContent('#nombreTraza'), 'programa');
  assert.strictEqual(await p.evaluate(() => window.visor.V.traza.numPasos), tr.pasos.length);
  await p.waitForSelector('#errores:not([hidden])');
  assert.match(await p.textContent('#errores'), /hola[\s\S]*ERROR: Dato desconocido/);
  await p.waitForFunction(() => /Dato desconocido/.test(document.getElementById('aviso').textContent));
  // A merged Blob, no name, no options.
  await p.evaluate((d) => window.abrirTraza(new Blob([new Uint8Array(d.junto)])), datos);
  await p.waitForFunction((n) => window.visor.V.traza && window.visor.V.traza.terminado && window.visor.V.traza.numPasos === n, tr.pasos.length);
  assert.strictEqual(await p.textContent('#nombreTraza'), 'traza');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

// Firefox puts back what the boxes held before a reload, unless told not to; the page sets its
// boxes itself, so after a reload each shows what the page set, as in chromium.
test('a reload shows each box as the page sets it, not as it was left', async () => {
  const p = await abrir(null, { hash: '?taller' });
  await p.waitForSelector('#conTraza');
  const inicial = () =>
    p.evaluate(() => {
      const $ = (x) => document.getElementById(x);
      return { busqueda: $('busqueda').value, regular: $('busquedaRx').checked, traza: $('conTraza').checked, limite: $('limite').value };
    });
  const antes = await inicial();
  await p.fill('#busqueda', 'LLAMAR');
  await p.check('#busquedaRx');
  await p.uncheck('#conTraza');
  await p.fill('#limite', '7');
  await p.reload();
  await p.waitForSelector('#conTraza');
  assert.deepStrictEqual(await inicial(), antes);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
