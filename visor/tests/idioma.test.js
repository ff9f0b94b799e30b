// The page's language and the way from a message to its entry in the message guide:
// - the labels, buttons, messages and help are Spanish by default; the switch in the header
//   puts them in English, is remembered across reloads, and goes back; the program's own
//   output (the console's values, the trace's text, the source) never changes;
// - in the playground each run-time message of the console and the compile error's message
//   link to their entry of the guide, in the page's language, which opens in the page;
// - both work in the one file made by herramientas/un_fichero.py, opened from a folder alone.
// The runs need the page's engine (visor/motor/ente.js); those parts are skipped without it.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const C = require('./comun.js');

const VISOR = path.resolve(__dirname, '..');
const HAY_MOTOR = fs.existsSync(path.join(VISOR, 'motor', 'ente.js'));
const SALTAR = HAY_MOTOR ? false : 'missing the engine, visor/motor/ente.js';

before(() => C.iniciar('visor-idioma-'));
after(() => C.terminar());

// What a person reads of the page's own texts, and what the program wrote.
const rotulos = (p) =>
  p.evaluate(() => {
    const $ = (x) => document.getElementById(x);
    return {
      ejecutar: $('bEjecutar').textContent,
      detener: $('bDetener').title,
      buscar: $('busqueda').placeholder,
      ayuda: $('ayuda').querySelector('h3').textContent,
      tecla: $('ayuda').querySelector('tr td:nth-child(2)').textContent,
      consola: $('consola').querySelector('h3').textContent,
      modo: $('bModo').textContent,
      titulo: document.title,
      idioma: document.documentElement.lang,
    };
  });
const ES = { ejecutar: '\u25b6 Ejecutar', detener: 'Parar la ejecuci\u00f3n', buscar: 'buscar en la traza (/)', ayuda: 'Teclas', tecla: 'paso siguiente (entra en las llamadas)', consola: 'Consola', modo: 'Abrir una traza guardada', titulo: 'taller de ente', idioma: 'es' };
const EN = { ejecutar: '\u25b6 Run', detener: 'Stop the run', buscar: 'search the trace (/)', ayuda: 'Keys', tecla: 'next step (into calls)', consola: 'Console', modo: 'Open a saved trace', titulo: 'ente playground', idioma: 'en' };

async function correr(p, programa) {
  await p.evaluate((t) => window.taller.editor.poner({ 'test.fc': t }, 'test.fc'), programa);
  await p.evaluate(() => delete document.body.dataset.ejecucion);
  await p.click('#bEjecutar');
  await p.waitForFunction(() => !['corriendo', undefined].includes(document.body.dataset.ejecucion), null, { timeout: 30000 });
  await p.waitForSelector('body[data-estado=listo], #compilacion:not([hidden])', { timeout: 20000 });
}

// A program whose values and trace hold words of the page's labels.
const PROGRAMA = 'main {\n  "Consola"; " "\n  "Teclas"\n  nadie\n}\n';

