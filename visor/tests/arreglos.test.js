// What users and learners found in the viewer, each tried as they tried it: the layout at
// small and large windows, the tree's rows and panes, the way back after a jump, `u` in main,
// the search field, and the run's last line in standard output alone.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const C = require('./comun.js');
const { esperarPaso, pulsar } = C;

before(() => C.iniciar('visor-arreglos-'));
after(() => C.terminar());

// A long method: its instructions run far below the top of its code.
const LARGO = `cuenta $a $b $c {
  locales t
${Array.from({ length: 40 }, (_, i) => `  t = a + b * ${i} + c`).join('\n')}
  = t
}
main {
  locales x
  x = cuenta(100,200,300)
  x
}
`;

async function abrirEn(fichero, ancho, alto) {
  const p = await C.abrir(null);
  await p.setViewportSize({ width: ancho, height: alto });
  await C.cargar(p, fichero);
  return p;
}

async function ir(p, paso) {
  await p.fill('#numPaso', String(paso));
  await p.press('#numPaso', 'Enter');
  return esperarPaso(p, paso);
}

// Is the whole box of the selector inside the viewport and inside each scrolling pane it is in?
const alaVista = (p, sel) =>
  p.evaluate((sel) => {
    const e = document.querySelector(sel);
    const r = e.getBoundingClientRect();
    if (r.top < 0 || r.bottom > innerHeight || r.height === 0) return false;
    for (let a = e.parentElement; a; a = a.parentElement) {
      const st = getComputedStyle(a);
      if (!/auto|scroll/.test(st.overflowY)) continue;
      const q = a.getBoundingClientRect();
      if (r.top < q.top - 1 || r.bottom > q.bottom + 1) return false;
    }
    return true;
  }, sel);

