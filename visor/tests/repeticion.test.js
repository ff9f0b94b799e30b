// The exact state by replay, as a user meets it: in the viewer opened from disk once the
// program's files are added (the panel says when they are not the trace's), and in the
// playground always; the parameters and locals then hold the machine's own values, lists
// with their elements, entities with their members and texts with their content, and the
// pane of live objects shows them all. Skipped without the page's engine, motor/ente.js.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');
const { abrir, primerPaso } = C;

const MOTOR = path.resolve(__dirname, '..', 'motor', 'ente.js');
const SALTAR = fs.existsSync(MOTOR) ? false : 'missing the engine, visor/motor/ente.js (web/construir.sh)';

before(() => !SALTAR && C.iniciar('visor-repeticion-'));
after(() => C.terminar());

async function ir(p, paso) {
  await C.irAlPanel(p, paso);
  return p.$$eval('#variables > table > tbody > tr', (fs) => Object.fromEntries(fs.map((f) => [f.children[0].textContent, { valor: f.children[1].textContent, como: f.dataset.como }])));
}

const PROGRAMA =
  'perro [ nombre "rex"; patas 4; ladra { = "guau" } ]\n' +
  'apunta $cesta { locales t; t = "hola"; cesta.anadir 4; = cesta.num }\n' +
  'main {\n  locales c, p\n  c = <1, 2, 3>\n  p = perro\n  apunta c\n}\n';

test('viewer from disk: the added files are checked against the listing, then the panel is the replay\'s', { skip: SALTAR }, async () => {
  const r = C.ejecutar('viewer', PROGRAMA);
  const otro = C.ejecutar('otro', PROGRAMA.replace('patas 4', 'patas 5'));
  for (const forma of C.FORMAS) {
    const p = await abrir(r[forma]);
    // Without the files: the panel is the trace's, and the live objects are not known.
    assert.match(await p.textContent('#objetos'), /a\u00f1ada los ficheros/);
    // Files that compile to another listing are refused, and the panel stays the trace's.
    await p.setInputFiles('#ffuentes', otro.fuente);
    await p.waitForSelector('body[data-fuentes=distintas]', { timeout: 20000 });
    assert.match(await p.textContent('#aviso'), /no son los de esta traza/);
    const apunta = await primerPaso(p, 'apunta');
    let v = await ir(p, apunta + 6);
    assert.notStrictEqual(v.cesta && v.cesta.como, 'repeticion', forma);
    // The program's own file: the state comes from the replay.
    await p.setInputFiles('#ffuentes', r.fuente);
    await p.waitForSelector('body[data-fuentes=listas]', { timeout: 20000 });
    // Right after a jump the panel says it is replaying, not the previous step's values.
    // (Read in the same task as the jump: a fast replay may be done by a later round trip.)
    const dicho = await p.evaluate((n) => {
      window.visor.irA(n);
      return [document.getElementById('variables').dataset.estado, document.getElementById('variablesEstado').textContent];
    }, apunta + 1);
    assert.strictEqual(dicho[0], 'repitiendo');
    assert.match(dicho[1], /repitiendo/);
    // In apunta after cesta.anadir 4: the callee's copy, lista 4, holds four elements; t
    // holds "hola"; the trace alone shows neither the elements nor the text.
    const fin = await p.evaluate(() => window.visor.V.traza.numPasos);
    let tras = apunta;
    for (; tras < fin; tras++) {
      v = await ir(p, tras);
      if (/\(4\)/.test((v.cesta && v.cesta.valor) || '')) break;
    }
    assert.ok(tras < fin, forma + ': cesta never held four elements: ' + JSON.stringify(v));
    assert.match(v.cesta.valor, /^lista 4 \(4\) <1, 2, 3, 4>/, forma);
    assert.strictEqual(v.cesta.como, 'repeticion');
    assert.strictEqual(v.t.valor, '"hola"', forma);
    // The source pane marks the statement that runs: cesta.anadir 4, on line 2.
    await p.waitForSelector('#fuente[data-linea="test.fc:2"]');
    assert.match(await p.textContent('#fuente .actual'), /^2 apunta \$cesta/);
    assert.match(await p.textContent('#fuenteDonde'), /test\.fc, l\u00ednea 2, columna \d+/);
    // The entity in main's p, opened: its members by name; the live objects list it too.
    v = await ir(p, fin);
    assert.match(v.p.valor, /^ente \d+ \[nombre, patas, ladra\]/, forma);
    await p.click('#variables tr:has(td:text-is("p")) summary');
    await p.waitForSelector('#variables details[open] table.dentro');
    const miembros = await p.$$eval('#variables details[open] table.dentro tr', (fs) => fs.map((f) => f.textContent));
    assert.deepStrictEqual(miembros.slice(0, 2), ['nombre"rex"', 'patas4'], forma);
    const objetos = await p.textContent('#objetos');
    assert.match(objetos, /entes \(\d+\)/);
    assert.match(objetos, /listas \(\d+\)/);
    assert.match(objetos, /"guau"|"rex"/);
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  }
});

