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

// The page's own texts a person can see, outside the parts that show the program's output
// (its trace, source, console and values); each with where it is, for the failure's message.
const vistos = (p) =>
  p.evaluate(() => {
    const PROGRAMA = 'pre, code, textarea, #editor, #consolaValores .c-texto, .fuente, .mensaje-error, #crudo, #instruccion, #sentencia, #codigo, #programa, .nombre, .valor, #migas a, #arbolFilas .args, #guiaEntrada .guia-cuerpo, #bIdioma, #nombreTraza, #nombreFuentes, #fuenteDonde';
    const visible = (e) => e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const r = [];
    const w = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let n = w.nextNode(); n; n = w.nextNode()) {
      const e = n.nodeType === 1 ? n : n.parentElement;
      if (e.closest('script, style') || !visible(e)) continue;
      const donde = e.id || (e.closest('[id]') || {}).id || e.tagName;
      if (n.nodeType === 3) {
        if (!e.closest(PROGRAMA) && n.nodeValue.trim()) r.push({ donde, texto: n.nodeValue });
      } else if (!e.closest(PROGRAMA) || e.matches('a[data-paso]')) for (const a of ['title', 'placeholder']) if (n.getAttribute(a)) r.push({ donde: donde + '@' + a, texto: n.getAttribute(a) });
    }
    return r;
  });

// The texts of the Spanish table still there (one the English table says the same is fine),
// and texts with letters only Spanish writes that are in no table.
const enCastellano = async (p) =>
  p.evaluate((textos) => {
    const restos = [];
    for (const { donde, texto } of textos) {
      // eslint-disable-next-line no-undef
      const t = Idioma.traducir(texto);
      if ((t != null && t !== texto) || /[\u00e1\u00e9\u00ed\u00f3\u00fa\u00f1\u00bf\u00a1\u00ab]/.test(texto)) restos.push(donde + ': ' + texto.trim());
    }
    return restos;
  }, await vistos(p));

async function sinCastellano(p, vista) {
  await p.waitForTimeout(100); // the observer runs after the module's own writes
  assert.deepStrictEqual(await enCastellano(p), [], vista);
}

