// A search lands on the step whose text holds the hit (a stack dump belongs to the step after
// it), and the hit is marked where it stands: in the stack, the instruction or a printed value.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const C = require('./comun.js');
const { leerTraza, abrir, esperarPaso, pulsar } = C;

before(() => C.iniciar('visor-busqueda-'));
after(() => C.terminar());

// The text is made at run time, so it first shows in a stack dump, then in an assignment,
// a dump again, and as a printed value.
const PROGRAMA = `main {
  locales a
  a = "agu" + "ja"
  a
}
`;

test('each hit on the step that holds it, marked in its pane', async () => {
  const r = C.ejecutar('busca', PROGRAMA);
  const tr = leerTraza(r.junto);
  const l = tr.lineas;
  // Where each hit stands, from the text: the line, and the step whose text holds it.
  const hits = [];
  l.forEach((x, i) => {
    if (!x.includes('aguja') || i < l.findIndex((y) => /INTERPRETE \*/.test(y))) return;
    let k = tr.pasos.findIndex((p) => p.linea > i);
    if (k < 0) k = tr.pasos.length;
    const enPila = /^ {12}\S/.test(x) && l.slice(i, tr.pasos[k] ? tr.pasos[k].linea : l.length).every((y) => /^ {12}\S/.test(y));
    hits.push({ paso: enPila ? k + 1 : k, donde: enPila ? '#pila' : /contiene/.test(x) ? '#efectos' : '#efectos .salida' });
  });
  assert.deepStrictEqual(hits.map((h) => h.donde), ['#pila', '#efectos', '#pila', '#efectos .salida']);
  const p = await abrir(r.junto);
  await pulsar(p, 'Home', 1);
  await p.fill('#busqueda', 'AGUJA');
  await p.press('#busqueda', 'Enter');
  await p.locator('#busqueda').blur();
  for (let i = 0; i < hits.length; i++) {
    if (i) await p.keyboard.press('n');
    assert.strictEqual(await esperarPaso(p, hits[i].paso), hits[i].paso, 'hit ' + (i + 1));
    await p.waitForSelector(hits[i].donde + ' mark', { timeout: 3000 });
    assert.strictEqual(await p.textContent(hits[i].donde + ' mark'), 'aguja', 'hit ' + (i + 1) + ' marked in ' + hits[i].donde);
    assert.strictEqual(await p.locator('#centro mark, #derecha pre mark').count() >= 1, true);
  }
  // Backwards from the last hit: the one before it, in the stack of its step.
  await p.keyboard.press('N');
  assert.strictEqual(await esperarPaso(p, hits[2].paso), hits[2].paso);
  await p.waitForSelector('#pila mark');
  // A hit on an instruction line is marked there.
  await pulsar(p, 'Home', 1);
  await p.fill('#busqueda', 'asignar a local');
  await p.press('#busqueda', 'Enter');
  await p.waitForSelector('#instruccion mark');
  assert.strictEqual(await p.textContent('#instruccion mark'), 'ASIGNAR A LOCAL');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  fs.rmSync(r.junto);
});
