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
  // largo: some 15 MB, so that lines run across the edges of the slices the workers read.
  const programas = Object.assign({ llamadas: LLAMADAS, largo: LLAMADAS.replace('mientras i < 3 ', 'mientras i < 4000 ') }, C.imitadores());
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

test('under node, the values found far back: passing over the slices that name no missing slot finds what reading them all finds', async () => {
  // Several megabytes of main's own lines: stacks of 60 items (dumps across the slices'
  // edges), a local read now and then, a call now and then, one local set once at the start
  // and one never set.
  const lista = '<' + Array.from({ length: 60 }, (_, k) => k).join(', ') + '>';
  const r = C.ejecutar(
    'lejos-trozos',
    'f $x {\n  locales l\n  l = ' + lista + '\n  = x\n}\n' +
      'main {\n  locales j, i, a, b, nunca\n  j = 7\n  b = 0\n  i = 0\n  mientras i < 150 {\n    i = i + 1\n    a = ' + lista +
      '\n    si i % 37 = 0: b = j + f(i)\n  }\n  b = 0\n  j\n}\n',
  );
  const c = await M.cargar(r.solo);
  const t = c.V.traza;
  assert.ok(t.file.size > 4 << 20, 'a trace of several megabytes');
  const pasos = [];
  for (let s = 0; s < t.numPasos; s += Math.floor(t.numPasos / 25)) pasos.push(s);
  pasos.push(t.numPasos - 1, t.numPasos - 2);
  let lejos = 0;
  for (const s of pasos) {
    c.PASAR_TROZOS.si = true;
    const pasando = await c.variablesDe(s, c.V.token);
    c.PASAR_TROZOS.si = false;
    const todo = await c.variablesDe(s, c.V.token);
    const ver = (f) => f.map((x) => [x.nombre, x.como, x.valor, x.paso, x.nota]);
    assert.deepStrictEqual(ver(pasando), ver(todo), 'step ' + (s + 1));
    if (pasando.leidos > 2 << 20) lejos++;
  }
  c.PASAR_TROZOS.si = true;
  assert.ok(lejos >= 3, 'some steps read back several slices');
  // At the last step every local but nunca was set just before; nunca, which no instruction
  // of main writes, is its initial value without a search through main's megabytes.
  const ultimo = await c.variablesDe(t.numPasos - 1, c.V.token);
  const nunca = ultimo.find((x) => x.tabla === 'local' && x.k === 5); // unnamed: nothing in main names it
  assert.deepStrictEqual([nunca.como, nunca.valor], ['inicial', 'booleano 0 (falso)']);
  assert.ok(ultimo.leidos < 1 << 20, 'read back ' + ultimo.leidos + ' bytes');
});

test('under node, a slice with no missing slot in it: only its lines up to the first step are read', async () => {
  const r = C.ejecutar('corte', 'main { 1 }\n');
  const c = await M.cargar(r.solo);
  const b = (x) => Uint8Array.from(x, (ch) => ch.charCodeAt(0));
  const agujas = ['      Local 1 contiene ', '] LOCAL 1\n'];
  const cabeza = 'tado\n            entero 3\n[5] SUMAR \n';
  const casos = [
    ['the slot is assigned in it', cabeza + '      Local 1 contiene entero 4\n', '', -1],
    ['the slot is read in it', cabeza + '[6] LOCAL 1\n', '', -1],
    ['its assignment runs on into the slice after', cabeza + '      Local 1 conti', 'ene entero 4', -1],
    ['nothing of the slot: up to the first step', cabeza + '[6] ENTERO 2\n', '', cabeza.length],
    ['a statement line is the first step', 'x\n-------------------- a = 1\n[1] ENTERO 1\n', '', 'x\n-------------------- a = 1\n'.length],
    ['no step after its first line: read whole', 'tado\n            entero 3\n', '', -1],
    ['a slot of another number only', cabeza + '      Local 12 contiene entero 4\n[7] LOCAL 12\n', '', cabeza.length],
  ];
  for (const [que, texto, resto, esperado] of casos) assert.strictEqual(c.sinAgujas(b(texto), agujas, resto), esperado, que);
  assert.strictEqual(c.sinAgujas(b(cabeza), null, ''), -1, 'the method is not known: read whole');
});
