// A deep run reads like a shallow one: rows keep their text with a bounded indentation and
// show their depth, the callers are a breadcrumb of links, each call shows its arguments, and
// a panel gives the parameters and locals of the interpreter of the step, by name, with the
// step that set each one.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const C = require('./comun.js');
const { abrir, esperarPaso, pulsar } = C;

before(() => C.iniciar('visor-profundidad-'));
after(() => C.terminar());

const HONDO = 9000;
const PROGRAMA = `baja $k {
  locales doble
  doble = k * 2
  si k > 0: = baja(k - 1)
}
main {
  baja(${HONDO})
}
`;

const numero = (s) => +s.replace(/\u202f/g, '');

async function variables(p) {
  return p.$$eval('#variables tr', (fs) =>
    Object.fromEntries(fs.map((f) => [f.children[0].textContent, { valor: f.children[1].textContent, paso: f.children[2].textContent }])),
  );
}

test('ten thousand calls deep: rows, breadcrumb, arguments, locals', async () => {
  const r = C.ejecutar('hondo', PROGRAMA);
  const p = await abrir(r.junto);
  const ultimo = await p.evaluate(() => window.visor.V.traza.numNodos - 1);
  assert.strictEqual(ultimo, HONDO + 1, 'main and its calls');
  // The step after "doble = k * 2" in the deepest interpreter.
  const s = await p.evaluate((n) => window.visor.V.traza.nodos.ini.a[n] + 4, ultimo);
  await p.fill('#numPaso', String(s + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, s + 1);
  await p.waitForFunction(() => document.querySelectorAll('#variables tr').length >= 3, null, { timeout: 10000 });
  // Rows: indented within bounds, their text in view, the depth on the call's row.
  await p.waitForFunction(() => /llamado con \(1\)/.test(document.getElementById('arbolFilas').textContent));
  const filas = await p.$$eval('#arbolFilas .fila', (fs) =>
    fs.map((f) => ({ texto: f.textContent, izq: parseFloat(f.style.paddingLeft), ancho: f.clientWidth })),
  );
  assert.ok(filas.length > 10);
  for (const f of filas) assert.ok(f.izq <= f.ancho / 2 && f.texto.trim().length > 5, 'row keeps its text: ' + JSON.stringify(f));
  const propia = filas.find((f) => new RegExp('^.' + (HONDO + 1).toLocaleString('en').replace(/,/g, '\u202f') + ' baja m\u00e9todo').test(f.texto));
  assert.ok(propia, 'the deepest call shows its depth: ' + filas.map((f) => f.texto).join(' | '));
  assert.match(propia.texto, /llamado con \(0\)/);
  assert.ok(filas.some((f) => /baja m\u00e9todo \d+, llamado con \(1\)/.test(f.texto)), 'its caller, with its argument');
  // The breadcrumb: the depth, and links to the callers.
  assert.match(await p.textContent('#migas'), new RegExp('profundidad ' + (HONDO + 1).toLocaleString('en').replace(/,/g, '\u202f')));
  assert.match(await p.textContent('#migas'), /^profundidad [\d\u202f]+: main\u203abaja\u203abaja\u203a\u2026/);
  // Parameters and locals by name, as of this step.
  let v = await variables(p);
  assert.strictEqual(v.k.valor, '0');
  assert.strictEqual(v.doble.valor, '0');
  // The link of doble goes to the step that set it, in this interpreter.
  await p.click('#variables tr:has(td:text-is("doble")) a');
  const puesto = numero(v.doble.paso.replace('paso ', ''));
  assert.strictEqual(await esperarPaso(p, puesto), puesto);
  assert.match(await p.textContent('#instruccion'), /ASIGNAR A LOCAL 1/);
  assert.match(await p.textContent('#cabPaso'), new RegExp('nivel ' + (HONDO + 1) + '$'));
  // The second link of the breadcrumb: main's call baja(9000), at the step where it calls.
  await p.locator('#migas a').nth(1).click();
  const llamada = await p.evaluate(() => window.visor.V.traza.nodos.ini.a[2] - 1);
  assert.strictEqual(await esperarPaso(p, llamada + 1), llamada + 1);
  assert.match(await p.textContent('#cabPaso'), /nivel 1$/);
  // Over the call: the locals are this interpreter's, not those of the calls below it.
  await p.keyboard.press('o');
  await p.waitForFunction((l) => +document.body.dataset.paso > l + 1, llamada);
  await p.waitForFunction(() => document.querySelectorAll('#variables tr').length >= 3, null, { timeout: 10000 });
  await p.waitForFunction((k) => document.querySelector('#variables').textContent.includes(String(k)), 2 * HONDO, { timeout: 10000 });
  v = await variables(p);
  assert.strictEqual(v.k.valor, String(HONDO));
  assert.strictEqual(v.doble.valor, String(2 * HONDO));
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  fs.rmSync(r.junto);
  fs.rmSync(r.solo);
});

test('a shallow run: each local by name, parameters from the call', async () => {
  const r = C.ejecutar('llano', 'suma $a $b {\n  locales t\n  t = a + b\n  = t\n}\nmain {\n  locales x\n  x = suma(2,3)\n  x\n}\n');
  const p = await abrir(r.junto);
  await pulsar(p, 'Home', 1);
  // The first step of suma: its parameters as the call passed them, its local not yet set.
  const ini = await p.evaluate(() => window.visor.V.traza.nodos.ini.a[1]);
  for (let k = 1; k <= ini; k++) await pulsar(p, 'j', k + 1);
  await p.waitForFunction(() => document.querySelectorAll('#variables tr').length >= 4);
  const v = await variables(p);
  assert.deepStrictEqual(Object.keys(v).sort(), ['a', 'b', 'resultado', 't']);
  assert.strictEqual(v.a.valor, '2');
  assert.strictEqual(v.b.valor, '3');
  assert.strictEqual(numero(v.a.paso.replace('paso ', '')), ini, 'set by the call');
  assert.match(v.t.valor, /valor inicial/);
  assert.match((await C.filas(p)).join('\n'), /suma m\u00e9todo \d+, llamado con \(2, 3\)/);
  await p.close();
});
