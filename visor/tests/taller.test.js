// The playground in a real browser: a program typed into the page, run by the page's engine
// (js/motor.js), shown in the viewer; what it writes is checked against ente (path in ENTE)
// run natively on the same files. Skipped when the engine file is missing.
//
// ENTE_MOTOR_NATIVO=1 stands in for a missing engine with ente itself, run by this script, so
// that the page can be worked on without the web build; the page never sees that stand-in.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawn } = require('node:child_process');
const http = require('node:http');
const { lanzar, lanzarConPerfil } = require('./comun.js');

const ENTE = process.env.ENTE && path.resolve(process.env.ENTE);
const VISOR = path.resolve(__dirname, '..');
const PAGINA = 'file://' + path.join(VISOR, 'index.html') + '?taller';
const HAY_MOTOR = fs.existsSync(path.join(VISOR, 'js', 'motor.js')) && fs.existsSync(path.join(VISOR, 'motor', 'ente.js'));
const NATIVO = !HAY_MOTOR && process.env.ENTE_MOTOR_NATIVO === '1';
const SALTAR = HAY_MOTOR || NATIVO ? false : 'missing the engine, visor/js/motor.js and visor/motor/ente.js (web/construir.sh)';
let CAPTURAS;

let navegador, dir;

// Writes the files into the folder d, each named by the bytes the program asks for (its
// name in ISO-8859-1, one byte a character), with its folders.
function ponerFicheros(d, ficheros, codificacion) {
  for (const [f, t] of Object.entries(ficheros)) {
    const ruta = path.join(d, f);
    fs.mkdirSync(Buffer.from(path.dirname(ruta), 'latin1'), { recursive: true });
    fs.writeFileSync(Buffer.from(ruta, 'latin1'), t, codificacion);
  }
}

// What ente writes natively for these files: the merged streams, and each one apart.
function nativo(ficheros) {
  const d = fs.mkdtempSync(path.join(dir, 'nativo-'));
  ponerFicheros(d, ficheros, 'latin1');
  execFileSync('sh', ['-c', `"${ENTE}" > junto 2>&1; "${ENTE}" > solo 2> err; echo $? > estado`], { cwd: d });
  const leer = (f) => fs.readFileSync(path.join(d, f));
  const r = { junto: leer('junto'), solo: leer('solo'), err: leer('err'), estado: +leer('estado').toString() };
  fs.rmSync(d, { recursive: true, force: true });
  return r;
}

// The step lines of a trace (statements and instructions, after the banner), as the viewer
// counts them, and the step of the first error line. Read from standard output alone, or
// from the merged streams of a program whose values look like no trace line.
function pasosDe(junto) {
  const l = junto.toString('latin1').split('\n');
  const inicio = l.findIndex((x) => /^ {11}\*{7} INTERPRETE/.test(x));
  const pasos = [];
  let error = -1;
  for (let i = inicio + 1; i < l.length; i++) {
    if (/^\[-?\d+\] /.test(l[i]) || /^-{20} /.test(l[i])) pasos.push(l[i]);
    else if (error < 0 && /\[Int\u00e9rprete\] ERROR: /.test(l[i])) error = pasos.length - 1;
  }
  return { pasos, error };
}

// ---- the stand-in engine (ENTE_MOTOR_NATIVO=1) -------------------------------------------

const corridas = new Map();

