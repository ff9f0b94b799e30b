// The one file, ente-taller.html (path in ENTE_TALLER), copied alone into an empty folder and
// opened as a learner would: from disk, and from a static web server on this machine. In both
// it must run a program exactly as ente (path in ENTE) does, open a saved trace and load an
// example, and ask for nothing but itself. Skipped when the file has not been built.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const http = require('node:http');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const comun = require('./comun');

const ENTE = process.env.ENTE && path.resolve(process.env.ENTE);
// The browser the other tests drive (comun.js), or Debian's chromium where it names none.
const lanzarConPerfil =
  comun.lanzarConPerfil ||
  ((perfil, opciones) =>
    chromium.launchPersistentContext(perfil, {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
      ...opciones,
    }));
const TALLER = process.env.ENTE_TALLER && path.resolve(process.env.ENTE_TALLER);
const EJEMPLOS = path.resolve(__dirname, '..', '..', 'examples');
const SALTAR = TALLER && fs.existsSync(TALLER) ? false : 'ente-taller.html not built (ENTE_TALLER names it; the build makes it when emcc is installed)';
const MAXIMO = 1000 * 1000; // bytes: small enough to mail

let navegador, dir, solo;

before(async () => {
  if (SALTAR) return;
  assert.ok(ENTE && fs.existsSync(ENTE), 'ENTE must name the built ente binary');
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'un-fichero-'));
  solo = path.join(dir, 'solo');
  fs.mkdirSync(solo);
  fs.copyFileSync(TALLER, path.join(solo, 'ente-taller.html'));
  navegador = await lanzarConPerfil(path.join(dir, 'perfil'), { viewport: { width: 1440, height: 900 }, acceptDownloads: true });
});

