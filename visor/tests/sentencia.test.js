// The tree and the statement pane show the same statement at every step, also where a loop
// jumps back to its test, whose code the listing puts under the loop's header.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const C = require('./comun.js');
const { leerTraza, abrir, esperarPaso, pulsar } = C;

before(() => C.iniciar('visor-sentencia-'));
after(() => C.terminar());

const PROGRAMA = `unir $palabras {
  locales texto
  texto = ""
  cada p en palabras {
    texto = texto + p
  }
  = texto
}
palabras <"uno", "dos">
main {
  unir(palabras)
  x = 0
  mientras x < 2 {
    x = x + 1
  }
}
x 0
`;

test('tree row and statement pane agree at every step of loops', async () => {
  const r = C.ejecutar('bucles', PROGRAMA);
  const tr = leerTraza(r.junto);
  const p = await abrir(r.junto);
  await pulsar(p, 'Home', 1);
  let conNota = 0;
  for (let k = 0; k < tr.pasos.length; k++) {
    if (k) assert.strictEqual(await pulsar(p, 'j', k + 1), k + 1);
    await p.waitForFunction(() => document.querySelector('#arbolFilas .fila.actual .sent') && !document.querySelector('#arbolFilas .pendiente'));
    const fila = await p.textContent('#arbolFilas .fila.actual .sent');
    const panel = await p.textContent('#sentencia');
    assert.strictEqual(panel, fila, 'step ' + (k + 1) + ': ' + tr.pasos[k].texto);
    assert.strictEqual(await p.textContent('#codigo .sentActual'), '-------------------- ' + fila, 'step ' + (k + 1));
    if (await p.isVisible('#notaSentencia')) conNota++;
  }
  assert.ok(conNota > 0, 'the steps of a loop test after a turn say whose code they run');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
