// What learners found in the playground, tried as they tried it: the console as one text
// whose pieces link to their steps, the keys after Ctrl+Enter,
// the state of a cut run, the console's lines, an edit just before a reload and the tab that
// was open, a shared link over a program of one's own, a cap beyond what the page can hold.
// Needs the page's engine (visor/motor/ente.js); skipped without it.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');

const HAY_MOTOR = fs.existsSync(path.join(__dirname, '..', 'motor', 'ente.js'));
const SALTAR = HAY_MOTOR ? false : 'missing the engine, visor/motor/ente.js';

before(() => !SALTAR && C.iniciar('visor-taller-arreglos-'));
after(() => C.terminar());

async function taller(hash) {
  const p = await C.abrir(null, { hash: '?taller' + (hash || '') });
  await p.waitForSelector('body[data-motor]');
  return p;
}

async function escribir(p, texto) {
  await p.locator('.ed-area:not([hidden])').click();
  await p.keyboard.press('Control+A');
  await p.keyboard.press('Delete');
  await p.keyboard.type(texto);
}

async function correr(p) {
  await p.evaluate(() => delete document.body.dataset.ejecucion);
  await p.keyboard.press('Control+Enter');
  await p.waitForFunction(() => !['corriendo', undefined].includes(document.body.dataset.ejecucion), null, { timeout: 30000 });
  await p.waitForSelector('body[data-estado=listo]', { timeout: 20000 });
}

test('after Ctrl+Enter the keys step through the run; the help says so', { skip: SALTAR }, async () => {
  const p = await taller();
  const programa = 'main {\n  locales x\n  x = 1\n  x\n}\n';
  await escribir(p, programa);
  await correr(p);
  await C.esperarPaso(p, 1);
  assert.strictEqual(await C.pulsar(p, 'j', 2), 2, 'j steps');
  assert.strictEqual(await p.inputValue('.ed-area:not([hidden])'), programa, 'and types nothing');
  await p.keyboard.press('?');
  assert.match(await p.textContent('#ayuda'), /Ctrl\+Intro/);
  assert.match(await p.textContent('#ayuda'), /Escape/);
  await p.close();
});

test('a run cut at its cap says so, not "estado -1"; a cap the page cannot hold is refused', { skip: SALTAR }, async () => {
  const p = await taller();
  await escribir(p, 'main {\n  locales i\n  i = 0\n  mientras i < 30000 {\n    i = i + 1\n  }\n}\n');
  await p.fill('#limite', '1');
  await correr(p);
  assert.strictEqual(await p.evaluate(() => document.body.dataset.ejecucion), 'cortada');
  const estado = await p.textContent('#tallerProgreso');
  assert.doesNotMatch(estado, /estado -1/);
  assert.match(estado, /cortada/);
  await p.fill('#limite', '5000');
  await p.click('.ed-area:not([hidden])');
  await correr(p);
  assert.strictEqual(await p.inputValue('#limite'), '300');
  assert.match(await p.textContent('#tallerNota'), /l\u00edmite es de 300 MB/);
  await p.close();
});

test('the console wraps a long value between words', { skip: SALTAR }, async () => {
  const p = await taller();
  await p.setViewportSize({ width: 1024, height: 700 });
  const frase = Array.from({ length: 30 }, (_, i) => 'palabra' + i).join(' ');
  await escribir(p, `main {\n  "${frase}"\n}\n`);
  await correr(p);
  await p.waitForSelector('#consolaValores pre');
  // Each word on one line: the boxes of its letters share one top.
  const partidas = await p.evaluate(() => {
    const pre = [...document.querySelectorAll('#consolaValores pre')].find((x) => /palabra29/.test(x.textContent));
    const malas = [];
    const nodos = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
    for (let nodo; (nodo = nodos.nextNode()); ) {
      for (const m of nodo.textContent.matchAll(/\S+/g)) {
        const r = document.createRange();
        r.setStart(nodo, m.index);
        r.setEnd(nodo, m.index + m[0].length);
        if (r.getClientRects().length > 1) malas.push(m[0]);
      }
    }
    return { malas, alto: pre.getBoundingClientRect().height };
  });
  assert.ok(partidas.alto > 20, 'the value takes more than one line');
  assert.deepStrictEqual(partidas.malas, []);
  await p.close();
});

