// The viewer in a real browser: Debian's chromium driven by playwright-core. Each program
// below is run with ente (path in ENTE), its output saved in both shapes (standard output
// alone, and both streams merged), and the page, opened from its file:// address, is checked
// against what the trace text itself says.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const C = require('./comun.js');
const { FORMAS, ejecutar, leerTraza, abrir, cargar, paso, esperarPaso, pulsar, filas, plegarFila } = C;
// The screenshots of a loop and of an error go to VISOR_CAPTURAS when it is set (npm run
// capturas writes the ones in visor/capturas); otherwise to the temporary folder.
let CAPTURAS;

const PROGRAMAS = {
  cadena: `c $x { = x * 2 }
b $x { = c(x) + 1 }
a { = b(5) }
main {
  a
  'fin'
}
`,
  herencia: `base [
  nombre 'base'
  quien { = nombre }
]
hijo es base [
  nombre 'hijo'
  quien { = 'soy ' + ... }
]
main {
  hijo.quien
}
`,
  bucle: `main {
  locales i, s
  i = 0
  s = 0
  mientras i < 150 {
    i = i + 1
    s = s + i
  }
  s
}
`,
  // One statement that makes 150 calls.
  llamadas: `uno $x { = x + 1 }
main {
  locales l
  l = <${Array.from({ length: 150 }, (_, i) => 'uno(' + (i + 1) + ')').join(', ')}>
  l.num
}
`,
  // A text with a letter of Latin-1 and a byte that windows-1252 would read as an ellipsis.
  lista: `main {
  locales l
  '\u00f1u\u0085'
  l = <1, 'dos'>
  l.anadir 3
  l.num
}
`,
  error: `c { = zz }
b { nada = c }
a { b }
main {
  'antes'
  a
  'no se llega'
}
`,
  // The error is in an included file, on a line indented with a tab.
  compilacion: {
    'test.fc': 'a 1\nrequiere "otro.fc"\n',
    'otro.fc': 'main {\n\tlocales x\n\tx = 3 +* 2\n}\n',
  },
};

const salidas = {}; // name -> { solo, junto, err, fuente }
let dir;

before(async () => {
  dir = await C.iniciar();
  CAPTURAS = process.env.VISOR_CAPTURAS ? path.resolve(process.env.VISOR_CAPTURAS) : dir;
  for (const [n, f] of Object.entries(PROGRAMAS)) salidas[n] = ejecutar(n, f);
});

after(() => C.terminar());

test('every program, in both shapes: step count, root name, a chosen stack, no page error', async () => {
  for (const nombre of ['cadena', 'herencia', 'bucle', 'lista', 'error']) {
    for (const forma of FORMAS) {
      const fichero = salidas[nombre][forma];
      const tr = leerTraza(fichero);
      const p = await abrir(fichero);
      const que = nombre + '/' + forma;
      assert.strictEqual(await p.textContent('#totalPasos'), tr.pasos.length.toLocaleString('en').replace(/,/g, '\u202f'), que);
      assert.match((await filas(p))[0], /^.main m\u00e9todo \d+/, que);
      for (const k of [0, Math.floor(tr.pasos.length / 2), tr.pasos.length - 1]) {
        await p.fill('#numPaso', String(k + 1));
        await p.press('#numPaso', 'Enter');
        assert.strictEqual(await esperarPaso(p, k + 1), k + 1, que);
        assert.strictEqual(await p.textContent('#pila'), tr.pila(k), que + ' stack of step ' + (k + 1));
        assert.strictEqual(await p.textContent('#instruccion'), tr.pasos[k].texto, que);
      }
      assert.deepStrictEqual(p.fallos, [], que);
      await p.close();
    }
  }
});

