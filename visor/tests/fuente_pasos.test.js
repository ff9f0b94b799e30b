// Stepping by source statement, as a user meets it: the playground's editor marks the line
// of the statement that runs and a run-time error's line; keys move to the next and previous
// statement at any depth and at the same depth; a click on a line number sets a breakpoint,
// and keys go to its next and previous hit. The statement keys need only the trace; the
// lines and the breakpoints need the program's files (the page's engine, motor/ente.js).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');
const { abrir, esperarPaso } = C;

const MOTOR = path.resolve(__dirname, '..', 'motor', 'ente.js');
const SIN_MOTOR = fs.existsSync(MOTOR) ? false : 'missing the engine, visor/motor/ente.js (web/construir.sh)';

before(() => C.iniciar('visor-fuente-pasos-'));
after(() => C.terminar());

const LLAMADAS =
  'f $x {\n  locales y\n  y = x + 1\n  = y\n}\n' +
  'g $x { = f(x) + 1 }\n' +
  'main {\n  locales a, b\n  a = g(1)\n  b = a + 2\n  f b\n  a; " "; b\n}\n';

const BUCLE = 'main {\n  locales i\n  i = 1\n  mientras i <= 3 {\n    i; " "\n    i = i + 1\n  }\n}\n';

async function playground(p, fuente) {
  await p.goto(C.PAGINA + '?taller');
  await p.waitForSelector('body[data-motor]');
  await p.evaluate((f) => window.taller.editor.poner({ 'test.fc': f }, 'test.fc'), fuente);
  await p.click('#bEjecutar');
  await p.waitForSelector('body[data-fuentes=listas]', { timeout: 30000 });
}

// The line numbers the editor marks with a class.
const marcadas = (p, clase) => p.$$eval('.ed-numeros .' + clase, (xs) => xs.map((x) => +x.dataset.linea));