test('on the English page no Spanish label is left in the views of the viewer: a trace cut short, a step, the tree, the panels, the search, the help', async () => {
  const r = C.ejecutar('cortada', 'f $x {\n  locales y\n  y = x + 1\n  = y\n}\nmain {\n  locales a\n  a = f(1)\n  a; " "\n  nadie\n}\n');
  const cortada = path.join(path.dirname(r.junto), 'cortada.txt');
  const todo = fs.readFileSync(r.junto);
  // Cut inside a call, half a line in: the notices of a trace that ends early.
  const enF = todo.indexOf('\n', todo.indexOf('y = x + 1', todo.indexOf('NUEVO INTERPRETE', todo.indexOf('NUEVO INTERPRETE') + 1))) + 12;
  fs.writeFileSync(cortada, todo.subarray(0, enF));
  const p = await C.abrir(null);
  await p.evaluate(() => localStorage.setItem('ente.idioma', 'en'));
  await p.reload();
  await sinCastellano(p, 'the viewer\'s cover');
  // Files that are no trace: the cover says so.
  const vacio = path.join(path.dirname(r.junto), 'vacio.txt');
  const otro = path.join(path.dirname(r.junto), 'otro.txt');
  fs.writeFileSync(vacio, '');
  fs.writeFileSync(otro, 'ni una traza\nni un informe\n');
  for (const f of [vacio, otro]) {
    await C.cargar(p, f);
    assert.match(await p.textContent('#portada'), /^The file \u201cvacio\.txt\u201d is empty|^\u201cotro\.txt\u201d does not look like an output of ente/);
    await sinCastellano(p, 'the cover for ' + path.basename(f));
  }
  await C.cargar(p, cortada);
  assert.strictEqual(await p.evaluate(() => document.body.dataset.final), 'cortada');
  await C.pulsar(p, 'End', await p.evaluate(() => window.visor.V.traza.numPasos));
  await p.waitForSelector('#variables[data-estado=listo]');
  assert.match(await p.textContent('#aviso'), /^The trace is cut here: the file ends at step \d+, with 2 interpreters not finished/);
  assert.match(await p.textContent('#cabPaso'), /^Step \d+ of \d+ \u00b7 f \(method \d+\)(, position \d+)?( \(statement marker\))? \u00b7 level 1$/);
  assert.match(await p.textContent('#migas'), /^depth 1: main/);
  await sinCastellano(p, 'the last step of a cut trace');
  // The whole run, with its error, its calls and its printed values.
  await C.cargar(p, r.junto);
  await p.evaluate(() => window.visor.irA(0));
  for (let k = 0; k < 6; k++) await p.keyboard.press('j');
  await p.waitForSelector('#variables[data-estado=listo]');
  await sinCastellano(p, 'a step inside a call');
  // Its locals not yet set: their initial value, said in English.
  assert.strictEqual(await p.textContent('#variables tr[data-como=inicial] td.valor'), 'booleano 0 (falso), the initial value');
  await C.pulsar(p, 'End', await p.evaluate(() => window.visor.V.traza.numPasos));
  await p.waitForSelector('#variables[data-estado=listo]');
  await sinCastellano(p, 'the error\'s step');
  for (const tecla of ['e', 'b', 'u', 'c', 'w', 'S']) {
    await p.keyboard.press(tecla);
    await sinCastellano(p, 'after the key ' + tecla);
  }
  await p.fill('#busqueda', 'y = x');
  await p.press('#busqueda', 'Enter');
  await p.waitForFunction(() => /\S/.test(document.getElementById('resBusqueda').textContent) && !/\u2026/.test(document.getElementById('resBusqueda').textContent));
  await p.locator('#busqueda').blur();
  await sinCastellano(p, 'a search');
  await p.keyboard.press('?');
  assert.strictEqual(await p.isVisible('#ayuda'), true);
  await sinCastellano(p, 'the help');
  await p.keyboard.press('?');
  // Standard error apart, its values listed.
  await p.setInputFiles('#ferrores', r.err);
  await p.waitForSelector('#errores h3');
  await sinCastellano(p, 'standard error apart');
  // With the program's files: the replay's panels and the source.
  await p.setInputFiles('#ffuentes', r.fuente);
  await p.waitForSelector('body[data-fuentes=listas]', { timeout: 30000 });
  assert.strictEqual(await p.textContent('#aviso'), 'The files are the trace\u2019s: each step\u2019s values now come from replaying the run.');
  await p.evaluate(() => window.visor.irA(3));
  await p.waitForFunction(() => /^\(run replayed: \d+ ms\)$/.test(document.getElementById('variablesEstado').textContent), null, { timeout: 20000 });
  await sinCastellano(p, 'with the program\'s files');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('on the English page no Spanish label is left in the playground: a run with printed values and an error, stepped, and a compile error', { skip: SALTAR }, async () => {
  const p = await C.abrir(null, { hash: '?taller' });
  await p.evaluate(() => localStorage.setItem('ente.idioma', 'en'));
  await p.reload();
  await p.waitForSelector('body[data-motor=listo]');
  await sinCastellano(p, 'the playground\'s cover');
  await correr(p, 'f $x {\n  locales y\n  y = x + 1\n  = y\n}\nmain {\n  locales a\n  a = f(1)\n  a; " "\n  nadie\n}\n');
  await p.waitForSelector('body[data-consola=lista]');
  await p.evaluate(() => window.visor.irA(4));
  await p.waitForSelector('#variables[data-estado=listo]');
  await sinCastellano(p, 'a run stepped');
  await correr(p, 'main {\n  x = 1 +\n}\n');
  await sinCastellano(p, 'a compile error');
  // A tab of its own: the button that closes it says so in English.
  await p.evaluate(() => window.taller.editor.poner({ 'test.fc': 'main { }\n', 'util.fc': 'u { }\n' }, 'test.fc'));
  assert.strictEqual(await p.getAttribute('.fich-cerrar', 'title'), 'Remove the file');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