test('Spanish by default; the switch puts the page in English, remembered, and back; the program\'s output stays', async () => {
  const p = await C.abrir(null, { hash: '?taller' });
  await p.waitForSelector('body[data-motor]');
  assert.deepStrictEqual(await rotulos(p), ES);
  await p.click('#bIdioma');
  assert.deepStrictEqual(await rotulos(p), EN);
  await p.reload();
  await p.waitForSelector('body[data-motor]');
  assert.deepStrictEqual(await rotulos(p), EN, 'after a reload');
  // The viewer's mode, and its texts written after the switch.
  await p.click('#bModo');
  assert.strictEqual(await p.textContent('#bModo'), 'Write and run a program');
  assert.strictEqual(await p.evaluate(() => document.title), 'ente trace viewer');
  await p.click('#bModo');
  if (HAY_MOTOR) {
    await correr(p, PROGRAMA);
    await p.waitForSelector('body[data-consola=lista]');
    assert.deepStrictEqual(await p.$$eval('#consolaValores .c-pieza', (x) => x.map((e) => e.textContent)), ['Consola', ' ', 'Teclas', '[Int\u00e9rprete] ERROR: Dato desconocido']);
    assert.match(await p.textContent('#tallerProgreso'), /^status 2, [\d.]+ s, \d+ KB of output$/);
    assert.match(await p.textContent('#crudo'), /IDENTIFICADOR nadie/);
    await p.evaluate(() => window.visor.irA(0));
    assert.match(await p.textContent('#instruccion'), /"Consola"/);
  }
  await p.click('#bIdioma');
  assert.deepStrictEqual(await rotulos(p), ES, 'back to Spanish');
  if (HAY_MOTOR) assert.match(await p.textContent('#tallerProgreso'), /^estado 2, /);
  await p.reload();
  await p.waitForSelector('body[data-motor]');
  assert.deepStrictEqual(await rotulos(p), ES, 'Spanish after a reload');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

// The entry shown: its heading and the first words of its text.
const entrada = (p) =>
  p.evaluate(() => {
    const c = document.getElementById('guiaEntrada');
    return c && !c.hidden ? { id: c.dataset.entrada, titulo: c.querySelector('.guia-cuerpo h4').textContent, texto: c.querySelector('.guia-cuerpo p').textContent.slice(0, 30) } : null;
  });

async function guiaEnTaller(p) {
  assert.strictEqual(await p.evaluate(() => document.documentElement.lang), 'es');
  // A run-time error after printed values: the link follows the message in the console.
  await correr(p, 'main {\n  1; " "\n  nadie + 1\n}\n');
  await p.waitForSelector('body[data-consola=lista]');
  assert.strictEqual(await p.textContent('#consolaValores .c-error'), '[Int\u00e9rprete] ERROR: Dato desconocido');
  await p.click('#consolaValores a.guia-enlace');
  const es = await entrada(p);
  assert.deepStrictEqual(es, { id: 'ejecuta-dato-desconocido', titulo: 'Dato desconocido', texto: 'Se lee un nombre que no es un ' });
  // In English the same entry of the English guide, the link's words too.
  await p.click('#bIdioma');
  const en = await entrada(p);
  assert.deepStrictEqual(en, { id: 'ejecuta-dato-desconocido', titulo: 'Dato desconocido', texto: 'A name that is no parameter, l' });
  assert.strictEqual(await p.getAttribute('#consolaValores a.guia-enlace', 'data-texto'), 'what it means');
  // The link's words are no part of the console's text, which is the program's output.
  assert.strictEqual(await p.textContent('#consolaValores .c-texto'), '1 [Int\u00e9rprete] ERROR: Dato desconocido\n');
  await p.click('#guiaEntrada .guia-cerrar');
  assert.strictEqual(await entrada(p), null);
  // A compile error: the link follows the message of the report.
  await correr(p, 'main {\n  x = 1 +\n}\n');
  assert.strictEqual(await p.evaluate(() => document.body.dataset.estadoSalida), '1');
  await p.click('#compilacion a.guia-enlace');
  const c = await entrada(p);
  assert.match(c.id, /^compila-/);
  assert.strictEqual(c.titulo, (await p.textContent('#compilacion .mensaje-error')).trim());
  await p.click('#bIdioma');
  assert.match((await entrada(p)).texto, /\S/);
  assert.notStrictEqual((await entrada(p)).texto, c.texto, 'the Spanish entry');
  assert.strictEqual(await p.evaluate(() => document.documentElement.lang), 'es');
}

test('a message in the playground links to its entry of the guide, in the page\'s language, shown in the page', { skip: SALTAR }, async () => {
  const p = await C.abrir(null, { hash: '?taller' });
  await p.waitForSelector('body[data-motor=listo]');
  await guiaEnTaller(p);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('the one file, alone in a folder, has the switch and the guide\'s entries', { skip: SALTAR }, async () => {
  const d = fs.mkdtempSync(path.join(C.carpeta(), 'solo-'));
  const fichero = path.join(d, 'ente-taller.html');
  execFileSync('python3', [path.join(VISOR, 'herramientas', 'un_fichero.py'), VISOR, fichero]);
  const tam = fs.statSync(fichero).size;
  assert.ok(tam <= 1 << 20, 'the one file is ' + tam + ' bytes, more than 1 MB');
  const navegador = await C.lanzar();
  const p = await navegador.newPage();
  const fallos = [];
  p.on('pageerror', (e) => fallos.push(e.message));
  await p.goto('file://' + fichero);
  await p.waitForSelector('body[data-motor=listo]');
  assert.deepStrictEqual(await rotulos(p), ES);
  await guiaEnTaller(p);
  // The file remembers English in its own storage.
  await p.click('#bIdioma');
  await p.reload();
  await p.waitForSelector('body[data-motor=listo]');
  assert.deepStrictEqual(await rotulos(p), EN);
  assert.deepStrictEqual(fallos, []);
  await navegador.close();
});
