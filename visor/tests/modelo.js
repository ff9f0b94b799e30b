// The trace model of the page (js/textos.js, lector.js, indexador.js, traza.js, indexado.js,
// modelo.js) loaded under node, without a browser: the scripts run in one context as the page
// loads them, and each indexing worker runs in a context of its own, handed the same source
// the page gives a real worker.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const JS = path.resolve(__dirname, '..', 'js');
const SCRIPTS = ['textos.js', 'lector.js', 'indexador.js', 'traza.js', 'indexado.js', 'modelo.js'];
const fuentes = SCRIPTS.map((f) => [f, fs.readFileSync(path.join(JS, f), 'utf8')]);

function contexto() {
  const c = vm.createContext({
    TextDecoder,
    TextEncoder,
    performance,
    navigator: { hardwareConcurrency: 4 },
    setTimeout,
    clearTimeout,
    setImmediate,
    console,
  });
  for (const [f, codigo] of fuentes) vm.runInContext(codigo, c, { filename: f });
  // The scripts' names (functions, classes, constants) by property: m.Traza, m.V.
  return new Proxy(c, { get: (_, nombre) => (typeof nombre === 'string' && /^[A-Za-z_$][\w$]*$/.test(nombre) && nombre !== 'then' ? vm.runInContext('typeof ' + nombre + " === 'undefined' ? undefined : " + nombre, c) : undefined) });
}

// A worker that runs the page's worker source in a context of its own.
function trabajador(codigo) {
  const w = { onmessage: null, terminado: false };
  const propio = vm.createContext({ TextDecoder, TextEncoder, Date, console });
  propio.self = propio;
  propio.postMessage = (m) => setImmediate(() => !w.terminado && w.onmessage && w.onmessage({ data: m }));
  vm.runInContext(codigo, propio);
  w.postMessage = (m) => setImmediate(() => !w.terminado && propio.onmessage({ data: m }));
  w.terminate = () => (w.terminado = true);
  return w;
}

// The file indexed as the page does (partes: the number of workers), its listing read; the
// model's state V holds the trace and program. Answers the context, where the model's
// functions are called.
async function cargar(fichero, partes) {
  const c = contexto();
  const bytes = fs.readFileSync(fichero);
  const file = new Blob([bytes]);
  const g = (x) => c[x];
  const t = new c.Traza(file);
  const cabeza = new Uint8Array(bytes.subarray(0, 1 << 20));
  Object.assign(g('LECTURA'), c.detectarLectura(cabeza));
  const tipo = c.detectarTipo(c.decodificar(cabeza), bytes.length);
  const codigo = c.codigoDeTrabajo(c.trabajoDelVisor, c.TEXTOS_FIJOS);
  await new Promise((listo, fallo) => {
    const ix = new c.Indexado(file, {
      sinListado: tipo.tipo === 'sinCabeza',
      lectura: { utf8: g('LECTURA').utf8, crlf: g('LECTURA').crlf },
      partes: partes || 1,
      nuevoTrabajador: () => trabajador(codigo),
      alRecibir: (m) => {
        t.recibir(m);
        if (m.tipo === 'fin') {
          ix.terminar();
          listo();
        }
      },
      alFallar: (e) => fallo(new Error(e)),
    });
    ix.empezar();
  });
  const V = g('V');
  V.traza = t;
  V.hijos = new Map();
  V.token++;
  c.olvidarLecturas();
  V.programa = c.analizarListado(c.decodificar(new Uint8Array(bytes.subarray(0, Math.max(0, t.banner)))));
  return c;
}

module.exports = { cargar, contexto };