test('the tree: interpreters named after their datum, nested in their statements, foldable', async () => {
  for (const forma of FORMAS) {
    const p = await abrir(salidas.cadena[forma]);
    // Going to the deepest step unfolds the chain main > a > b > c.
    const tr = leerTraza(salidas.cadena[forma]);
    const hondo = tr.pasos.findIndex((x) => x.nivel === 3);
    await p.fill('#numPaso', String(hondo + 1));
    await p.press('#numPaso', 'Enter');
    await esperarPaso(p, hondo + 1);
    const f = await filas(p);
    const nombres = f.map((x) => /^.(\S+) m\u00e9todo/.exec(x)).filter(Boolean).map((m) => m[1]);
    assert.deepStrictEqual(nombres, ['main', 'a', 'b', 'c'], forma);
    assert.ok(f.some((x) => x.includes('= c(x) + 1 }')), 'statement of b listed');
    assert.ok(f.some((x) => x.includes("'fin'")), 'second statement of main listed');
    const antes = f.length;
    await plegarFila(p, 'a m\u00e9todo');
    const plegado = await filas(p);
    assert.ok(plegado.length < antes && !plegado.some((x) => /^.b m\u00e9todo/.test(x)), 'folding a hides b');
    await plegarFila(p, 'a m\u00e9todo');
    assert.ok((await filas(p)).some((x) => /^.b m\u00e9todo/.test(x)), 'unfolding shows b again');
    await p.close();
  }
  // Inheritance: the parent's method runs inside the child's, each named by its entity.
  const p = await abrir(salidas.herencia.junto);
  await p.keyboard.press('End');
  await p.keyboard.press('Home');
  // Step 8 is the parent's first statement, inside the call of LLAMAR AL PADRE.
  for (let i = 0; i < 7; i++) await p.keyboard.press('j');
  await esperarPaso(p, 8);
  const f = await filas(p);
  const i = f.findIndex((x) => /^.hijo\.quien m\u00e9todo/.test(x));
  const j = f.findIndex((x) => /^.base\.quien m\u00e9todo/.test(x));
  assert.ok(i > 0 && j > i, 'base.quien nested below hijo.quien: ' + f.join(' | '));
  assert.match(await p.textContent('#cabPaso'), /base\.quien/);
  assert.strictEqual(await p.textContent('#codigo .actual'), '-------------------- = nombre }');
  await pulsar(p, 'k', 7);
  assert.match(await p.textContent('#codigo .actual'), /LLAMAR AL PADRE/);
  await p.close();
});

test('a loop of many turns is paged into groups of statements', async () => {
  const p = await abrir(salidas.bucle.junto);
  await p.keyboard.press('Home');
  await esperarPaso(p, 1);
  let f = await filas(p);
  assert.ok(f.some((x) => /^.sentencias 1\u2013100 /.test(x)), f.join(' | '));
  // The first group is open to show step 1; folded, only the groups are left.
  await p.locator('#arbolFilas .fila', { hasText: 'sentencias 1\u2013100' }).click();
  f = await filas(p);
  assert.ok(f.some((x) => /^.sentencias 101\u2013200 /.test(x)));
  assert.ok(f.length < 20, 'only the groups are listed');
  await p.locator('#arbolFilas .fila', { hasText: 'sentencias 101\u2013200' }).click();
  f = await filas(p);
  const turnos = f.filter((x) => x.includes('i = i + 1'));
  assert.ok(turnos.length >= 10 && f.filter((x) => x.includes('s = s + i')).length >= 10, 'the opened group lists its statements');
  const pasos = turnos.map((x) => +/paso ([\d\u202f]+)/.exec(x)[1].replace(/\u202f/g, ''));
  assert.deepStrictEqual(pasos, pasos.slice().sort((a, b) => a - b), 'in the order they ran: ' + pasos);
  // The middle of the loop, for the screenshot.
  await p.fill('#numPaso', '400');
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, 400);
  await filas(p);
  fs.mkdirSync(CAPTURAS, { recursive: true });
  await p.screenshot({ path: path.join(CAPTURAS, 'bucle.png') });
  await p.close();
});

