// The playground's engine (js/motor.js with motor/ente.js) in a real browser: a run in the
// page writes the bytes the native program (path in ENTE) writes, a run that never ends is
// stopped, and the cap on the size cuts the run and says so.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { lanzar } = require('./comun.js');

const ENTE = process.env.ENTE;
const PAGINA = 'file://' + path.resolve(__dirname, 'motor.html');
const RAIZ = path.resolve(__dirname, '..', '..');

// A printed value after every few steps: the two streams alternate all along.
const IMPRIME = `main {
  locales i
  i = 0
  mientras i < 300 {
    i = i + 1
    '\u00f1' + i
  }
}
`;
const SIN_FIN = 'main { mientras cierto { } }\n';

let navegador, pagina, dir;

// The files of a folder (the expected.* ones left out), or of a table of sources.
function ficherosDe(origen) {
  const r = {};
  if (typeof origen === 'string') {
    const leer = (d, prefijo) => {
      for (const e of fs.readdirSync(d, { withFileTypes: true })) {
        if (e.isDirectory()) leer(path.join(d, e.name), prefijo + e.name + '/');
        else if (!(prefijo === '' && e.name.startsWith('expected.'))) r[prefijo + e.name] = fs.readFileSync(path.join(d, e.name));
      }
    };
    leer(origen, '');
  } else {
    for (const [f, texto] of Object.entries(origen)) r[f] = Buffer.from(texto, 'latin1');
  }
  return r;
}

// The native program on the same files: merged, apart, and with standard output discarded.
function nativo(ficheros, soloDescartado = false) {
  const d = fs.mkdtempSync(path.join(dir, 'caso-'));
  for (const [f, b] of Object.entries(ficheros)) {
    fs.mkdirSync(path.dirname(path.join(d, f)), { recursive: true });
    fs.writeFileSync(path.join(d, f), b);
  }
  const orden = soloDescartado
    ? `"${ENTE}" > /dev/null 2> err_nula; echo $? > estado; true`
    : `"${ENTE}" > junto 2>&1; echo $? > estado; "${ENTE}" > solo 2> err; "${ENTE}" > /dev/null 2> err_nula; true`;
  execFileSync('sh', ['-c', orden], { cwd: d });
  const leer = (n) => fs.readFileSync(path.join(d, n));
  if (soloDescartado) return { errNula: leer('err_nula'), estado: +leer('estado').toString() };
  return { junto: leer('junto'), solo: leer('solo'), err: leer('err'), errNula: leer('err_nula'), estado: +leer('estado').toString() };
}

// Runs in the page; the bytes come back as arrays of numbers.
async function enPagina(ficheros, opciones) {
  const datos = {};
  for (const [f, b] of Object.entries(ficheros)) datos[f] = Array.from(b);
  return pagina.evaluate(async ({ datos, opciones }) => {
    const ficheros = {};
    for (const f in datos) ficheros[f] = new Uint8Array(datos[f]);
    const progreso = [];
    const r = await Motor.ejecutar(Object.assign({ ficheros, alProgreso: (p) => progreso.push(p) }, opciones)).hecho;
    // As base64 (a data: URL), which costs far less than a list of numbers.
    const bytes = (b) => new Promise((listo) => {
      const lector = new FileReader();
      lector.onload = () => listo(lector.result.slice(lector.result.indexOf(',') + 1));
      lector.readAsDataURL(b);
    });
    return {
      combinada: await bytes(r.combinada), salida: await bytes(r.salida), errores: await bytes(r.errores),
      estado: r.estado, cortada: r.cortada, detenida: r.detenida, fallo: r.fallo, progreso,
    };
  }, { datos, opciones: opciones || {} }).then((r) => {
    for (const k of ['combinada', 'salida', 'errores']) r[k] = Buffer.from(r[k], 'base64');
    return r;
  });
}

