// What the viewer's browser tests share: running ente on a program and saving its output in
// both shapes (standard output alone, and both streams merged), reading what the trace text
// says without the page's code, and driving the page in a browser (lanzar, lanzarConPerfil).
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const playwright = require('playwright-core');

const ENTE = process.env.ENTE;

// The browser every test drives, named by VISOR_NAVEGADOR: Debian's chromium (the default) or
// Debian's firefox-esr, driven through WebDriver BiDi. Both are driven by playwright-core, so a
// test is written once for the two; tests/correr.sh --firefox picks the second. CHROMIUM and FIREFOX
// give the programs' paths.
const NAVEGADOR = process.env.VISOR_NAVEGADOR || 'chromium';
const NAVEGADORES = {
  chromium: {
    tipo: playwright.chromium,
    opciones: {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    },
  },
  firefox: {
    tipo: playwright.firefox,
    // The moz- channel makes playwright speak WebDriver BiDi to a stock Firefox.
    opciones: { executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', channel: 'moz-firefox' },
  },
};
assert.ok(NAVEGADORES[NAVEGADOR], `VISOR_NAVEGADOR must be one of ${Object.keys(NAVEGADORES).join(', ')}`);

// playwright-core speaks a newer WebDriver BiDi than firefox-esr in three places, bridged here
// on the socket between the two, so that tests and page see what each expects:
// - playwright clears each new page's colour-scheme override with a command firefox-esr does
//   not know (emulation.setMediaFeaturesOverride); no test sets one, so it is answered as done;
// - it follows a download by an id that firefox-esr does not send: the download's URL (a
//   fresh blob: URL for each of the page's downloads) stands for it;
// - it saves every download of a browser in one folder, where firefox-esr names a second
//   "run.txt" "run(1).txt" and says so: such a download keeps the name the page gave it, and
//   replaces the older file, which its test has read by then.
// And firefox-esr writes to the socket without TCP_NODELAY: a reply that follows another one
// waited for this side's delayed acknowledgement, about 40 ms, which made every locator call
// some 100 ms. A pong, which asks for no answer, sent as each message comes in carries that
// acknowledgement at once.
let puenteHecho = false;
const bajadas = new Map(); // URL -> the name the page gave, for a download firefox-esr renamed
function puenteBidi() {
  if (puenteHecho) return;
  puenteHecho = true;
  const { server } = require('playwright-core/lib/coreBundle');
  const transporte = server && server.WebSocketTransport && server.WebSocketTransport.prototype;
  assert.ok(transporte && transporte.send, 'playwright-core has no WebSocketTransport any more: see puenteBidi in tests/comun.js');
  const enviar = transporte.send;
  transporte.send = function (m) {
    if (m && m.method === 'browser.setDownloadBehavior') this.carpetaBajadas = m.params.downloadBehavior.destinationFolder;
    if (m && m.method === 'emulation.setMediaFeaturesOverride' && Object.values(m.params.features).every((v) => v == null)) {
      setImmediate(() => this.onmessage && this.onmessage({ type: 'success', id: m.id, result: {} }));
      return;
    }
    enviar.call(this, m);
  };
  Object.defineProperty(transporte, 'onmessage', {
    configurable: true,
    get() {
      return this.alRecibir;
    },
    set(f) {
      this.alRecibir =
        f &&
        ((m) => {
          if (this._ws && this._ws.readyState === 1) this._ws.pong();
          f(recibido(m, this.carpetaBajadas));
        });
    },
  });
}

function recibido(m, carpeta) {
  const p = m && m.type === 'event' && m.params;
  if (!p || p.download !== undefined || p.navigation) return m;
  if (m.method === 'browsingContext.downloadWillBegin') {
    p.download = p.url;
    const r = /^(.*)\(\d+\)(\.[^.]*)?$/.exec(p.suggestedFilename || '');
    if (r && carpeta && fs.existsSync(path.join(carpeta, r[1] + (r[2] || '')))) {
      p.suggestedFilename = r[1] + (r[2] || '');
      bajadas.set(p.url, p.suggestedFilename);
    }
  } else if (m.method === 'browsingContext.downloadEnd') {
    p.download = p.url;
    const nombre = bajadas.get(p.url);
    bajadas.delete(p.url);
    if (nombre && p.status === 'complete' && p.filepath) fs.renameSync(p.filepath, path.join(path.dirname(p.filepath), nombre));
  }
  return m;
}

// Playwright types into a box through BiDi by editing its value at the selection; a number box
// has no selection, so fill appended to what the box held instead of typing over it, as a
// person who selects the box and types does. A number box is filled at once here, with the
// input event that typing gives, as playwright fills a date box.
let rellenoArreglado = false;
function arreglar(pagina) {
  if (rellenoArreglado) return;
  rellenoArreglado = true;
  const marco = Object.getPrototypeOf(pagina.mainFrame());
  const rellenar = marco.fill;
  marco.fill = async function (selector, valor, opciones) {
    const hecho = await this.locator(selector).evaluate(
      (e, v) => {
        if (!(e instanceof HTMLInputElement) || e.type !== 'number' || e.disabled || e.readOnly) return false;
        e.focus();
        e.value = v;
        e.dispatchEvent(new InputEvent('input', { bubbles: true, composed: true, data: v, inputType: 'insertText' }));
        return true;
      },
      valor,
      opciones,
    );
    if (!hecho) await rellenar.call(this, selector, valor, opciones);
  };
}
function conArreglos(contexto) {
  contexto.on('page', arreglar);
  contexto.pages().forEach(arreglar);
  return contexto;
}

function opcionesDe(opciones) {
  const n = NAVEGADORES[NAVEGADOR];
  if (NAVEGADOR === 'firefox') puenteBidi();
  const args = (n.opciones.args || []).concat((opciones && opciones.args) || []);
  return { ...n.opciones, headless: true, ...opciones, args };
}

// The chosen browser, headless, with nothing kept: lanzar(opciones) is playwright's launch,
// and lanzarConPerfil(perfil, opciones) its launchPersistentContext (viewport, acceptDownloads).
async function lanzar(opciones) {
  const b = await NAVEGADORES[NAVEGADOR].tipo.launch(opcionesDe(opciones));
  if (NAVEGADOR === 'firefox') {
    const nuevoContexto = b.newContext.bind(b);
    b.newContext = async (o) => conArreglos(await nuevoContexto(o));
    const nuevaPagina = b.newPage.bind(b);
    b.newPage = async (o) => {
      const p = await nuevaPagina(o);
      arreglar(p);
      return p;
    };
  }
  return b;
}
async function lanzarConPerfil(perfil, opciones) {
  const c = await NAVEGADORES[NAVEGADOR].tipo.launchPersistentContext(perfil, opcionesDe(opciones));
  return NAVEGADOR === 'firefox' ? conArreglos(c) : c;
}
// VISOR_PAGINA: another copy of the page, to check that a test fails on an older one.
const PAGINA = 'file://' + (process.env.VISOR_PAGINA || path.resolve(__dirname, '..', 'index.html'));
const FORMAS = ['solo', 'junto'];
let navegador, dir;

async function iniciar(prefijo) {
  assert.ok(ENTE && fs.existsSync(ENTE), 'ENTE must name the built ente binary');
  dir = fs.mkdtempSync(path.join(os.tmpdir(), prefijo || 'visor-pruebas-'));
  navegador = await lanzarConPerfil(path.join(dir, 'perfil'), { viewport: { width: 1440, height: 860 } });
  return dir;
}

async function terminar() {
  if (navegador) await navegador.close();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
  navegador = dir = null;
}

const carpeta = () => dir;

function ejecutar(nombre, fuente) {
  const d = path.join(dir, nombre);
  fs.mkdirSync(d, { recursive: true });
  const ficheros = typeof fuente === 'string' ? { 'test.fc': fuente } : fuente;
  for (const [f, texto] of Object.entries(ficheros)) fs.writeFileSync(path.join(d, f), texto, 'latin1');
  const r = { solo: path.join(d, 'solo.txt'), junto: path.join(d, 'junto.txt'), err: path.join(d, 'err.txt') };
  execFileSync('sh', ['-c', `"${ENTE}" > solo.txt 2> err.txt; "${ENTE}" > junto.txt 2>&1; true`], { cwd: d });
  r.fuente = path.join(d, 'test.fc');
  return r;
}

// What the trace text says, read without the page's code: steps, depth and stacks.
function leerTraza(fichero) {
  const l = fs.readFileSync(fichero).toString('latin1').split('\n');
  if (l[l.length - 1] === '') l.pop();
  const inicio = l.findIndex((x) => /^ {11}\*{7} INTERPRETE/.test(x));
  const pasos = []; // { linea, texto, nivel }
  let nivel = -1;
  let nodos = 0;
  const errores = [];
  for (let i = inicio + 1; i < l.length; i++) {
    const x = l[i];
    if (/^\*{12} NUEVO INTERPRETE/.test(x)) {
      nivel++;
      nodos++;
    }
    else if (/^\*{12} FIN DEL INTERPRETE/.test(x)) nivel--;
    else if (/^\[Int\u00e9rprete\] ERROR: /.test(x)) {
      errores.push({ linea: i, paso: pasos.length - 1 });
      nivel--;
    } else if (/^\[\d+\] /.test(x) || /^-{20} /.test(x)) pasos.push({ linea: i, texto: x, nivel });
  }
  const pila = (k) => {
    let i = pasos[k].linea - 1;
    const items = [];
    while (/^ {12}\S/.test(l[i])) items.unshift(l[i--]);
    return l[i] === '      Contenido de la pila:' ? [l[i]].concat(items).join('\n') : '(pila vac\u00eda)';
  };
  return { lineas: l, pasos, errores, pila, nodos };
}

async function abrir(fichero, opciones) {
  const pagina = await navegador.newPage();
  const fallos = [];
  pagina.on('pageerror', (e) => fallos.push(e.message));
  pagina.fallos = fallos;
  await pagina.goto(PAGINA + ((opciones && opciones.hash) || ''));
  if (fichero) await cargar(pagina, fichero);
  return pagina;
}

async function cargar(pagina, fichero) {
  await pagina.setInputFiles('#fichero', fichero);
  await pagina.waitForSelector('body[data-estado=listo]', { timeout: 20000 });
}

async function paso(pagina) {
  return +(await pagina.evaluate(() => document.body.dataset.paso));
}

async function esperarPaso(pagina, n) {
  await pagina.waitForFunction((n) => document.body.dataset.paso === String(n), n, { timeout: 5000 }).catch(() => {});
  return paso(pagina);
}

async function pulsar(pagina, tecla, esperado) {
  await pagina.keyboard.press(tecla);
  return esperarPaso(pagina, esperado);
}

// The rows of the tree on screen, once the texts of their statements have been read.
async function filas(pagina) {
  await pagina.waitForFunction(() => !document.querySelector('#arbolFilas .pendiente'), null, { timeout: 5000 });
  return pagina.$$eval('#arbolFilas .fila', (fs) => fs.map((f) => f.textContent));
}

async function plegarFila(pagina, texto) {
  const f = pagina.locator('#arbolFilas .fila', { hasText: texto }).first();
  await f.locator('.plegar').click();
}

// To step `paso` (from 1) by the step box, once its parameters and locals are settled.
async function irAlPanel(pagina, paso) {
  await pagina.fill('#numPaso', String(paso));
  await pagina.press('#numPaso', 'Enter');
  assert.strictEqual(await esperarPaso(pagina, paso), paso);
  await pagina.waitForSelector('#variables[data-estado=listo]', { timeout: 20000 });
}

// The first step (from 1) of the interpreter that runs the method of that name, -1 for none.
const primerPaso = (pagina, nombre) =>
  pagina.evaluate((nombre) => {
    const V = window.visor.V;
    const t = V.traza;
    for (let n = 0; n < t.numNodos; n++) {
      const m = V.programa.metodos.get(t.nodos.metodo.a[n]);
      if (m && m.nombre === nombre) return t.nodos.ini.a[n] + 1;
    }
    return -1;
  }, nombre);

module.exports = { irAlPanel, primerPaso, ENTE, NAVEGADOR, lanzar, lanzarConPerfil, PAGINA, FORMAS, iniciar, terminar, carpeta, ejecutar, leerTraza, abrir, cargar, paso, esperarPaso, pulsar, filas, plegarFila };

// A program's folder (test.fc and the files it includes) copied and run like ejecutar's.
function ejecutarCarpeta(origen, nombre) {
  const d = path.join(dir, nombre);
  fs.cpSync(origen, d, { recursive: true });
  const r = { solo: path.join(d, 'solo.txt'), junto: path.join(d, 'junto.txt'), err: path.join(d, 'err.txt') };
  execFileSync('sh', ['-c', `timeout 20 "${ENTE}" > solo.txt 2> err.txt; timeout 20 "${ENTE}" > junto.txt 2>&1; true`], { cwd: d });
  return r;
}
module.exports.ejecutarCarpeta = ejecutarCarpeta;

// Lines of the trace's own kinds, printed by a program as values.
const IMITADAS = {
  sentencia: '-------------------- x = 1',
  instruccion: '[1] ENTERO 5',
  pila: '      Contenido de la pila:^            entero 3',
  item: '            entero 7',
  contiene: '      Local 0 contiene    entero 4',
  error: '[Int\u00e9rprete] ERROR: Dato desconocido',
  nuevo: '************ NUEVO INTERPRETE, m\u00e9todo 3',
  fin: '************ FIN DEL INTERPRETE ***************',
  banner: '           ******* INTERPRETE *******',
  destruido: '    >> Texto 5 destruido',
  lista: '      Lista 3 contiene:',
};

function imitadores() {
  const p = {};
  for (const [k, v] of Object.entries(IMITADAS)) {
    // Printed as a statement's value with and without a line end, as a method's result, as
    // a list element added and read back.
    p[k] = `eco $x { = x }
main {
  locales l, x
  l = <"${v}^">
  "${v}"
  "${v}^"
  eco "${v}"
  eco "${v}^^${v}^"
  l.anadir "${v}"
  l.elemento 1
  x = 3
}
`;
  }
  const todas = Object.values(IMITADAS).join('^');
  p.muchas = `eco $x { = x }\nmain {\n  "${todas}"\n  eco "${todas}^"\n  "[3] FIN ^"\n  3\n}\n`;
  // Values printed while an error unwinds the calls.
  p.error = 'c { = zz }\nb { "[1] LOCAL 0^"\n  c }\nmain {\n  "[2] antes"\n  b\n  "no se llega"\n}\n';
  // A backslash is printed as it is, so a dump's \n may be a line end or a backslash and n.
  p.barras = 'main {\n  "a\\\\nb"\n  "a^b"\n  "x\\\\x09y"\n}\n';
  return p;
}
module.exports.imitadores = imitadores;