test('the calls of one statement are paged too', async () => {
  const tr = leerTraza(salidas.llamadas.junto);
  const p = await abrir(salidas.llamadas.junto);
  // The first step of the 120th call of uno: its group of calls is opened to show it.
  const k = tr.pasos.filter((x) => x.nivel === 1)[120 * 6 - 6];
  const n = tr.pasos.indexOf(k) + 1;
  await p.fill('#numPaso', String(n));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, n);
  let f = await filas(p);
  assert.ok(f.some((x) => /^.llamadas 1\u2013100 /.test(x)) && f.some((x) => /^.llamadas 101\u2013150 /.test(x)), f.join(' | '));
  const g = f.findIndex((x) => /^.llamadas 101\u2013150 /.test(x));
  assert.match(f[g + 1], /^.uno m\u00e9todo/, 'the second group lists its calls');
  assert.ok(f.filter((x) => /^.uno m\u00e9todo/.test(x)).length > 20);
  assert.match(await p.textContent('#arbolFilas .fila.actual'), /= x \+ 1 \} paso/, 'the step shown in its row');
  await p.locator('#arbolFilas .fila', { hasText: 'llamadas 101\u2013150' }).click();
  f = await filas(p);
  assert.strictEqual(f.filter((x) => /^.uno m\u00e9todo/.test(x)).length, 0, 'folded');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('navigation keys against the trace text', async () => {
  for (const forma of FORMAS) {
    const tr = leerTraza(salidas.cadena[forma]);
    const P = tr.pasos;
    const p = await abrir(salidas.cadena[forma]);
    const llamada = P.findIndex((x, i) => i + 1 < P.length && P[i + 1].nivel > x.nivel); // main calls a
    const tras = P.findIndex((x, i) => i > llamada && x.nivel <= P[llamada].nivel);
    let finLlamado = tras - 1;
    while (P[finLlamado].nivel !== P[llamada].nivel + 1) finLlamado--;
    await pulsar(p, 'Home', 1);
    assert.strictEqual(await pulsar(p, 'j', 2), 2);
    assert.strictEqual(await pulsar(p, 'ArrowRight', 3), 3);
    assert.strictEqual(await pulsar(p, 'k', 2), 2);
    assert.strictEqual(await pulsar(p, 'ArrowLeft', 1), 1);
    await p.fill('#numPaso', String(llamada + 1));
    await p.press('#numPaso', 'Enter');
    await esperarPaso(p, llamada + 1);
    assert.strictEqual(await pulsar(p, 'o', tras + 1), tras + 1, 'step over the call');
    assert.strictEqual(await pulsar(p, 'O', llamada + 1), llamada + 1, 'step over backwards');
    assert.strictEqual(await pulsar(p, '%', finLlamado + 1), finLlamado + 1, 'call to its return');
    assert.match(await p.textContent('#instruccion'), /FIN/);
    assert.strictEqual(await pulsar(p, '%', llamada + 1), llamada + 1, 'and back');
    await pulsar(p, 'j', llamada + 2);
    assert.strictEqual(await pulsar(p, 'u', tras + 1), tras + 1, 'step out to the caller');
    await p.keyboard.press('g');
    await p.keyboard.type('5');
    await p.keyboard.press('Enter');
    assert.strictEqual(await esperarPaso(p, 5), 5, 'go to step 5');
    assert.strictEqual(await pulsar(p, 'End', P.length), P.length);
    // The mouse: the buttons of the bar, and a row of the tree.
    await p.click('button[data-accion=inicio]');
    assert.strictEqual(await esperarPaso(p, 1), 1);
    await p.click('button[data-accion=siguiente]');
    assert.strictEqual(await esperarPaso(p, 2), 2);
    await p.click('button[data-accion=anterior]');
    assert.strictEqual(await esperarPaso(p, 1), 1);
    await p.locator('#arbolFilas .fila', { hasText: "'fin'" }).click();
    const fin = P.findIndex((x) => x.texto === "-------------------- 'fin'") + 1;
    assert.strictEqual(await esperarPaso(p, fin), fin, 'a statement row goes to its step');
    // Search: every step line holding the text, in order, forwards and back.
    const q = 'LLAMAR, PARAMETROS: 1';
    const hits = P.map((x, i) => (x.texto.includes(q) ? i + 1 : 0)).filter(Boolean);
    assert.strictEqual(hits.length, 2);
    await pulsar(p, 'Home', 1);
    await p.fill('#busqueda', q.toLowerCase());
    await p.press('#busqueda', 'Enter');
    assert.strictEqual(await esperarPaso(p, hits[0]), hits[0], 'first hit');
    await p.locator('#busqueda').blur();
    assert.strictEqual(await pulsar(p, 'n', hits[1]), hits[1], 'next hit');
    // Past the last hit the search goes round to the first, and back round to the last.
    assert.strictEqual(await pulsar(p, 'n', hits[0]), hits[0], 'round to the first hit');
    assert.match(await p.textContent('#resBusqueda'), /desde el principio/);
    assert.strictEqual(await pulsar(p, 'N', hits[1]), hits[1], 'back round to the last hit');
    assert.strictEqual(await pulsar(p, 'N', hits[0]), hits[0], 'previous hit');
    assert.match(await p.innerHTML('#crudo'), /<mark>LLAMAR, PARAMETROS: 1<\/mark>/);
    // A text with a character outside Latin-1 is in no trace; the step stays.
    await p.fill('#busqueda', 'LLAMAR\u20ac');
    await p.evaluate(() => delete document.body.dataset.busqueda);
    await p.press('#busqueda', 'Enter');
    await p.waitForFunction(() => document.body.dataset.busqueda === 'nada');
    assert.strictEqual(await paso(p), hits[0]);
    await p.locator('#busqueda').blur();
    // The address keeps the step across a reload.
    await pulsar(p, 'j', hits[0] + 1);
    assert.strictEqual(new URL(p.url()).hash, '#paso=' + (hits[0] + 1));
    await p.reload();
    await cargar(p, salidas.cadena[forma]);
    assert.strictEqual(await esperarPaso(p, hits[0] + 1), hits[0] + 1, 'step kept after reload');
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

test('a shared link opens at its step', async () => {
  const p = await abrir(null, { hash: '#paso=9' });
  assert.match(await p.textContent('#aviso'), /paso 9/);
  await cargar(p, salidas.cadena.solo);
  assert.strictEqual(await esperarPaso(p, 9), 9);
  await p.close();
});

test('a list built with anadir shows its block; printed values stand where they happened', async () => {
  const tr = leerTraza(salidas.lista.junto);
  const k = tr.pasos.findIndex((x) => /LLAMAR E IMPRIMIR, PARAMETROS: 1/.test(x.texto));
  for (const forma of FORMAS) {
    const p = await abrir(salidas.lista[forma]);
    await p.fill('#numPaso', String(k + 1));
    await p.press('#numPaso', 'Enter');
    await esperarPaso(p, k + 1);
    const ef = await p.textContent('#efectos');
    assert.match(ef, /Lista \d+ contiene:\s+entero 1\s+texto \d+ "dos"\s+entero 3/, forma);
    // In the merged shape the value printed (3) is on the line after the list.
    if (forma === 'junto') assert.match(ef, /l\u00ednea impresa\s*3/);
    else assert.match(ef, /salida de error/);
    await p.close();
  }
});

test('a run-time error: the first error key, the error lines, a separate error file', async () => {
  const tr = leerTraza(salidas.error.junto);
  const errPaso = tr.errores[0].paso + 1;
  const trSolo = leerTraza(salidas.error.solo);
  // Merged: the error line stands after the failing step, once per level.
  let p = await abrir(salidas.error.junto);
  assert.match(await p.textContent('#aviso'), /se detuvo por un error/);
  assert.strictEqual(await pulsar(p, 'e', errPaso), errPaso);
  assert.match(await p.textContent('#efectos'), /\[Int\u00e9rprete\] ERROR: Dato desconocido/);
  assert.match(await p.textContent('#instruccion'), /IDENTIFICADOR zz/);
  const f = await filas(p);
  assert.ok(f.filter((x) => /\u2716/.test(x)).length === 4, 'four interpreters stopped: ' + f.join(' | '));
  fs.mkdirSync(CAPTURAS, { recursive: true });
  await p.screenshot({ path: path.join(CAPTURAS, 'error.png') });
  await p.close();
  // Standard output alone: the stop is seen at the last step; the second file gives the text.
  p = await abrir(salidas.error.solo);
  assert.strictEqual(trSolo.pasos.length, errPaso);
  assert.strictEqual(await pulsar(p, 'e', errPaso), errPaso);
  assert.match(await p.textContent('#notaPaso'), /se detuvo aqu\u00ed por un error/);
  await pulsar(p, 'Home', 1);
  await pulsar(p, 'j', 2);
  await p.setInputFiles('#ferrores', salidas.error.err);
  await p.waitForSelector('#errores:not([hidden])');
  assert.strictEqual(await paso(p), 2, 'opening the second file keeps the step');
  assert.match(await p.textContent('#errores'), /antes[\s\S]*ERROR: Dato desconocido[\s\S]*ERROR: Dato no asignable/);
  await pulsar(p, 'e', errPaso);
  await p.waitForFunction(() => /Dato desconocido/.test(document.getElementById('notaPaso').textContent));
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('a compile error is shown with its file, line and caret', async () => {
  for (const forma of FORMAS) {
    const p = await abrir(salidas.compilacion[forma]);
    await p.waitForSelector('#compilacion:not([hidden])');
    assert.strictEqual(await p.textContent('#compilacion .fichero'), 'otro.fc');
    assert.strictEqual(await p.textContent('#compilacion .linea'), '3');
    assert.strictEqual(await p.textContent('#compilacion .mensaje-error'), 'S\u00edmbolo extra\u00f1o');
    const fuente = await p.textContent('#compilacion .fuente');
    const [linea, marca] = fuente.split('\n');
    assert.strictEqual(linea, '\tx = 3 +* 2');
    assert.strictEqual(marca, '\t       ^', 'the caret under the star, after the same tab');
    assert.match(await p.textContent('#compilacion .incluido'), /test\.fc\D+2/);
    assert.strictEqual(await p.isHidden('#principal'), true, 'no run is shown');
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

test('files as users have them: cut short, cut mid-line, empty, not a trace', async () => {
  const completo = fs.readFileSync(salidas.bucle.junto);
  for (const [nombre, corte] of [
    ['mitad.txt', Math.floor(completo.length * 0.6)],
    ['enlinea.txt', completo.indexOf('\n', Math.floor(completo.length * 0.3)) + 5],
    ['cabeza.txt', completo.indexOf('NUEVO INTERPRETE') + 10],
  ]) {
    const f = path.join(dir, nombre);
    fs.writeFileSync(f, completo.subarray(0, corte));
    const tr = leerTraza(f);
    const p = await abrir(f);
    assert.match(await p.textContent('#aviso'), /se corta aqu\u00ed/, nombre);
    if (completo[corte - 1] !== 10) assert.match(await p.textContent('#aviso'), /cortada a medias/, nombre);
    if (tr.pasos.length) {
      assert.strictEqual(await pulsar(p, 'End', tr.pasos.length), tr.pasos.length, nombre);
      assert.match(await p.textContent('#notaPaso'), /se corta aqu\u00ed/);
    } else assert.match(await p.textContent('#portada'), /se corta antes/, nombre);
    assert.deepStrictEqual(p.fallos, [], nombre);
    await p.close();
  }
  // The tail of a run (tail -c): no listing, but its steps can still be walked.
  const cola = path.join(dir, 'cola.txt');
  fs.writeFileSync(cola, completo.subarray(completo.length - 20000));
  let p = await abrir(cola);
  assert.match(await p.textContent('#aviso'), /empieza a mitad de una ejecuci\u00f3n/);
  const pasosCola = leerTraza(cola).pasos;
  assert.strictEqual(await pulsar(p, 'End', pasosCola.length), pasosCola.length);
  assert.strictEqual(await p.textContent('#instruccion'), pasosCola[pasosCola.length - 1].texto);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  const vacio = path.join(dir, 'vacio.txt');
  fs.writeFileSync(vacio, '');
  p = await abrir(vacio);
  assert.match(await p.textContent('#portada'), /est\u00e1 vac\u00edo/);
  await p.close();
  p = await abrir(salidas.cadena.fuente);
  assert.match(await p.textContent('#portada'), /no parece una salida de ente/);
  assert.match(await p.textContent('#portada'), /c \$x/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('Latin-1 text reads right', async () => {
  let p = await abrir(salidas.error.junto);
  const tr = leerTraza(salidas.error.junto);
  const llamada = tr.pasos.findIndex((x, i) => i + 1 < tr.pasos.length && tr.pasos[i + 1].nivel > x.nivel);
  await p.fill('#numPaso', String(llamada + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, llamada + 1);
  assert.match(await p.textContent('#cabPaso'), /m\u00e9todo/);
  assert.match(await p.textContent('#crudo'), /NUEVO INTERPRETE, m\u00e9todo \d+/);
  await pulsar(p, 'e', tr.errores[0].paso + 1);
  assert.match(await p.textContent('#efectos'), /Int\u00e9rprete/);
  await p.close();
  // Bytes 0x80 to 0x9F are control characters in Latin-1, not windows-1252's punctuation.
  p = await abrir(salidas.lista.junto);
  await pulsar(p, 'Home', 1);
  assert.strictEqual(await p.textContent('#instruccion'), "-------------------- '\u00f1u\u0085'");
  await pulsar(p, 'j', 2);
  assert.strictEqual(await p.textContent('#instruccion'), '[1] TEXTO "\u00f1u\u0085"');
  assert.match(await p.textContent('#programa'), /Texto \d+: "\u00f1u\u0085"/);
  assert.match(await p.textContent('#codigo'), /A\u00d1ADIR A LISTA/);
  // Search ignores case in Latin-1 letters too.
  const tr2 = leerTraza(salidas.lista.junto);
  const anadir = tr2.pasos.findIndex((x) => /A\u00d1ADIR A LISTA/.test(x.texto)) + 1;
  await p.fill('#busqueda', 'a\u00f1adir a');
  await p.press('#busqueda', 'Enter');
  assert.strictEqual(await esperarPaso(p, anadir), anadir);
  await p.close();
});