async function motorNativo(_, m) {
  if (m.accion === 'progreso') {
    const c = corridas.get(m.id);
    if (!c) return null;
    let bytes = 0;
    try {
      bytes = fs.statSync(path.join(c.d, m.traza ? 'junto' : 'err')).size;
    } catch {
      /* not there yet */
    }
    return { instrucciones: 0, bytes };
  }
  if (m.accion === 'detener') {
    const c = corridas.get(m.id);
    if (c) {
      c.detenida = true;
      for (const p of c.procesos) {
        try {
          process.kill(-p.pid, 'SIGKILL');
        } catch {
          /* already ended */
        }
      }
    }
    return null;
  }
  const d = fs.mkdtempSync(path.join(dir, 'motor-'));
  ponerFicheros(d, Object.fromEntries(Object.entries(m.ficheros).map(([f, b]) => [f, Buffer.from(b, 'base64')])));
  const c = { d, procesos: [], detenida: false };
  corridas.set(m.id, c);
  const lim = m.limite;
  const orden = m.traza
    ? `("${ENTE}"; echo $? > estado) 2>&1 | head -c ${lim} > junto; "${ENTE}" 2> err | head -c ${lim} > solo`
    : `"${ENTE}" > /dev/null 2> err; echo $? > estado; cp err junto; : > solo`;
  await new Promise((hecho) => {
    const p = spawn('sh', ['-c', orden], { cwd: d, detached: true, stdio: 'ignore' });
    c.procesos.push(p);
    p.on('exit', hecho);
  });
  const leer = (f) => (fs.existsSync(path.join(d, f)) ? fs.readFileSync(path.join(d, f)) : Buffer.alloc(0));
  const r = {
    combinada: leer('junto').toString('base64'),
    salida: leer('solo').toString('base64'),
    errores: leer('err').toString('base64'),
    estado: +(leer('estado').toString() || -1),
    cortada: m.traza && leer('junto').length >= lim,
    detenida: c.detenida,
  };
  corridas.delete(m.id);
  fs.rmSync(d, { recursive: true, force: true });
  return r;
}

// Fixed on window before the page's scripts run, so that js/motor.js (with no engine file to
// use) cannot replace it.
const MOTOR_NATIVO = `Object.defineProperty(window, 'Motor', { writable: false, configurable: false, value: {
  disponible: () => true,
  ejecutar({ ficheros, traza, limite, alProgreso }) {
    const id = Math.random();
    const f = {};
    for (const [n, b] of Object.entries(ficheros)) f[n] = btoa(String.fromCharCode(...b));
    const t0 = performance.now();
    let fin = false;
    const tic = setInterval(async () => {
      const p = await window.__motorNativo({ accion: 'progreso', id, traza });
      if (!fin && p && alProgreso) alProgreso(p);
    }, 100);
    const blob = (s) => new Blob([Uint8Array.from(atob(s), (c) => c.charCodeAt(0))]);
    const hecho = window.__motorNativo({ accion: 'ejecutar', id, ficheros: f, traza, limite }).then((r) => {
      fin = true;
      clearInterval(tic);
      return { combinada: blob(r.combinada), salida: blob(r.salida), errores: blob(r.errores), estado: r.estado,
               cortada: r.cortada, detenida: r.detenida, ms: performance.now() - t0 };
    });
    return { detener: () => window.__motorNativo({ accion: 'detener', id }), hecho };
  },
} });`;

// ---- driving the page ---------------------------------------------------------------------

async function abrir(url, contexto) {
  const p = await (contexto || navegador).newPage();
  p.fallos = [];
  p.on('pageerror', (e) => p.fallos.push(e.message));
  await p.goto(url || PAGINA);
  await p.waitForSelector('body[data-motor]');
  return p;
}

// Replaces the text of the file shown with what is typed, key by key.
async function escribir(p, texto) {
  const area = p.locator('.ed-area:not([hidden])');
  await area.click();
  await p.keyboard.press('Control+A');
  await p.keyboard.press('Delete');
  await p.keyboard.type(texto);
}

// Ctrl+Enter, then waits for the run to end and for the viewer and the console to fill.
async function correr(p, como) {
  await p.evaluate(() => {
    delete document.body.dataset.ejecucion;
    delete document.body.dataset.consola;
  });
  if (como && como.boton) await p.click('#bEjecutar');
  else await p.keyboard.press('Control+Enter');
  await p.waitForFunction(() => !['corriendo', undefined].includes(document.body.dataset.ejecucion), null, { timeout: 30000 });
  const fin = await p.evaluate(() => document.body.dataset.ejecucion);
  if (fin === 'terminada' || fin === 'cortada') {
    await p.waitForFunction(() => document.body.dataset.consola === 'lista' || document.body.dataset.marca, null, { timeout: 20000 });
    await p.waitForSelector('body[data-estado=listo]', { timeout: 20000 });
  }
  return fin;
}

