// The parameters and locals from the trace alone: only what the trace proves, the rest
// marked unknown, and a panel that says it is still reading after a jump.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const C = require('./comun.js');
const { abrir, primerPaso } = C;

before(() => C.iniciar('visor-estado-'));
after(() => C.terminar());

async function ir(p, paso) {
  await C.irAlPanel(p, paso);
  return p.$$eval('#variables tr', (fs) =>
    Object.fromEntries(fs.map((f) => [f.children[0].textContent, { valor: f.children[1].textContent, paso: f.children[2].textContent, como: f.dataset.como }])),
  );
}

test('the three cases the trace proves: a parent call, a list copied into a parameter, a result never assigned', async () => {
  const casos = {
    padre: 'tarifa [ precio $horas { = horas * 2 } ]\ntarifa_noche es tarifa [ precio $horas { horas = horas * 5; = ... + horas } ]\nmain {\n  tarifa_noche.precio 3\n}\n',
    copia: 'apunta $cesta { cesta.anadir 4; = cesta.num }\nmain {\n  locales c\n  c = <1, 2, 3>\n  apunta c\n}\n',
    resultado: 'f $x { = x }\nmain { locales a; a = f(1); a }\n',
  };
  for (const forma of C.FORMAS) {
    const r = {};
    for (const [k, f] of Object.entries(casos)) r[k] = C.ejecutar(k, f);
    // Inside the parent's precio, from its first step: horas is 15, as its first read pushes.
    let p = await abrir(r.padre[forma]);
    const padre = await p.evaluate(() => {
      const t = window.visor.V.traza;
      return t.nodos.ini.a[2] + 1;
    });
    for (const paso of [padre, padre + 1, padre + 3]) {
      const v = await ir(p, paso);
      assert.strictEqual(v.horas && v.horas.valor, '15', forma + ': horas in the parent at step ' + paso + ': ' + JSON.stringify(v));
    }
    const filas = (await C.filas(p)).join('\n');
    assert.doesNotMatch(filas, /llamado con \(\)/, forma);
    assert.match(filas, /llamada al padre/, forma);
    await p.close();
    // In apunta: the parameter is the callee's copy, lista 4, not the caller's lista 3.
    p = await abrir(r.copia[forma]);
    const apunta = await primerPaso(p, 'apunta');
    for (const paso of [apunta, apunta + 1, apunta + 5]) {
      const v = await ir(p, paso);
      assert.strictEqual(v.cesta && v.cesta.valor, 'lista 4', forma + ': cesta at step ' + paso + ': ' + JSON.stringify(v));
    }
    await p.close();
    // At main's last step: its result was never assigned, so it holds its initial value.
    p = await abrir(r.resultado[forma]);
    const ultimo = await p.evaluate(() => window.visor.V.traza.numPasos);
    const v = await ir(p, ultimo);
    assert.match(v.resultado.valor, /^booleano 0 \(falso\), el valor inicial$/, forma);
    assert.strictEqual(v.a.valor, '1', forma);
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

test('a local set far back: the panel says it is reading, then finds the value', async () => {
  // About 18 MB of main's own steps between j = 7 and the last statement.
  const r = C.ejecutar('lejos', 'main {\n  locales j, i\n  j = 7\n  i = 0\n  mientras i < 30000 {\n    i = i + 1\n  }\n  j\n}\n');
  const p = await abrir(r.solo);
  const t = await p.evaluate(() => {
    const t = window.visor.V.traza;
    return { pasos: t.numPasos, tam: t.file.size };
  });
  assert.ok(t.tam > 16 << 20, 'a trace of ' + t.tam + ' bytes');
  // The marker of the last statement, "j": j was last set some 18 MB before it.
  const marca = t.pasos - 3;
  await p.fill('#numPaso', String(marca));
  await p.press('#numPaso', 'Enter');
  // At once, before anything is read: the panel says the values are not yet this step's.
  assert.strictEqual(await p.getAttribute('#variables', 'data-estado'), 'leyendo');
  assert.match(await p.textContent('#variablesEstado'), /leyendo/);
  const v = await ir(p, marca);
  assert.strictEqual(v.j.valor, '7');
  assert.strictEqual(v.j.como, 'asigna');
  assert.strictEqual(await p.textContent('#variablesEstado'), '');
  // Its link goes to the assignment.
  await p.click('#variables tr:has(td:text-is("j")) a');
  await p.waitForFunction(() => /ASIGNAR A LOCAL 1/.test(document.getElementById('instruccion').textContent));
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  fs.rmSync(r.solo);
  fs.rmSync(r.junto);
});