after(async () => {
  if (navegador) await navegador.close();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// What ente writes natively for these files: both streams merged, each apart, the status.
function nativo(ficheros) {
  const d = fs.mkdtempSync(path.join(dir, 'nativo-'));
  for (const [f, t] of Object.entries(ficheros)) fs.writeFileSync(path.join(d, f), t, 'latin1');
  execFileSync('sh', ['-c', `"${ENTE}" > junto 2>&1; "${ENTE}" > salida 2> err; echo $? > estado`], { cwd: d });
  const leer = (f) => fs.readFileSync(path.join(d, f));
  return { d, junto: leer('junto'), err: leer('err'), estado: +leer('estado').toString() };
}

// Statements and instructions after the banner, as the viewer counts steps, and the number
// of the step the first error line follows.
function pasos(junto) {
  const l = junto.toString('latin1').split('\n');
  const inicio = l.findIndex((x) => /^ {11}\*{7} INTERPRETE/.test(x));
  const r = [];
  let error = 0;
  for (const x of l.slice(inicio + 1)) {
    if (/^\[-?\d+\] /.test(x) || /^-{20} /.test(x)) r.push(x);
    else if (!error && /^\[Int\u00e9rprete\] ERROR: /.test(x)) error = r.length;
  }
  return { todos: r, error };
}

async function correr(p) {
  await p.evaluate(() => {
    delete document.body.dataset.ejecucion;
    delete document.body.dataset.consola;
  });
  await p.click('#bEjecutar');
  await p.waitForFunction(() => !['corriendo', undefined].includes(document.body.dataset.ejecucion), null, { timeout: 30000 });
  assert.strictEqual(await p.evaluate(() => document.body.dataset.ejecucion), 'terminada');
  await p.waitForFunction(() => document.body.dataset.consola === 'lista', null, { timeout: 20000 });
  await p.waitForSelector('body[data-estado=listo]', { timeout: 20000 });
}

const valores = (p) => p.$$eval('#consolaValores .c-texto', (x) => x.map((e) => e.textContent).join(''));

// A program whose values are Latin-1 and whose run ends in an error: both streams, status 2.
const PROGRAMA = 'cuenta $n {\n  locales i\n  i = 0\n  mientras i < n { i = i + 1; "\u00f1"; i; " " }\n  = n / nadie\n}\nmain {\n  "a\u00f1o "\n  cuenta(3)\n  "no se llega"\n}\n';

// Everything the page asks for, the page itself excepted, and everything it was refused.
function vigilar(p, propia) {
  const otras = [];
  p.on('request', (r) => {
    const u = r.url().replace(/[?#].*$/, '');
    if (u !== propia && !/^(blob|data):/.test(r.url())) otras.push(r.url());
  });
  return otras;
}

async function recorrer(url, propia) {
  const p = await navegador.newPage();
  const fallos = [];
  p.on('pageerror', (e) => fallos.push(e.message));
  const otras = vigilar(p, propia);
  await p.goto(url);
  await p.waitForSelector('body[data-motor]');
  // It opens as the playground, with its engine inside.
  assert.strictEqual(await p.evaluate(() => document.body.dataset.motor), 'listo');
  assert.ok(await p.evaluate(() => document.body.classList.contains('modo-taller')), 'opens in the playground');
  assert.match(p.url(), /\?taller$/);

  // A program typed in runs as natively: the downloaded run.txt is ente > run.txt 2>&1.
  await p.evaluate((f) => window.taller.editor.poner({ 'test.fc': f }, 'test.fc'), PROGRAMA);
  await correr(p);
  const nat = nativo({ 'test.fc': PROGRAMA });
  assert.strictEqual(nat.estado, 2);
  assert.strictEqual(await p.evaluate(() => document.body.dataset.estadoSalida), '2');
  assert.strictEqual(await valores(p), nat.err.toString('latin1'));
  const combinada = Buffer.from(
    await p.evaluate(async () => {
      const b = new Uint8Array(await window.taller.T.ultima.r.combinada.arrayBuffer());
      let s = '';
      for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
      return btoa(s);
    }),
    'base64',
  );
  assert.ok(combinada.equals(nat.junto), 'the merged output differs from the native one');
  // Playwright sees no download through WebDriver BiDi yet: the button is pressed where it can.
  if (comun.NAVEGADOR !== 'firefox') {
    const [descarga] = await Promise.all([p.waitForEvent('download'), p.click('#bBajarTraza')]);
    assert.ok(fs.readFileSync(await descarga.path()).equals(nat.junto), 'run.txt differs from the native merged output');
  }

  // An example from the menu, with its files, runs as its expected output says.
  await p.selectOption('#ejemplos', { label: 'factorial' });
  assert.strictEqual(await p.inputValue('.ed-area:not([hidden])'), fs.readFileSync(path.join(EJEMPLOS, 'factorial', 'test.fc'), 'latin1'));
  await correr(p);
  assert.strictEqual(await valores(p), fs.readFileSync(path.join(EJEMPLOS, 'factorial', 'expected.stderr'), 'latin1'));

  // The viewer opens a trace saved by the native program and goes to its first error.
  const guardada = path.join(nat.d, 'guardada.txt');
  fs.writeFileSync(guardada, nat.junto);
  await p.click('#bModo');
  assert.ok(await p.evaluate(() => !document.body.classList.contains('modo-taller')), 'the viewer mode');
  await p.setInputFiles('#fichero', guardada);
  await p.waitForFunction(() => document.getElementById('nombreTraza').textContent === 'guardada.txt' && document.body.dataset.estado === 'listo', null, { timeout: 20000 });
  const { todos, error } = pasos(nat.junto);
  assert.strictEqual(await p.textContent('#totalPasos'), String(todos.length));
  await p.click('#cabPaso');
  await p.keyboard.press('e');
  await p.waitForFunction((n) => document.body.dataset.paso === String(n), error, { timeout: 5000 }).catch(() => {});
  assert.strictEqual(await p.evaluate(() => document.body.dataset.paso), String(error));
  assert.strictEqual(await p.textContent('#instruccion'), '[25] IDENTIFICADOR nadie');
  assert.strictEqual(todos[error - 1], '[25] IDENTIFICADOR nadie');

  assert.deepStrictEqual(otras, [], 'the page asked for other files or hosts');
  assert.deepStrictEqual(fallos, []);
  await p.close();
}

test('ente-taller.html is one file small enough to mail, and names no other file', { skip: SALTAR }, () => {
  const html = fs.readFileSync(TALLER, 'utf8');
  assert.ok(fs.statSync(TALLER).size <= MAXIMO, `${fs.statSync(TALLER).size} bytes, more than ${MAXIMO}`);
  assert.deepStrictEqual(html.match(/<script[^>]*\ssrc=[^>]*>|<link[^>]*\shref=[^>]*>/gi), null);
});

test('alone in a folder, opened from disk: runs a program as ente does, loads an example, opens a saved trace', { skip: SALTAR }, async () => {
  const f = path.join(solo, 'ente-taller.html');
  const url = 'file://' + f;
  await recorrer(url, url);
});

test('the same file from a static web server: the same, asking the server for nothing else', { skip: SALTAR }, async () => {
  const pedidos = [];
  const servidor = http.createServer((pet, res) => {
    pedidos.push(pet.url);
    const u = new URL(pet.url, 'http://x').pathname;
    if (pedidos.length > 50 || u !== '/ente-taller.html') {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    fs.createReadStream(path.join(solo, 'ente-taller.html')).pipe(res);
  });
  servidor.setTimeout(30000);
  await new Promise((hecho) => servidor.listen(0, '127.0.0.1', hecho));
  try {
    const base = 'http://127.0.0.1:' + servidor.address().port + '/ente-taller.html';
    await recorrer(base, base);
    // The browser may ask for a site icon; nothing else goes to the server.
    assert.deepStrictEqual(pedidos.filter((u) => u !== '/favicon.ico').map((u) => u.replace(/\?.*$/, '')), ['/ente-taller.html']);
  } finally {
    servidor.closeAllConnections();
    servidor.close();
  }
});