// Back to one tab: an example of a single file replaces what earlier tests left.
async function unFichero(p) {
  await p.selectOption('#ejemplos', { label: 'test.fc (recorrido del lenguaje)' });
  assert.deepStrictEqual(await p.$$eval('.fich-pestana', (x) => x.map((t) => t.dataset.fichero)), ['test.fc']);
}

async function consola(p) {
  return p.$$eval('#consolaValores .c-pieza', (fs) =>
    fs.map((f) => ({ paso: f.dataset.paso ? +f.dataset.paso : null, texto: f.textContent, error: f.classList.contains('c-error') })),
  );
}

async function paso(p, n) {
  if (n != null) await p.waitForFunction((n) => document.body.dataset.paso === String(n), n, { timeout: 5000 }).catch(() => {});
  return +(await p.evaluate(() => document.body.dataset.paso));
}

before(async () => {
  if (SALTAR) return;
  assert.ok(ENTE && fs.existsSync(ENTE), 'ENTE must name the built ente binary');
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'taller-pruebas-'));
  CAPTURAS = process.env.VISOR_CAPTURAS ? path.resolve(process.env.VISOR_CAPTURAS) : dir;
  navegador = await lanzarConPerfil(path.join(dir, 'perfil'), { viewport: { width: 1440, height: 900 }, acceptDownloads: true });
  if (NATIVO) {
    await navegador.exposeBinding('__motorNativo', motorNativo);
    await navegador.addInitScript(MOTOR_NATIVO);
  }
});