function igual(b, esperado, que) {
  if (!b.equals(esperado)) {
    let i = 0;
    while (i < b.length && b[i] === esperado[i]) i++;
    assert.fail(`${que}: ${b.length} bytes against ${esperado.length}, first difference at byte ${i}`);
  }
}

before(async () => {
  assert.ok(ENTE && fs.existsSync(ENTE), 'ENTE must name the built ente binary');
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'motor-pruebas-'));
  navegador = await lanzar();
  pagina = await navegador.newPage();
  const fallos = [];
  pagina.on('pageerror', (e) => fallos.push(e.message));
  await pagina.goto(PAGINA);
  assert.ok(await pagina.evaluate(() => Motor.disponible()), 'motor/ente.js did not load');
  assert.deepStrictEqual(fallos, []);
});

after(async () => {
  if (navegador) await navegador.close();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

const PROGRAMAS = [
  ['an example', path.join(RAIZ, 'examples', 'factorial')],
  ['files included across the folder', path.join(RAIZ, 'tests', 'cases', 'fe_incluir')],
  ['a compile error in an included file', path.join(RAIZ, 'tests', 'cases', 'fe_incluir_error')],
  ['a run-time error deep in calls', path.join(RAIZ, 'tests', 'cases', 'in_error_profundo')],
  ['values printed between the steps, in Latin-1', { 'test.fc': IMPRIME }],
];

test('traced and results-only runs write what the native program writes, byte for byte', async () => {
  for (const [que, origen] of PROGRAMAS) {
    const ficheros = ficherosDe(origen);
    const n = nativo(ficheros);
    const r = await enPagina(ficheros);
    igual(r.combinada, n.junto, que + ', combinada');
    igual(r.salida, n.solo, que + ', salida');
    igual(r.errores, n.err, que + ', errores');
    assert.strictEqual(r.estado, n.estado, que + ', estado');
    assert.deepStrictEqual([r.cortada, r.detenida, r.fallo], [false, false, null], que);
    const ultimo = r.progreso[r.progreso.length - 1];
    assert.strictEqual(ultimo.bytes, n.junto.length, que + ', bytes reported at the end');

    const s = await enPagina(ficheros, { traza: false });
    assert.strictEqual(s.salida.length, 0, que + ', results only: no trace');
    igual(s.combinada, n.errNula, que + ', results only');
    igual(s.errores, n.errNula, que + ', results only, errores');
    assert.strictEqual(s.estado, n.estado, que + ', results only, estado');
    // Both runs execute the same instructions; the count does not depend on the trace.
    assert.strictEqual(s.progreso[s.progreso.length - 1].instrucciones, ultimo.instrucciones, que + ', instructions');
  }
});

test('small batches (many Blobs, both streams in each) keep every byte in its place', async () => {
  const ficheros = ficherosDe({ 'test.fc': IMPRIME });
  const n = nativo(ficheros);
  for (const lote of [50, 1000, 70000]) {
    const r = await enPagina(ficheros, { lote });
    igual(r.combinada, n.junto, 'batches of ' + lote + ', combinada');
    igual(r.salida, n.solo, 'batches of ' + lote + ', salida');
    igual(r.errores, n.err, 'batches of ' + lote + ', errores');
  }
});

test('the cap cuts the run at exactly that many bytes and says so', async () => {
  const ficheros = ficherosDe({ 'test.fc': IMPRIME });
  const n = nativo(ficheros);
  for (const limite of [1, 5000, n.junto.length - 1]) {
    const r = await enPagina(ficheros, { limite });
    assert.deepStrictEqual([r.cortada, r.estado], [true, -1], 'cap ' + limite);
    igual(r.combinada, n.junto.subarray(0, limite), 'cap ' + limite);
    assert.strictEqual(r.salida.length + r.errores.length, limite, 'cap ' + limite);
  }
  const justo = await enPagina(ficheros, { limite: n.junto.length });
  assert.deepStrictEqual([justo.cortada, justo.estado], [false, n.estado], 'a run that just fits is whole');
  // An endless traced loop is cut too, and its trace is the native program's beginning.
  const r = await enPagina(ficherosDe({ 'test.fc': SIN_FIN }), { limite: 300000 });
  assert.deepStrictEqual([r.cortada, r.combinada.length], [true, 300000]);
});

test('Stop ends an endless loop at once, traced or not, after progress was reported', async () => {
  for (const traza of [true, false]) {
    const r = await pagina.evaluate(async (traza) => {
      const ficheros = { 'test.fc': new TextEncoder().encode('main { mientras cierto { } }\n') };
      const progreso = [];
      let avisado;
      const avisos = new Promise((res) => { avisado = res; });
      const run = Motor.ejecutar({ ficheros, traza, alProgreso: (p) => { progreso.push(p); if (progreso.length === 3) avisado(); } });
      await avisos;
      run.detener();
      const h = await run.hecho;
      return { detenida: h.detenida, cortada: h.cortada, estado: h.estado, progreso, bytes: h.combinada.size };
    }, traza);
    assert.deepStrictEqual([r.detenida, r.cortada, r.estado], [true, false, -1], 'traza ' + traza);
    const ins = r.progreso.map((p) => p.instrucciones);
    assert.ok(ins[2] > ins[0] && ins[0] > 0, 'the count of instructions grows: ' + ins);
    if (traza) assert.ok(r.bytes > 0 && r.progreso[2].bytes > 0, 'the trace so far is kept');
    else assert.strictEqual(r.bytes, 0);
  }
});

// 10000 calls inside each other, by every form of call: the engine's loop switches frames
// for each, so none of them takes the worker's own stack.
test('the deepest programs run in the browser as natively', async () => {
  const casos = ['in_anidamiento', 'in_anidamiento_asignacion', 'st_recursion_sin_fin'];
  for (const d of fs.readdirSync(path.join(RAIZ, 'tests', 'cases')).sort()) if (d.startsWith('st_llamadas_')) casos.push(d);
  for (const caso of casos) {
    const carpeta = path.join(RAIZ, 'tests', 'cases', caso);
    const ficheros = ficherosDe(carpeta);
    delete ficheros.solo_descartado;
    if (fs.existsSync(path.join(carpeta, 'solo_descartado'))) {
      // Its trace would be gigabytes: the results alone.
      const n = nativo(ficheros, true);
      const r = await enPagina(ficheros, { traza: false });
      assert.strictEqual(r.fallo, null, caso);
      igual(r.combinada, n.errNula, caso);
      continue;
    }
    const n = nativo(ficheros);
    const r = await enPagina(ficheros);
    assert.strictEqual(r.fallo, null, caso);
    igual(r.combinada, n.junto, caso);
  }
});

// 1000 constructs inside each other, of every kind that nests: the compiler keeps them on a
// stack of its own, so they compile in a worker as natively.
test('1000 nested constructs compile in the browser as natively', async () => {
  for (const caso of fs.readdirSync(path.join(RAIZ, 'tests', 'cases')).sort()) {
    if (!caso.startsWith('st_anidamiento_')) continue;
    const ficheros = ficherosDe(path.join(RAIZ, 'tests', 'cases', caso));
    const n = nativo(ficheros);
    const r = await enPagina(ficheros);
    assert.strictEqual(r.fallo, null, caso);
    igual(r.combinada, n.junto, caso);
  }
});

test('without the engine file the page can say what to do', async () => {
  const p = await navegador.newPage();
  await p.setContent('<!DOCTYPE html><title>sin motor</title>');
  await p.addScriptTag({ path: path.resolve(__dirname, '..', 'js', 'motor.js') });
  const r = await p.evaluate(() => {
    try {
      Motor.ejecutar({ ficheros: {} });
      return 'ran';
    } catch (e) {
      return [Motor.disponible(), e.message === Motor.falta, /web\/construir\.sh/.test(Motor.falta)];
    }
  });
  assert.deepStrictEqual(r, [false, true, true]);
  await p.close();
});