test('the three values the trace alone got wrong are the machine\'s with the files', { skip: SALTAR }, async () => {
  const casos = {
    padre: ['tarifa [ precio $horas { = horas * 2 } ]\ntarifa_noche es tarifa [ precio $horas { horas = horas * 5; = ... + horas } ]\nmain {\n  tarifa_noche.precio 3\n}\n', 'precio', 'horas', '15'],
    resultado: ['f $x { = x }\nmain { locales a; a = f(1); a }\n', 'main', 'resultado', 'falso'],
  };
  for (const [k, [fuente, metodo, nombre, valor]] of Object.entries(casos)) {
    const r = C.ejecutar('tres-' + k, fuente);
    const p = await abrir(r.solo);
    await p.setInputFiles('#ffuentes', r.fuente);
    await p.waitForSelector('body[data-fuentes=listas]', { timeout: 20000 });
    const fin = await p.evaluate(() => window.visor.V.traza.numPasos);
    // In the parent's precio (the second interpreter of that name) and at main's last step.
    const paso = k === 'padre' ? await p.evaluate(() => window.visor.V.traza.nodos.ini.a[2] + 2) : fin;
    const v = await ir(p, paso);
    assert.strictEqual(v[nombre] && v[nombre].valor, valor, k + ': ' + JSON.stringify(v));
    await p.close();
  }
});

test('dropping the program\'s .fc files on the viewer adds them', { skip: SALTAR }, async () => {
  const r = C.ejecutar('soltar', PROGRAMA);
  const p = await abrir(r.solo);
  const datos = fs.readFileSync(r.fuente).toString('latin1');
  await p.evaluate((texto) => {
    const dt = new DataTransfer();
    dt.items.add(new File([Uint8Array.from(texto, (c) => c.charCodeAt(0))], 'test.fc'));
    document.getElementById('principal').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, datos);
  await p.waitForSelector('body[data-fuentes=listas]', { timeout: 20000 });
  assert.match(await p.textContent('#nombreFuentes'), /test\.fc/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('playground: its own run is replayed, without adding any file', { skip: SALTAR }, async () => {
  const p = await abrir(null, { hash: '' });
  await p.goto(C.PAGINA + '?taller');
  await p.waitForSelector('body[data-motor]');
  await p.evaluate((f) => window.taller.editor.poner({ 'test.fc': f }, 'test.fc'), PROGRAMA);
  await p.click('#bEjecutar');
  await p.waitForSelector('body[data-fuentes=listas]', { timeout: 30000 });
  const fin = await p.evaluate(() => window.visor.V.traza.numPasos);
  const v = await ir(p, fin);
  // main's list is not apunta's copy, which took the 4.
  assert.match(v.c.valor, /^lista \d+ \(3\) <1, 2, 3>/);
  assert.match(v.p.valor, /^ente \d+ \[nombre, patas, ladra\]/);
  assert.strictEqual(v.c.como, 'repeticion');
  assert.match(await p.textContent('#objetos'), /"rex"/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