test('an edit just before a reload is kept, and so is the tab that was open', { skip: SALTAR }, async () => {
  const p = await taller();
  p.once('dialog', (d) => d.accept('otro.fc'));
  await p.click('#bFichero');
  await p.waitForFunction(() => document.querySelectorAll('.fich-pestana').length === 2);
  const segundo = await p.evaluate(() => document.querySelectorAll('.fich-pestana')[1].dataset.fichero);
  await p.locator('.fich-pestana').first().click();
  await escribir(p, 'main {\n  1\n}\n');
  await p.locator('.fich-pestana').nth(1).click();
  await p.locator('.ed-area:not([hidden])').click();
  await p.keyboard.type('# nada');
  await p.reload(); // at once, within the save's delay
  await p.waitForSelector('body[data-motor]');
  assert.strictEqual(await p.evaluate(() => document.querySelector('.fich-pestana.sel').dataset.fichero), segundo);
  assert.strictEqual(await p.inputValue('.ed-area:not([hidden])'), '# nada');
  await p.close();
});

test('a shared link keeps the program it replaces, and gives it back', { skip: SALTAR }, async () => {
  let p = await taller();
  // One file only, as a learner starts.
  await p.evaluate(() => localStorage.clear());
  await p.reload();
  await p.waitForSelector('body[data-motor]');
  const mio = 'main {\n  "el m\u00edo"\n}\n';
  await escribir(p, mio);
  await p.waitForTimeout(400);
  await escribir(p, 'main {\n  "compartido"\n}\n');
  await p.click('#bCompartir');
  await p.waitForFunction(() => /#fc=/.test(document.getElementById('enlace').value));
  const enlace = await p.inputValue('#enlace');
  await escribir(p, mio);
  await p.waitForTimeout(400);
  await p.close();
  p = await C.abrir(null, { hash: '?taller' + enlace.slice(enlace.indexOf('#')) });
  await p.waitForSelector('body[data-motor]');
  assert.match(await p.inputValue('.ed-area:not([hidden])'), /compartido/);
  await p.click('#bRecuperar');
  assert.strictEqual(await p.inputValue('.ed-area:not([hidden])'), mio);
  await p.close();
});

test('with the trace on, the console is the output as one text, each piece a link to the step that printed it', { skip: SALTAR }, async () => {
  const p = await taller();
  await escribir(p, 'main {\n  locales i\n  i = 0\n  mientras i < 4 {\n    i = i + 1\n    i\n    " "\n  }\n  "fin^"\n  zz\n}\n');
  await correr(p);
  await p.waitForSelector('#consolaValores .c-texto');
  assert.strictEqual(await p.$$eval('#consolaValores pre', (x) => x.length), 1, 'one text');
  const texto = await p.textContent('#consolaValores .c-texto');
  const errores = await p.evaluate(async () => String.fromCharCode(...new Uint8Array(await window.taller.T.ultima.r.errores.arrayBuffer())));
  assert.strictEqual(texto, errores, 'as the program wrote it');
  assert.match(texto, /^1 2 3 4 fin\n\[Int\u00e9rprete\] ERROR: /);
  const piezas = await p.$$eval('#consolaValores .c-pieza', (x) => x.map((e) => ({ texto: e.textContent, paso: +e.dataset.paso })));
  assert.deepStrictEqual(piezas.slice(0, 4).map((x) => x.texto), ['1', ' ', '2', ' ']);
  for (const x of piezas) assert.ok(x.paso >= 1, JSON.stringify(x));
  // A piece goes to its step, which prints it; the step shown marks its pieces.
  await p.locator('#consolaValores .c-pieza', { hasText: /^3$/ }).click();
  const tres = piezas.find((x) => x.texto === '3').paso;
  assert.strictEqual(await C.esperarPaso(p, tres), tres);
  assert.match(await p.textContent('#instruccion'), /LLAMAR E IMPRIMIR/);
  assert.deepStrictEqual(await p.$$eval('#consolaValores .c-pieza.actual', (x) => x.map((e) => e.textContent)), ['3']);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
