// The page's trace model under node, with no browser (tests/modelo.js loads it): the index
// the page's workers build, and the moves over it, against what the trace text says.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const C = require('./comun.js');
const M = require('./modelo.js');

// Calls at several depths, a loop, a method value, a parent call through `...`.
const LLAMADAS = `tarifa [ precio $horas { = horas * 2 } ]
tarifa_noche es tarifa [ precio $horas { horas = horas * 5; = ... + horas } ]
doble $x { = x * 2 }
cuadruple $x { = doble(doble(x)) }
main {
  locales i, s
  i = 0
  s = 0
  mientras i < 3 {
    i = i + 1
    s = s + cuadruple(i)
  }
  tarifa_noche.precio 3
  s
}
`;

before(() => C.iniciar('visor-modelo-'));
after(() => C.terminar());

test('under node, with one worker and with three, the index has every step at its line, in its interpreter', async () => {
  const programas = Object.assign({ llamadas: LLAMADAS }, C.imitadores());
  for (const [nombre, fuente] of Object.entries(programas)) {
    const r = C.ejecutar(nombre, fuente);
    // Merged, the values that imitate trace lines are the page's to tell apart: the text's own
    // reading here cannot, so there the index of three workers is held to that of one.
    for (const forma of nombre === 'llamadas' ? C.FORMAS : ['solo']) {
      const tr = C.leerTraza(r[forma]);
      const inicio = tr.lineas.findIndex((x) => /^ {11}\*{7} INTERPRETE/.test(x));
      // Byte offset of each line of the file.
      const offs = [];
      let o = 0;
      for (const l of tr.lineas) {
        offs.push(o);
        o += Buffer.byteLength(l, 'latin1') + 1;
      }
      for (const partes of [1, 3]) {
        const c = await M.cargar(r[forma], partes);
        const t = c.V.traza;
        const que = `${nombre}, ${forma}, ${partes} worker(s)`;
        assert.ok(t.terminado && t.banner === offs[inicio], que + ': banner');
        assert.strictEqual(t.numPasos, tr.pasos.length, que + ': steps');
        assert.strictEqual(t.numNodos, tr.nodos, que + ': interpreters');
        for (let s = 0; s < t.numPasos; s++) {
          assert.strictEqual(t.offset(s), offs[tr.pasos[s].linea], `${que}: offset of step ${s + 1}`);
          assert.strictEqual(t.nodos.nivel.a[t.nodoDe(s)], tr.pasos[s].nivel, `${que}: depth of step ${s + 1}`);
          assert.strictEqual(t.esSentencia(s), /^-{20} /.test(tr.pasos[s].texto), `${que}: statement flag of step ${s + 1}`);
        }
      }
    }
    if (nombre === 'llamadas') continue;
    const indice = (c) => {
      const t = c.V.traza;
      const x = [t.numPasos, t.numNodos, t.impOff.n];
      for (let s = 0; s < t.numPasos; s++) x.push(t.offset(s), t.nodoDe(s), t.esSentencia(s));
      for (let k = 0; k < t.impOff.n; k++) x.push(t.impOff.a[k], t.impLargo.a[k]);
      return x;
    };
    assert.deepStrictEqual(indice(await M.cargar(r.junto, 3)), indice(await M.cargar(r.junto, 1)), nombre + ', merged');
  }
});

test('under node, the moves: over a call, out of it, to its end and back', async () => {
  const r = C.ejecutar('moves', LLAMADAS);
  const tr = C.leerTraza(r.junto);
  const c = await M.cargar(r.junto);
  const nivel = tr.pasos.map((x) => x.nivel);
  const ultimo = nivel.length - 1;
  const primeroDesde = (s, ok) => {
    for (let u = s + 1; u <= ultimo; u++) if (ok(nivel[u])) return u;
    return ultimo;
  };
  for (let s = 0; s <= ultimo; s++) {
    assert.strictEqual(c.pasoSobre(s, 1), primeroDesde(s, (n) => n <= nivel[s]), `o at step ${s + 1}`);
    // Out to the caller: the caller's next step; main has none, and stays.
    const fuera = nivel[s] === 0 ? s : primeroDesde(s, (n) => n < nivel[s]);
    assert.strictEqual(c.salir(s), fuera, `u at step ${s + 1}`);
    let atras = s - 1;
    while (atras > 0 && nivel[atras] > nivel[s]) atras--;
    assert.strictEqual(c.pasoSobre(s, -1), Math.max(0, atras), `O at step ${s + 1}`);
    // A call step goes to the called method's last own step; that one back to the call.
    if (s < ultimo && nivel[s + 1] > nivel[s]) {
      let fin = s + 1;
      for (let u = s + 1; u <= ultimo && nivel[u] > nivel[s]; u++) if (nivel[u] === nivel[s] + 1) fin = u;
      assert.strictEqual(c.llamadaVuelta(s), fin, `% at call step ${s + 1}`);
      assert.strictEqual(c.llamadaVuelta(fin), s, `% back at step ${fin + 1}`);
    }
  }
});