after(async () => {
  if (navegador) await navegador.close();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

const SUMA = `# suma de 1 a 4
main {
  locales i, s
  i = 0; s = 0
  mientras i < 4 {
    i = i + 1
    s = s + i
    s; " "
  }
  "fin"
}
`;

test('a typed program runs: its values in order, each linked to the step that printed it, and stepping', { skip: SALTAR }, async () => {
  const p = await abrir();
  await escribir(p, SUMA);
  const area = '.ed-area:not([hidden])';
  assert.strictEqual(await p.inputValue(area), SUMA);
  // Tab puts in two spaces, Shift+Tab takes them away, and both are undone like typing.
  await p.keyboard.press('Control+Home');
  await p.keyboard.press('Tab');
  assert.strictEqual(await p.inputValue(area), '  ' + SUMA);
  await p.keyboard.press('Control+z');
  assert.strictEqual(await p.inputValue(area), SUMA);
  await p.keyboard.press('Control+y');
  await p.keyboard.press('Shift+Tab');
  assert.strictEqual(await p.inputValue(area), SUMA);
  // Over a selection of lines, each line moves.
  await p.$eval(area, (a) => a.setSelectionRange(a.value.indexOf('    i = i'), a.value.indexOf('    s; ')));
  await p.keyboard.press('Tab');
  assert.strictEqual(await p.inputValue(area), SUMA.replace('    i = i + 1\n    s = s + i\n', '      i = i + 1\n      s = s + i\n'));
  await p.keyboard.press('Shift+Tab');
  assert.strictEqual(await p.inputValue(area), SUMA);
  // The highlighting tells keywords, names, numbers, texts and comments apart.
  const clases = await p.$$eval('.ed-resaltado span', (s) => s.map((x) => x.className + ':' + x.textContent));
  for (const c of ['r-com:# suma de 1 a 4', 'r-clave:mientras', 'r-clave:locales', 'r-nombre:s', 'r-num:4', 'r-txt:"fin"', 'r-txt:" "']) assert.ok(clases.includes(c), c);
  assert.strictEqual(await correr(p), 'terminada');
  const nat = nativo({ 'test.fc': SUMA });
  const v = await consola(p);
  assert.strictEqual(v.map((x) => x.texto).join(''), nat.err.toString('latin1'));
  assert.deepStrictEqual(v.map((x) => x.texto), ['1', ' ', '3', ' ', '6', ' ', '10', ' ', 'fin']);
  // Each value's step is an instruction that prints.
  const { pasos } = pasosDe(nat.solo);
  assert.strictEqual(await p.textContent('#totalPasos'), String(pasos.length));
  for (const x of v) assert.match(pasos[x.paso - 1], /^\[\d+\] LLAMAR E IMPRIMIR/, x.texto);
  assert.ok(v[2].paso > v[0].paso);
  await p.click(`#consolaValores .c-pieza:nth-child(3)`);
  assert.strictEqual(await paso(p, v[2].paso), v[2].paso);
  assert.strictEqual(await p.textContent('#instruccion'), pasos[v[2].paso - 1]);
  assert.deepStrictEqual(await p.$$eval('#consolaValores .c-pieza.actual', (x) => x.map((e) => e.textContent)), ['3']);
  await p.screenshot({ path: path.join(CAPTURAS, 'taller.png') });
  // The viewer's keys step through the run once the focus leaves the editor.
  await p.click('#cabPaso');
  await p.keyboard.press('ArrowRight');
  assert.strictEqual(await paso(p, v[2].paso + 1), v[2].paso + 1);
  await p.keyboard.press('Home');
  assert.strictEqual(await paso(p, 1), 1);
  // Typing in the editor does not step.
  await p.click('.ed-area:not([hidden])');
  await p.keyboard.press('ArrowRight');
  assert.strictEqual(await paso(p), 1);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

// Values that could be mistaken for the trace around them, in the merged stream.
const ENGANOSOS = {
  lineas: 'main {\n  "a\\nb"\n  ""\n  "\\n"\n  "c"\n}\n',
  'like a step': 'main {\n  "\\n[3] ENTERO 1\\n"\n  "-------------------- x\\n"\n  1\n}\n',
  'like the banner': 'main {\n  "\\n           ******* INTERPRETE *******\\n"\n  2\n}\n',
  'after an error': 'f $x { = x / nadie }\ng { "en g "; = f(1) + 1 }\nmain {\n  "antes "\n  g\n}\n',
};

test('the console places tricky values: line ends, empty texts, text like trace lines, values after an error', { skip: SALTAR }, async () => {
  const p = await abrir();
  await unFichero(p);
  for (const [nombre, fuente] of Object.entries(ENGANOSOS)) {
    await p.evaluate((f) => window.taller.editor.poner({ 'test.fc': f }, 'test.fc'), fuente);
    await correr(p, { boton: true });
    const nat = nativo({ 'test.fc': fuente });
    const v = await consola(p);
    assert.strictEqual(v.map((x) => x.texto + (x.error ? '\n' : '')).join(''), nat.err.toString('latin1'), nombre);
    const { pasos } = pasosDe(nat.solo);
    assert.strictEqual(await p.textContent('#totalPasos'), String(pasos.length), nombre);
    // Up to the first error, every value comes from an instruction that prints.
    for (const x of v.slice(0, v.findIndex((y) => y.error) >>> 0)) {
      if (x.texto !== '') assert.match(pasos[x.paso - 1], /^\[\d+\] LLAMAR E IMPRIMIR/, nombre + ': ' + JSON.stringify(x.texto));
    }
  }
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

// Source -> the highlighted pieces, as class:text, blanks and punctuation left out.
const RESALTADO = [
  ['si sI Si siX', ['r-clave:si', 'r-clave:sI', 'r-nombre:Si', 'r-nombre:siX']],
  ['requiere_x requiere2 requiere"a.fc"', ['r-nombre:requiere_x', 'r-nombre:requiere2', 'r-clave:requiere', 'r-txt:"a.fc"']],
  ['\u00f1u \u00d1u ca\u00f1a', ['r-nombre:\u00f1u', 'r-nombre:\u00d1u', 'r-nombre:ca\u00f1a']],
  ['x = 9abc', ['r-nombre:x', 'r-num:9', 'r-nombre:abc']],
  ["'it''s' 'a\\'b' \"#no\" # s\u00ed 'x'", ["r-txt:'it''s'", "r-txt:'a\\'b'", 'r-txt:"#no"', "r-com:# s\u00ed 'x'"]],
  ['"dos\n  l\u00edneas" y', ['r-txt:"dos\n  l\u00edneas"', 'r-clave:y']],
  ['"sin fin\nmain', ['r-txt:"sin fin\nmain']],
  ['a#b\nc', ['r-nombre:a', 'r-com:#b', 'r-nombre:c']],
];

test('highlighting follows the lexical rules: keyword case, word characters, texts, comments', { skip: SALTAR }, async () => {
  const p = await abrir();
  for (const [fuente, esperado] of RESALTADO) {
    const piezas = await p.evaluate((f) => {
      const d = document.createElement('div');
      d.innerHTML = resaltar(f);
      return [...d.querySelectorAll('span')].map((x) => x.className + ':' + x.textContent);
    }, fuente);
    assert.deepStrictEqual(piezas, esperado, fuente);
  }
  await p.close();
});

test('compile errors are marked in the editor at their line and column, in the file they are in', { skip: SALTAR }, async () => {
  const p = await abrir();
  await escribir(p, 'main {\n  locales x\n  x = 3 +* 2\n}\n');
  assert.strictEqual(await correr(p), 'terminada');
  assert.strictEqual(await p.evaluate(() => document.body.dataset.marca), 'test.fc:3:10');
  assert.match(await p.textContent('.ed-mensaje'), /l\u00ednea 3, columna 10: S\u00edmbolo extra\u00f1o/);
  assert.strictEqual(await p.textContent('.ed-linea-error'), '3');
  // The caret of the area stands on the character the compiler stopped at.
  assert.strictEqual(await p.evaluate(() => document.querySelector('.ed-area:not([hidden])').selectionStart), 'main {\n  locales x\n  x = 3 +'.length);
  // Editing the file takes the mark away.
  await p.keyboard.type(' ');
  assert.strictEqual(await p.evaluate(() => document.body.dataset.marca), undefined);
  // An error in an included file: its tab is chosen and marked.
  p.once('dialog', (d) => d.accept('util.fc'));
  await p.click('#bFichero');
  await escribir(p, 'doble $n {\n\t= n +* 2\n}\n');
  await p.click('.fich-pestana[data-fichero="test.fc"]');
  await escribir(p, 'requiere "util.fc"\nmain { doble(1) }\n');
  await correr(p);
  assert.strictEqual(await p.evaluate(() => document.body.dataset.marca), 'util.fc:2:7');
  assert.strictEqual(await p.evaluate(() => document.querySelector('.ed-area:not([hidden])').dataset.fichero), 'util.fc');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('requiere finds the file of another tab; a run-time error opens the viewer at the first error', { skip: SALTAR }, async () => {
  const p = await abrir();
  await unFichero(p);
  p.once('dialog', (d) => d.accept('util.fc'));
  await p.click('#bFichero');
  const util = 'doble $n { = n * 2 }\nfalla { = 1 / nadie }\n';
  await escribir(p, util);
  await p.click('.fich-pestana[data-fichero="test.fc"]');
  const prog = 'requiere "util.fc"\nmain {\n  doble(21); " "\n  falla\n  "no se llega"\n}\n';
  await escribir(p, prog);
  assert.strictEqual(await correr(p), 'terminada');
  const nat = nativo({ 'test.fc': prog, 'util.fc': util });
  assert.strictEqual(nat.estado, 2);
  const v = await consola(p);
  assert.deepStrictEqual(
    v.map((x) => [x.texto, x.error]),
    [
      ['42', false],
      [' ', false],
      ['[Int\u00e9rprete] ERROR: Dato desconocido', true],
      ['1', false], // main's statement still prints what falla had pushed
      ['[Int\u00e9rprete] ERROR: Dato desconocido', true],
    ],
  );
  const { error } = pasosDe(nat.junto);
  assert.strictEqual(await paso(p, error + 1), error + 1);
  assert.strictEqual(v[2].paso, error + 1);
  assert.strictEqual(await p.evaluate(() => document.body.dataset.estadoSalida), '2');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('requiere finds a tab by the bytes of its name as natively: ISO-8859-1 names, folders, paths', { skip: SALTAR }, async () => {
  const p = await abrir();
  await unFichero(p);
  const avisos = [];
  const nuevo = async (nombre, texto) => {
    await p.evaluate(() => { document.getElementById('aviso').textContent = ''; });
    p.once('dialog', (d) => d.accept(nombre));
    await p.click('#bFichero');
    if (texto !== undefined) await escribir(p, texto);
    else avisos.push(await p.textContent('#aviso'));
  };
  // Names the program could never ask for, or a file that would be a folder too, are refused.
  await nuevo('x\u0100.fc');
  await nuevo('sub/../a.fc');
  const ficheros = {
    'a\u00f1o.fc': 'n 1\n',
    'sub/b\u00e9.fc': 'm 2\n',
    // "año.fc" in UTF-8, read as ISO-8859-1: another name, which "año.fc" does not find.
    'a\u00c3\u00b1o.fc': 'u 3\n',
    'A\u00d1O.fc': 'v 4\n',
  };
  for (const [n, t] of Object.entries(ficheros)) await nuevo(n, t);
  await nuevo('sub');
  await p.click('.fich-pestana[data-fichero="test.fc"]');
  ficheros['test.fc'] =
    'requiere "a\u00f1o.fc"\nrequiere "./sub/../sub//b\u00e9.fc"\nrequiere "nada/../A\u00d1O.fc"\nrequiere "sub"\n' +
    'main {\n  n; " "; m; " "\n  u\n}\n';
  await escribir(p, ficheros['test.fc']);
  assert.strictEqual(await correr(p), 'terminada');
  const nat = nativo(ficheros);
  assert.deepStrictEqual((await consola(p)).map((x) => x.texto), ['1', ' ', '2', ' ', '[Int\u00e9rprete] ERROR: Dato desconocido']);
  // The listing of the module names what was included (not the file through a missing
  // folder), byte for byte as natively.
  const [d] = await Promise.all([p.waitForEvent('download'), p.click('#bBajarTraza')]);
  assert.ok(fs.readFileSync(await d.path()).equals(nat.junto), 'run.txt differs from the native merged output');
  assert.strictEqual(avisos.length, 3);
  for (const a of avisos) assert.match(a, /ISO-8859-1|a la vez un fichero y una carpeta/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('an endless loop: stopped at once without the trace, cut at the size cap with it', { skip: SALTAR }, async () => {
  const p = await abrir();
  await escribir(p, 'main {\n  mientras cierto {\n  }\n}\n');
  await p.uncheck('#conTraza');
  await p.click('#bEjecutar');
  await p.waitForFunction(() => /instrucciones/.test(document.getElementById('tallerProgreso').textContent), null, { timeout: 10000 });
  assert.strictEqual(await p.isEnabled('#bDetener'), true);
  await p.click('#bDetener');
  await p.waitForFunction(() => document.body.dataset.ejecucion === 'detenida', null, { timeout: 3000 });
  // The state is set before the page has read the end of the output; the notice follows it.
  await p.waitForFunction(() => /sin traza/.test(document.getElementById('portada').textContent), null, { timeout: 3000 }).catch(() => {});
  assert.match(await p.textContent('#portada'), /sin traza/);
  assert.deepStrictEqual(await p.$$eval('#descargas button', (b) => b.filter((x) => !x.hidden).map((x) => x.id)), ['bBajarErrores']);
  assert.match(await p.textContent('#tallerNota'), /detenida/);
  assert.strictEqual(await p.isEnabled('#bEjecutar'), true);
  // With the trace and a cap of 1 MB the run stops there and says so; the console still has
  // every value written before the cut.
  await escribir(p, 'main {\n  locales i\n  i = 0\n  mientras cierto {\n    i = i + 1\n    i; " "\n  }\n}\n');
  await p.check('#conTraza');
  await p.fill('#limite', '1');
  assert.strictEqual(await correr(p, { boton: true }), 'cortada');
  assert.match(await p.textContent('#tallerNota'), /l\u00edmite de 1\.0 MB/);
  const tam = await p.evaluate(() => window.taller.T.ultima.r.combinada.size);
  assert.ok(tam <= 1 << 20 && tam > 1 << 19, String(tam));
  assert.ok(+(await p.textContent('#totalPasos')).replace(/\D/g, '') > 1000);
  const errores = await p.evaluate(() => window.taller.T.ultima.r.errores.text());
  const v = await consola(p);
  assert.strictEqual(v.map((x) => x.texto).join(''), errores);
  assert.ok(v.length > 100 && v[0].texto === '1' && v[2].texto === '2', JSON.stringify(v.slice(0, 3)));
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('a character outside ISO-8859-1 is reported before the run; Latin-1 output is shown as such', { skip: SALTAR }, async () => {
  const p = await abrir();
  await escribir(p, "main {\n  '\u00f1and\u00fa \u20ac'\n}\n");
  const antes = await p.evaluate(() => window.taller.T.ultima);
  await p.keyboard.press('Control+Enter');
  await p.waitForFunction(() => document.body.dataset.ejecucion === 'latin1');
  assert.strictEqual(await p.evaluate(() => window.taller.T.ultima), antes); // nothing ran
  assert.strictEqual(await p.evaluate(() => document.body.dataset.marca), 'test.fc:2:10');
  assert.match(await p.textContent('.ed-mensaje'), /\u00ab\u20ac\u00bb \(U\+20AC\)/);
  // Without it the text goes to the program as the Latin-1 bytes and comes back the same.
  await p.keyboard.press('End');
  await p.keyboard.press('Shift+Home');
  const texto = "  '\u00f1and\u00fa \u0085\u00ff'";
  await p.keyboard.type(texto);
  assert.strictEqual(await correr(p), 'terminada');
  assert.deepStrictEqual((await consola(p)).map((x) => x.texto), ['\u00f1and\u00fa \u0085\u00ff']);
  const nat = nativo({ 'test.fc': "main {\n" + texto + "\n}\n" });
  assert.strictEqual(nat.err.toString('latin1'), '\u00f1and\u00fa \u0085\u00ff');
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('an example from the menu loads all its files and runs as natively', { skip: SALTAR }, async () => {
  const p = await abrir();
  const grupos = await p.$$eval('#ejemplos optgroup', (g) => g.map((x) => x.label + ':' + x.children.length));
  assert.ok(grupos.some((g) => g.startsWith('examples/:')), grupos.join());
  for (const guia of ['lenguaje.md', 'mensajes.md', 'traza.md']) assert.ok(grupos.some((g) => g.startsWith('docs/' + guia)), guia);
  const antes = await p.evaluate(() => window.taller.editor.textos());
  await p.selectOption('#ejemplos', { label: 'factorial' });
  // What the example replaced can be had back.
  await p.click('#bRecuperar');
  assert.deepStrictEqual(await p.evaluate(() => window.taller.editor.textos()), antes);
  await p.selectOption('#ejemplos', { label: 'factorial' });
  const fuente = fs.readFileSync(path.join(VISOR, '..', 'examples', 'factorial', 'test.fc'), 'latin1');
  assert.strictEqual(await p.inputValue('.ed-area:not([hidden])'), fuente);
  await correr(p);
  assert.strictEqual((await consola(p)).map((x) => x.texto).join(''), fs.readFileSync(path.join(VISOR, '..', 'examples', 'factorial', 'expected.stderr'), 'latin1'));
  // The guide's example of requiere comes with both of its files.
  const opcion = await p.$eval('#ejemplos', (s) => [...s.options].find((o) => /Including other files/.test(o.textContent)).value);
  await p.selectOption('#ejemplos', opcion);
  assert.deepStrictEqual(await p.$$eval('.fich-pestana', (x) => x.map((t) => t.dataset.fichero)), ['test.fc', 'util.fc']);
  await correr(p);
  assert.deepStrictEqual((await consola(p)).map((x) => x.texto), ['42']);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('the files outlive a reload, and a shared link brings them all to a fresh browser', { skip: SALTAR }, async () => {
  const p = await abrir();
  await unFichero(p);
  await escribir(p, 'requiere "b.fc"\nmain { b; " \u00e1" }\n');
  p.once('dialog', (d) => d.accept('b.fc'));
  await p.click('#bFichero');
  await escribir(p, 'b { = "de b" }\n');
  await p.waitForTimeout(400); // the save waits for typing to pause
  await p.reload();
  await p.waitForSelector('body[data-motor]');
  const textos = () => p.evaluate(() => window.taller.editor.textos());
  const esperado = { 'test.fc': 'requiere "b.fc"\nmain { b; " \u00e1" }\n', 'b.fc': 'b { = "de b" }\n' };
  assert.deepStrictEqual(await textos(), esperado);
  await p.click('#bCompartir');
  await p.waitForFunction(() => document.getElementById('enlace').value !== '');
  const enlace = await p.inputValue('#enlace');
  assert.match(enlace, /\?taller#fc=[A-Za-z0-9_-]+$/);
  await p.close();
  // Another browser, with nothing kept, opens the link.
  const otro = await lanzar();
  const ctx = await otro.newContext();
  if (NATIVO) {
    await ctx.exposeBinding('__motorNativo', motorNativo);
    await ctx.addInitScript(MOTOR_NATIVO);
  }
  const q = await abrir(enlace, ctx);
  assert.deepStrictEqual(await q.evaluate(() => window.taller.editor.textos()), esperado);
  assert.strictEqual(await correr(q), 'terminada');
  assert.deepStrictEqual((await consola(q)).map((x) => x.texto), ['de b', ' \u00e1']);
  assert.deepStrictEqual(q.fallos, []);
  await otro.close();
});

test('the downloads: run.txt as ente > run.txt 2>&1 writes it, each stream apart, and the sources', { skip: SALTAR }, async () => {
  const p = await abrir();
  const ficheros = { 'test.fc': 'requiere "dos.fc"\nmain {\n  locales l\n  l = <1, "dos">\n  l.anadir dos\n  l.num; " "\n  l\n  1 / nadie\n}\n', 'dos.fc': 'dos "\u00f1"\n' };
  await p.evaluate((f) => window.taller.editor.poner(f, 'test.fc'), ficheros);
  await correr(p);
  const nat = nativo(ficheros);
  const bajar = async (boton) => {
    const [d] = await Promise.all([p.waitForEvent('download'), p.click(boton)]);
    return { nombre: d.suggestedFilename(), bytes: fs.readFileSync(await d.path()) };
  };
  const traza = await bajar('#bBajarTraza');
  assert.strictEqual(traza.nombre, 'run.txt');
  assert.ok(traza.bytes.equals(nat.junto), 'run.txt differs from the native merged output');
  assert.ok((await bajar('#bBajarSalida')).bytes.equals(nat.solo), 'standard output differs');
  assert.ok((await bajar('#bBajarErrores')).bytes.equals(nat.err), 'standard error differs');
  // Two files come as a zip archive; unzip reads it back to the same bytes.
  const fuentes = await bajar('#bBajarFuentes');
  assert.strictEqual(fuentes.nombre, 'programa.zip');
  const z = path.join(dir, 'programa.zip');
  fs.writeFileSync(z, fuentes.bytes);
  for (const [n, t] of Object.entries(ficheros)) {
    assert.strictEqual(execFileSync('unzip', ['-p', z, n]).toString('latin1'), t, n);
  }
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});

test('served by a static web server, taller.html opens the playground and runs', { skip: SALTAR }, async () => {
  const tipos = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const servidor = http.createServer((pet, res) => {
    const f = path.join(VISOR, decodeURIComponent(new URL(pet.url, 'http://x').pathname));
    if (!f.startsWith(VISOR + path.sep) || !fs.existsSync(f) || !fs.statSync(f).isFile()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': tipos[path.extname(f)] || 'application/octet-stream' });
    fs.createReadStream(f).pipe(res);
  });
  await new Promise((hecho) => servidor.listen(0, '127.0.0.1', hecho));
  try {
    const p = await abrir('http://127.0.0.1:' + servidor.address().port + '/taller.html');
    assert.match(p.url(), /\/index\.html\?taller$/);
    await escribir(p, SUMA);
    assert.strictEqual(await correr(p), 'terminada');
    assert.strictEqual((await consola(p)).map((x) => x.texto).join(''), '1 3 6 10 fin');
    assert.deepStrictEqual(p.fallos, []);
    await p.close();
  } finally {
    servidor.close();
  }
});