test('playground: the editor marks the running statement\'s line and a run-time error\'s', { skip: SIN_MOTOR }, async () => {
  const p = await abrir(null, { hash: '' });
  await playground(p, 'f $x {\n  locales y\n  y = x + 1\n  nadie + y\n}\nmain {\n  locales a\n  a = 1\n  f a\n}\n');
  // The run stopped in f at `nadie + y`: that line is marked as the error's, whatever step shows.
  await p.waitForSelector('body[data-linea-error="test.fc:4"]', { timeout: 20000 });
  assert.deepStrictEqual(await marcadas(p, 'ed-linea-fallo'), [4]);
  // Step by step from the start: the marked line follows the statement that runs.
  const fin = await p.evaluate(() => window.visor.V.traza.numPasos);
  const vistas = [];
  for (let s = 1; s <= fin; s++) {
    await p.evaluate((s) => window.visor.irA(s - 1), s);
    await esperarPaso(p, s);
    await p.waitForFunction((s) => document.body.dataset.paso === String(s) && document.body.dataset.lineaEnCurso !== undefined, s);
    const l = await marcadas(p, 'ed-linea-actual');
    const dicho = await p.evaluate(() => document.body.dataset.lineaEnCurso);
    assert.deepStrictEqual(l, dicho ? [+dicho.split(':')[1]] : [], 'step ' + s);
    if (l.length && vistas[vistas.length - 1] !== l[0]) vistas.push(l[0]);
  }
  assert.deepStrictEqual(vistas, [8, 9, 3, 4], 'the lines the run went through');
  assert.deepStrictEqual(await marcadas(p, 'ed-linea-fallo'), [4]);
  // An edit of the file takes the run's marks off (the lines may have moved).
  await p.click('.ed-area');
  await p.keyboard.type('x');
  assert.deepStrictEqual(await marcadas(p, 'ed-linea-actual'), []);
  assert.deepStrictEqual(await marcadas(p, 'ed-linea-fallo'), []);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

// What the index says of every step: its frame, and whether it is a statement marker.
const indice = (p) =>
  p.evaluate(() => {
    const t = window.visor.V.traza;
    const r = [];
    for (let s = 0; s < t.numPasos; s++) {
      const n = t.nodoDe(s);
      r.push({ n, nivel: t.nodos.nivel.a[n], marca: t.esSentencia(s), fin: t.cerrado(n) ? t.nodos.fin.a[n] : t.numPasos - 1 });
    }
    return r;
  });

// Presses a key until the step stays; answers the steps (from 0) it went through.
async function recorrer(p, tecla) {
  const vistos = [];
  for (let k = 0; k < 500; k++) {
    const [antes, movidas] = await p.evaluate(() => [document.body.dataset.paso, +document.body.dataset.movidas || 0]);
    await p.keyboard.press(tecla);
    await p.waitForFunction((m) => (+document.body.dataset.movidas || 0) > m, movidas, { timeout: 20000 });
    const ahora = await p.evaluate(() => document.body.dataset.paso);
    if (ahora === antes) break;
    vistos.push(+ahora - 1);
  }
  return vistos;
}

test('keys for the next and previous statement, at any depth and at the same depth, and in the help', async () => {
  const r = C.ejecutar('teclas', LLAMADAS);
  for (const forma of C.FORMAS) {
    const p = await abrir(r[forma]);
    const I = await indice(p);
    // At any depth: every start of a statement run, a marker or a step whose frame is not
    // the previous step's (a call's first step, the caller going on after the call).
    const tramos = [];
    for (let s = 1; s < I.length; s++) if (I[s].marca || I[s].n !== I[s - 1].n) tramos.push(s);
    await esperarPaso(p, 1);
    assert.deepStrictEqual(await recorrer(p, 's'), tramos, forma + ': s');
    assert.deepStrictEqual(await recorrer(p, 'S'), tramos.slice(0, -1).reverse().concat([0]), forma + ': S');
    // At the same depth: the next marker of the same frame, past the frame's end its caller.
    const sigMismo = (s) => {
      for (let u = s + 1; u <= I[s].fin; u++) if (I[u].n === I[s].n && I[u].marca) return u;
      return I[s].fin + 1 < I.length ? I[s].fin + 1 : null;
    };
    const esperados = [];
    for (let s = 0; sigMismo(s) != null; s = sigMismo(s)) esperados.push(sigMismo(s));
    assert.ok(esperados.every((s) => I[s].nivel === 0), 'main only: ' + esperados);
    assert.deepStrictEqual(await recorrer(p, 'l'), esperados, forma + ': l');
    // Back at the same depth, main's statements in reverse, never inside a call.
    const atras = await recorrer(p, 'L');
    assert.deepStrictEqual(atras, esperados.slice(0, -1).reverse().concat([0]), forma + ': L');
    // Inside g, l goes over the call of f to g's end, then out to main.
    const enG = I.findIndex((x) => x.nivel === 1);
    await p.evaluate((s) => window.visor.irA(s), enG);
    await esperarPaso(p, enG + 1);
    await p.keyboard.press('l');
    const trasG = (await esperarPaso(p, I[enG].fin + 2)) - 1;
    assert.strictEqual(I[trasG].nivel, 0, forma + ': l past g\'s last statement goes to main');
    // The help names the keys.
    await p.keyboard.press('?');
    const ayuda = await p.textContent('#ayuda');
    assert.match(ayuda, /s S\s*sentencia siguiente y anterior/);
    assert.match(ayuda, /l L\s*sentencia siguiente y anterior del mismo m\u00e9todo/);
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

// The steps of the trace that are the markers of a statement with that text.
const marcasDe = (fichero, texto) =>
  C.leerTraza(fichero)
    .pasos.map((x, k) => (x.texto === '-------------------- ' + texto ? k : -1))
    .filter((k) => k >= 0);

test('the viewer\'s source pane holds the whole file, the running line marked and in view', { skip: SIN_MOTOR }, async () => {
  const comentarios = Array.from({ length: 30 }, (_, k) => '# line ' + (k + 1) + ' of a long comment\n').join('');
  const fuente = comentarios + 'f $x {\n  = x + 1\n}\nmain {\n  locales a\n  a = f(1)\n  a = f(2)\n}\n';
  const lineas = fuente.split('\n').length - 1;
  const r = C.ejecutar('fuente-entera', fuente);
  const enF = marcasDe(r.solo, '= x + 1');
  assert.strictEqual(enF.length, 2);
  const p = await abrir(r.solo);
  await p.setInputFiles('#ffuentes', r.fuente);
  await p.waitForSelector('body[data-fuentes=listas]', { timeout: 20000 });
  for (const [s, linea] of [[enF[1], 32], [0, 36], [enF[0], 32]]) {
    await p.evaluate((s) => window.visor.irA(s), s);
    await esperarPaso(p, s + 1);
    await p.waitForSelector('#fuente[data-linea="test.fc:' + linea + '"]');
    const v = await p.evaluate(() => {
      const caja = document.getElementById('fuente');
      const a = caja.querySelector('.actual');
      const rc = caja.getBoundingClientRect();
      const ra = a.getBoundingClientRect();
      return { filas: caja.querySelectorAll('.pos').length, actual: a.querySelector('.pos').textContent, dentro: ra.top >= rc.top && ra.bottom <= rc.bottom, marcadas: caja.querySelectorAll('.actual').length };
    });
    assert.deepStrictEqual(v, { filas: lineas, actual: String(linea), dentro: true, marcadas: 1 }, 'step ' + (s + 1));
  }
  // A line far from the running one is there to set a breakpoint on.
  await p.click('#fuente .pos:text-is("1")');
  await p.waitForSelector('body[data-paradas="test.fc:1"]');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('breakpoints: a click on a line number in the viewer\'s source pane and in the editor; next and previous hit', { skip: SIN_MOTOR }, async () => {
  const r = C.ejecutar('paradas', BUCLE);
  const golpes = marcasDe(r.solo, 'i = i + 1');
  assert.strictEqual(golpes.length, 3);
  const p = await abrir(r.solo);
  // Without the files the key says what it needs.
  await p.keyboard.press('c');
  assert.match(await p.textContent('#aviso'), /ficheros del programa/);
  await p.setInputFiles('#ffuentes', r.fuente);
  await p.waitForSelector('body[data-fuentes=listas]', { timeout: 20000 });
  await p.waitForSelector('#fuente[data-linea]');
  await p.click('#fuente .pos:text-is("6")');
  await p.waitForSelector('body[data-paradas="test.fc:6"]');
  assert.strictEqual(await p.getAttribute('#fuente .pos:text-is("6")', 'class'), 'pos parada');
  const ida = await recorrer(p, 'c');
  assert.deepStrictEqual(ida, golpes, 'c');
  assert.match(await p.textContent('#aviso'), /Ninguna parada despu\u00e9s/);
  assert.strictEqual(await p.evaluate(() => document.body.dataset.lineaEnCurso), 'test.fc:6');
  // Back from the end: every hit, latest first.
  await p.keyboard.press('End');
  const fin = await p.evaluate(() => window.visor.V.traza.numPasos);
  await esperarPaso(p, fin);
  assert.deepStrictEqual(await recorrer(p, 'C'), golpes.slice().reverse(), 'C');
  // A second click takes it off.
  await p.click('#fuente .pos:text-is("6")');
  await p.waitForSelector('body[data-paradas=""]');
  await p.keyboard.press('c');
  assert.match(await p.textContent('#aviso'), /No hay paradas/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();

  // The playground: the editor's line number sets it.
  const q = await abrir(null, { hash: '' });
  await playground(q, BUCLE);
  await q.click('.ed-numeros [data-linea="5"]');
  assert.deepStrictEqual(await marcadas(q, 'ed-parada'), [5]);
  await q.evaluate(() => window.visor.irA(0));
  await esperarPaso(q, 1);
  // Line 5 holds two statements, `i` and `" "`: both are hits.
  const impresos = marcasDe(r.solo, 'i').concat(marcasDe(r.solo, '" "')).sort((x, y) => x - y);
  assert.strictEqual(impresos.length, 6);
  assert.deepStrictEqual(await recorrer(q, 'c'), impresos, 'playground c');
  assert.deepStrictEqual(await recorrer(q, 'C'), impresos.slice(0, -1).reverse(), 'playground C');
  assert.deepStrictEqual(q.fallos, []);
  await q.close();
});

test('a watch on a local: w and W go to the next and previous step where its value changes, in its own frame', async () => {
  const fuente = 'f $x {\n  locales y\n  y = x + 1\n  y = y\n  g y\n  y = y * 2\n  = y\n}\ng $y { locales z; z = 1; y = 9 }\nmain {\n  locales a\n  a = f(3)\n  a = f(5)\n}\n';
  const r = C.ejecutar('vigia', fuente);
  // From the trace's text: the steps of f's first frame that assign its local 1, and the value.
  const T = C.leerTraza(r.solo);
  const primeraF = T.pasos.findIndex((x) => x.nivel === 1);
  const asigna = [];
  for (let k = primeraF; k < T.pasos.length && T.pasos[k].nivel >= 1; k++) {
    if (T.pasos[k].nivel === 1 && /ASIGNAR A LOCAL 1$/.test(T.pasos[k].texto)) asigna.push([k, T.lineas[T.pasos[k].linea + 1].replace(/^ +Local 1 contiene +/, '')]);
  }
  assert.deepStrictEqual(asigna.map((x) => x[1]), ['entero 4', 'entero 4', 'entero 8']);
  const cambios = [asigna[0][0], asigna[2][0]];
  for (const forma of C.FORMAS) {
    const p = await abrir(r[forma]);
    // Without a watch the key says how to set one.
    await p.keyboard.press('w');
    assert.match(await p.textContent('#aviso'), /pulse el nombre/);
    await p.evaluate((s) => window.visor.irA(s), primeraF);
    await esperarPaso(p, primeraF + 1);
    await p.waitForSelector('#variables[data-estado=listo]');
    await p.click('#variables tr[data-tabla=local][data-k="1"] td.nombre');
    await p.waitForSelector('body[data-vigia="local:1:y"]');
    assert.deepStrictEqual(await recorrer(p, 'w'), cambios, forma + ': w, the same value written again is no change, nor g\'s own y');
    assert.match(await p.textContent('#aviso'), /y no cambia despu\u00e9s/);
    assert.deepStrictEqual(await recorrer(p, 'W'), [cambios[0]], forma + ': W');
    assert.match(await p.textContent('#aviso'), /y no cambia antes/);
    await p.keyboard.press('?');
    assert.match(await p.textContent('#ayuda'), /w W\s*paso siguiente y anterior en que cambia/);
    // In English too (the page's language switch), and back to Spanish for the other tests.
    await p.click('#bIdioma');
    assert.match(await p.textContent('#ayuda'), /s S\s*next and previous statement, into calls/);
    assert.match(await p.textContent('#ayuda'), /w W\s*next and previous step where the watched parameter or local changes/);
    await p.keyboard.press('W');
    await p.waitForFunction(() => /y does not change before this step/.test(document.getElementById('aviso').textContent));
    await p.click('#bIdioma');
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

test('a watch on a member, from the replay\'s entity: w and W go to the steps that write it another value, however it is written', { skip: SIN_MOTOR }, async () => {
  const casos = [
    {
      nombre: 'miembro',
      fuente: 'p [ n 1 ]\nq [ n 2 ]\nmain {\n  p.n = 5\n  q.n = 6\n  p.n = 5\n  p.n = 7\n}\n',
      ente: 'p',
      miembro: 'n',
      // p.n = 5 and p.n = 7; not q's, nor p's 5 written again.
      cambios: (por) => {
        const dato = por(/ASIGNAR A DATO n$/);
        assert.strictEqual(dato.length, 4);
        return [dato[0], dato[3]];
      },
    },
    {
      // inc and nada run on cuenta (called right after the member read), so "saldo = ..." in
      // them writes its member: ASIGNAR A saldo, which says nothing of the entity in the trace.
      nombre: 'miembro-propio',
      fuente: 'cuenta [ saldo 0\n  inc { saldo = saldo + 1 }\n  nada { saldo = saldo }\n]\notra [ saldo 0 ]\nmain {\n  cuenta.inc\n  cuenta.nada\n  otra.saldo = 3\n  cuenta.saldo = 5\n  cuenta.inc\n}\n',
      ente: 'cuenta',
      miembro: 'saldo',
      // 0 to 1 (inc), 1 to 5 (main), 5 to 6 (inc); nada writes 1 again, otra is another entity.
      cambios: (por) => {
        const nombre = por(/ASIGNAR A saldo$/);
        const dato = por(/ASIGNAR A DATO saldo$/);
        assert.strictEqual(nombre.length, 3, 'inc, nada and inc write it by name');
        assert.strictEqual(dato.length, 2, 'main writes otra and cuenta');
        return [nombre[0], dato[1], nombre[2]];
      },
    },
  ];
  for (const caso of casos) {
    const r = C.ejecutar(caso.nombre, caso.fuente);
    const T = C.leerTraza(r.solo);
    const cambios = caso.cambios((re) => T.pasos.map((x, k) => (re.test(x.texto) ? k : -1)).filter((k) => k >= 0));
    const p = await abrir(r.solo);
    await p.setInputFiles('#ffuentes', r.fuente);
    await p.waitForSelector('body[data-fuentes=listas]', { timeout: 20000 });
    await p.evaluate(() => window.visor.irA(0));
    await esperarPaso(p, 1);
    await p.waitForSelector('#variables[data-estado=listo]', { timeout: 20000 });
    // The entity, in the live objects: opened, and its member clicked.
    await p.click('#objetos tr[data-modulo]:has(td.nombre:text-is("' + caso.ente + '")) summary');
    await p.click('#objetos details[open] table.dentro td.nombre:text-is("' + caso.miembro + '")');
    assert.match(await p.evaluate(() => document.body.dataset.vigia), new RegExp('^ente \\d+:' + caso.miembro + '$'));
    assert.deepStrictEqual(await recorrer(p, 'w'), cambios, caso.nombre + ': w');
    assert.match(await p.textContent('#aviso'), new RegExp(caso.miembro + ' no cambia despu\u00e9s'));
    assert.deepStrictEqual(await recorrer(p, 'W'), cambios.slice(0, -1).reverse(), caso.nombre + ': W');
    assert.match(await p.textContent('#aviso'), new RegExp(caso.miembro + ' no cambia antes'));
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});