test('at 1024x700 and 1400x900: one row per bar, the running instruction in view', async () => {
  const r = C.ejecutar('largo', LARGO);
  for (const [ancho, alto] of [
    [1024, 700],
    [1400, 900],
  ]) {
    const p = await abrirEn(r.junto, ancho, alto);
    const alturas = await p.evaluate(() => ['header', '#barra'].map((s) => document.querySelector(s).getBoundingClientRect().height));
    for (const h of alturas) assert.ok(h < 44, `${ancho}x${alto}: a bar ${h}px high`);
    // A late statement of cuenta, and its last instruction.
    const t = await p.evaluate(() => {
      const t = window.visor.V.traza;
      return { ini: t.nodos.ini.a[1], fin: t.nodos.fin.a[1] };
    });
    for (const s of [t.fin - 6, t.fin - 1]) {
      await ir(p, s + 1);
      await p.waitForSelector('#codigo .actual');
      assert.ok(await alaVista(p, '#codigo .actual'), `${ancho}x${alto}: the instruction of step ${s + 1} is in view`);
    }
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

test('tree rows keep their whole text, and the panes take the width the user drags them to', async () => {
  const r = C.ejecutar('filas', LARGO);
  const p = await abrirEn(r.junto, 1024, 700);
  await ir(p, 20);
  await C.filas(p);
  const filas = await p.$$eval('#arbolFilas .fila', (fs) => fs.map((f) => ({ texto: f.textContent, dentro: f.scrollWidth <= f.offsetWidth + 1, ancho: f.offsetWidth })));
  const llamada = filas.find((f) => /cuenta m\u00e9todo/.test(f.texto));
  assert.ok(llamada && /llamado con \(100, 200, 300\), \d+ pasos/.test(llamada.texto), JSON.stringify(filas));
  for (const f of filas) assert.ok(f.dentro, 'nothing of the row is hidden: ' + f.texto);
  // The pane scrolls to the end of its longest row.
  const caja = await p.evaluate(() => ({ scroll: document.getElementById('arbol').scrollWidth }));
  assert.ok(caja.scroll >= Math.max(...filas.map((f) => f.ancho)) - 1);
  // Dragging the edge of the tree pane makes it wider; the right pane's too.
  for (const id of ['arbol', 'derecha']) {
    const antes = await p.evaluate((id) => document.getElementById(id).getBoundingClientRect().toJSON(), id);
    const dx = id === 'arbol' ? 150 : 120;
    const borde = await p.evaluate((id) => document.querySelector('.separador[data-panel=' + id + ']').getBoundingClientRect().toJSON(), id);
    const x = borde.left + borde.width / 2;
    await p.mouse.move(x, borde.top + 100);
    await p.mouse.down();
    await p.mouse.move(id === 'arbol' ? x + dx : x - dx, borde.top + 100, { steps: 5 });
    await p.mouse.up();
    const ahora = await p.evaluate((id) => document.getElementById(id).getBoundingClientRect().width, id);
    assert.ok(Math.abs(ahora - antes.width - dx) < 20, `${id}: ${antes.width} -> ${ahora}, dragged ${dx}`);
  }
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('b goes back after each jump, in turn; u in main stays, and says why', async () => {
  const r = C.ejecutar('volver', LARGO);
  const p = await C.abrir(r.junto);
  await pulsar(p, 'Home', 1);
  await pulsar(p, 'j', 2);
  await ir(p, 30);
  await pulsar(p, 'End', await p.evaluate(() => window.visor.V.traza.numPasos));
  await pulsar(p, 'j', await C.paso(p)); // the last step stays the last
  assert.strictEqual(await pulsar(p, 'b', 30), 30, 'back from the end to 30');
  assert.strictEqual(await pulsar(p, 'Backspace', 2), 2, 'and from 30 to where g was pressed');
  // In main, u has nowhere to go: the step stays and the page says so.
  assert.strictEqual(await pulsar(p, 'u', 2), 2);
  assert.match(await p.textContent('#aviso'), /main, que no tiene llamador/);
  // The help names the key.
  await p.keyboard.press('?');
  assert.match(await p.textContent('#ayuda'), /volver al paso de antes del \u00faltimo salto/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('search: Escape keeps the query for n, the hits are counted, a search goes round, regular expressions, nothing left of an old one', async () => {
  const r = C.ejecutar('busca', LARGO);
  const tr = C.leerTraza(r.junto);
  const p = await C.abrir(r.junto);
  await pulsar(p, 'Home', 1);
  const buscar = async (q, rx) => {
    await p.evaluate(() => delete document.body.dataset.busqueda);
    await p.setChecked('#busquedaRx', !!rx);
    await p.keyboard.press('/');
    await p.fill('#busqueda', q);
    await p.keyboard.press('Enter');
    await p.waitForFunction(() => document.body.dataset.busqueda, null, { timeout: 10000 });
    return p.evaluate(() => document.body.dataset.busqueda);
  };
  const conTexto = (re) => tr.pasos.map((x, i) => (re.test(x.texto) ? i + 1 : 0)).filter(Boolean);
  const pasos = conTexto(/^-{20} t = a \+ b \* 3 \+ c$/);
  assert.strictEqual(pasos.length, 1);
  assert.strictEqual(+(await buscar('t = a + b * 3 + c')), pasos[0]);
  // Escape leaves the field with its query: n goes on from there, and round to the first hit.
  await p.keyboard.press('Escape');
  assert.strictEqual(await p.inputValue('#busqueda'), 't = a + b * 3 + c');
  await p.evaluate(() => delete document.body.dataset.busqueda);
  await p.keyboard.press('n');
  await p.waitForFunction(() => document.body.dataset.busqueda);
  assert.match(await p.textContent('#resBusqueda'), /desde el principio/);
  assert.strictEqual(await esperarPaso(p, pasos[0]), pasos[0]);
  // The count of the hits in the whole trace.
  await p.waitForFunction(() => /veces|vez/.test(document.getElementById('cuentaBusqueda').textContent));
  const cuenta = (texto) => texto.split('t = a + b * 3 + c').length - 1;
  const total = cuenta(tr.lineas.slice(tr.lineas.findIndex((x) => /^ {11}\*{7} INTERPRETE/.test(x))).join('\n'));
  assert.match(await p.textContent('#cuentaBusqueda'), new RegExp('\u00b7 ' + total + ' (vez|veces) en la traza'));
  // A regular expression: the statement marker of "t = a + b * 1N + c" for any N.
  const conRx = conTexto(/^-{20} t = a \+ b \* 1\d \+ c$/);
  assert.strictEqual(+(await buscar('^-+ t = a \\+ b \\* 1\\d \\+ c$', true)), conRx[0]);
  await p.keyboard.press('Escape');
  await p.evaluate(() => delete document.body.dataset.busqueda);
  await p.keyboard.press('n');
  await p.waitForFunction(() => document.body.dataset.busqueda);
  assert.strictEqual(await esperarPaso(p, conRx[1]), conRx[1]);
  await p.waitForSelector('#instruccion mark');
  assert.match(await p.textContent('#instruccion mark'), /^-+ t = a \+ b \* 11 \+ c$/);
  await p.waitForFunction(() => /10 veces/.test(document.getElementById('cuentaBusqueda').textContent));
  // Nothing matches at all: said so, not "no more".
  assert.strictEqual(await buscar('no est\u00e1 en la traza'), 'nada');
  assert.strictEqual(await p.textContent('#resBusqueda'), 'sin resultados');
  // A query that cannot be in the trace takes the old mark and label away.
  await buscar('t = a + b * 3 + c');
  assert.strictEqual(await buscar('\u20ac'), 'nada');
  await p.waitForFunction(() => !document.querySelector('#instruccion mark, #derecha mark'), null, { timeout: 5000 });
  await buscar('t = a + b * 3 + c');
  // Another trace: no label of this one's search stays.
  await C.cargar(p, C.ejecutar('otra', 'main {\n  1\n}\n').junto);
  assert.strictEqual(await p.textContent('#resBusqueda'), '');
  assert.strictEqual(await p.textContent('#cuentaBusqueda'), '');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('standard output alone: the failing step and the last step do not print the run\'s last, empty line', async () => {
  const r = C.ejecutar('falla', 'main {\n  "hola"\n  zz\n}\n');
  const bien = C.ejecutar('bien', 'main {\n  "hola"\n}\n');
  for (const fichero of [r.solo, r.junto, bien.solo, bien.junto]) {
    const p = await C.abrir(fichero);
    await pulsar(p, 'End', await p.evaluate(() => window.visor.V.traza.numPasos));
    const efectos = await p.textContent('#efectos');
    assert.doesNotMatch(efectos, /valor impreso fue a la salida de error|l\u00ednea impresa/, fichero + ': ' + efectos);
    // Alone, the error's line went to standard error, and the run's last line stays after the step.
    if (fichero === r.solo) assert.match(efectos, /fin de la ejecuci\u00f3n/, fichero);
    await p.close();
  }
});
