// The panel from the trace alone never contradicts the machine: for every case and example,
// at every step of the small programs and 100 of the others, each parameter and local that
// the trace model (js/modelo.js, loaded under node as the page loads it) gives a value after
// the step has the type and number the engine's replay holds there; what it cannot prove it
// marks unknown, and that is never checked against anything.
// Usage: node repeticion_panel.js ENGINE FOLDER...   (each FOLDER: cases or examples)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const assert = require('node:assert');
const { carpeta, repetir, repartir } = require('./repeticion_comun.js');
const { cargar } = require('./modelo.js');

const [motor, ...grupos] = process.argv.slice(2);
const fabrica = require(path.resolve(motor));
const TODOS = 300;
const MUESTRAS = 100;
process.setMaxListeners(0);

// The type code of a type name as the trace prints it.
const CODIGOS = { entero: 0, booleano: 1, texto: 2, lista: 3, 'ref. ente': 4, metodo: 5, 'metodo implicito': 6, 'm\xe9todo interno': [7, 10] };

// The frame of step s after it: the one at the step's depth once the step has run while the
// next step runs in that frame or in a call it made; when the step ended the frame (its
// method's end, an error), the frame before the step, whose parameters and locals such a
// step does not change.
async function marcoTras(t, ficheros, s, nivel) {
  const n = t.nodoDe(s);
  let sigue = false;
  if (s + 1 < t.numPasos) for (let k = t.nodoDe(s + 1); k >= 0 && !sigue; k = t.nodos.padre.a[k]) sigue = k === n;
  const { estado } = await repetir(fabrica, ficheros, sigue ? s + 1 : s);
  return estado && estado.marcos[nivel];
}

async function probar(dir) {
  const traza = path.join(dir, 'expected.stdout');
  if (!fs.existsSync(path.join(dir, 'test.fc')) || !fs.existsSync(traza) || fs.existsSync(path.join(dir, 'solo_descartado'))) return [0, 0];
  if (!fs.readFileSync(traza).includes('           ******* INTERPRETE *******\n')) return [0, 0];
  const c = await cargar(traza);
  const t = c.V.traza;
  if (!t.numPasos) return [0, 0];
  const ficheros = carpeta(dir);
  const elegidos = [];
  if (t.numPasos <= TODOS) for (let s = 0; s < t.numPasos; s++) elegidos.push(s);
  else for (let k = 0; k < MUESTRAS; k++) elegidos.push(Math.round((k * (t.numPasos - 1)) / (MUESTRAS - 1)));
  let comparados = 0;
  for (const s of elegidos) {
    const n = t.nodoDe(s);
    const nivel = t.nodos.nivel.a[n];
    const metodo = t.nodos.metodo.a[n];
    const filas = await c.variablesDe(s, c.V.token);
    const f = await marcoTras(t, ficheros, s, nivel);
    const donde = path.basename(dir) + ', step ' + (s + 1);
    assert.ok(f && f.metodo === metodo, donde + ': the replay has no frame of method ' + metodo + ' at depth ' + nivel);
    for (const fila of filas) {
      if (fila.como === 'desconocido') continue;
      const propio = (fila.tabla === 'param' ? f.parametros : f.locales)[fila.k];
      const que = donde + ': ' + fila.nombre + ' shown as "' + fila.valor + '" (' + fila.como + '), the machine holds ' + JSON.stringify(propio);
      assert.ok(propio, que);
      const m = c.RX.dato.exec(fila.valor);
      assert.ok(m, que + ': not a value');
      const codigo = CODIGOS[m[3]];
      assert.ok(Array.isArray(codigo) ? codigo.includes(propio.valor.t) : codigo === propio.valor.t, que + ': type');
      assert.strictEqual(+m[4], propio.valor.v, que + ': value');
      comparados++;
    }
  }
  return [elegidos.length, comparados];
}

repartir(grupos, probar, (pasos, programas, valores) => 'the panel agrees with the replay on ' + valores + ' values at ' + pasos + ' steps of ' + programas + ' programs');
