// The replay is exact: for every case and example, the engine (motor/ente.js) run with
// hastaPaso: s stops just before the viewer's step s + 1 (steps counted from 1 as the page
// shows them), so the state it describes there is the one the native trace shows before that
// step: the same stack, value by value, and the innermost frame the step's own method, at the
// step's depth, with its next instruction the step's [n] (or, for a statement marker, one of
// its method's markers). Every step of the small programs is replayed, 100 of the others.
// Usage: node repeticion_exacta.js ENGINE FOLDER...   (each FOLDER: cases or examples)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const assert = require('node:assert');

const [motor, ...grupos] = process.argv.slice(2);
const { carpeta, repetir, repartir } = require('./repeticion_comun.js');
const fabrica = require(path.resolve(motor));
const TODOS = 300; // programs of at most this many steps are replayed at every step
const MUESTRAS = 100;

// The steps of the native trace: where each starts, its [n] (null for a statement marker),
// its method and its depth (0 is main).
function pasosDe(texto) {
  const banner = texto.indexOf('           ******* INTERPRETE *******\n');
  if (banner < 0) return null;
  const pasos = [];
  const metodos = [];
  let ini = banner;
  const rx = /^(?:\[(\d+)\] |-{20} |\*{12} NUEVO INTERPRETE, m\xe9todo (\d+)$|\*{12} FIN DEL INTERPRETE |\[Int\xe9rprete\] ERROR: )/gm;
  rx.lastIndex = ini;
  for (let m; (m = rx.exec(texto)); ) {
    if (m[2] != null) metodos.push(+m[2]);
    else if (m[0][0] === '*' || m[0].startsWith('[Int')) metodos.pop();
    else pasos.push({ ini: m.index, n: m[1] != null ? +m[1] : null, metodo: metodos[metodos.length - 1], nivel: metodos.length - 1 });
  }
  return pasos;
}

const esc = (s) => s.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&');
// Type names as the trace prints them, by type code (a built-in method, 7, and a list's, 10,
// are both "método interno"; the list a list's method belongs to is not in the description).
const TIPOS = { 0: 'entero', 1: 'booleano', 2: 'texto', 3: 'lista', 4: 'ref\\. ente', 5: 'metodo', 6: 'metodo implicito', 7: 'm\xe9todo interno', 10: 'm\xe9todo interno' };

// The stack the trace prints before a step, as a pattern made from the replay's stack: each
// value on a line of its own, by an optional name, its type and value; a text with its
// content (the first 1024 bytes the engine gives, the rest of a longer one left open).
function patronDePila(pila, estado) {
  if (!pila.length) return null;
  let p = '\\n      Contenido de la pila:\\n';
  for (const x of pila) {
    p += ' {12}(?:[^\\n]* = )?' + TIPOS[x.t] + ' ' + x.v + '\\b';
    if (x.t === 2) {
      const t = estado.textos[x.v];
      assert.ok(t, 'text ' + x.v + ' on the stack is not among the live texts');
      p += ' "' + esc(t.texto) + (t.longitud > t.texto.length ? '[^]*?' : '') + '"';
    }
    p += '[^\\n]*\\n';
  }
  return new RegExp(p + '$');
}

async function probar(dir) {
  if (!fs.existsSync(path.join(dir, 'test.fc')) || !fs.existsSync(path.join(dir, 'expected.stdout'))) return [0];
  if (fs.existsSync(path.join(dir, 'solo_descartado'))) return [0];
  const texto = fs.readFileSync(path.join(dir, 'expected.stdout')).toString('latin1');
  const pasos = pasosDe(texto);
  if (!pasos || !pasos.length) return [0];
  const ficheros = carpeta(dir);
  const elegidos = [];
  if (pasos.length <= TODOS) for (let s = 0; s < pasos.length; s++) elegidos.push(s);
  else for (let k = 0; k < MUESTRAS; k++) elegidos.push(Math.round((k * (pasos.length - 1)) / (MUESTRAS - 1)));
  for (const s of elegidos) {
    const paso = pasos[s];
    const donde = path.basename(dir) + ', step ' + (s + 1) + ' (' + texto.slice(paso.ini, texto.indexOf('\n', paso.ini)) + ')';
    const { estado, sentencias } = await repetir(fabrica, ficheros, s);
    assert.ok(estado, donde + ': the replay ended before the step');
    const marcos = estado.marcos;
    assert.strictEqual(marcos.length - 1, paso.nivel, donde + ': depth');
    const f = marcos[marcos.length - 1];
    assert.strictEqual(f.metodo, paso.metodo, donde + ': method');
    if (paso.n != null) assert.strictEqual(f.posicion, paso.n, donde + ': position');
    else assert.ok(sentencias.metodos[f.metodo].some(([pos]) => pos === f.posicion), donde + ': position ' + f.posicion + ' is no statement marker');
    const antes = texto.slice(Math.max(0, paso.ini - (1 << 16)), paso.ini);
    const patron = patronDePila(estado.pila, estado);
    if (patron) assert.match(antes, patron, donde + ': stack ' + JSON.stringify(estado.pila));
    else assert.doesNotMatch(antes, /\n {6}Contenido de la pila:\n(?: {12}[^\n]*\n)+$/, donde + ': the trace prints a stack, the replay has none');
  }
  return [elegidos.length];
}

// Each engine made under node adds its listeners to the process.
process.setMaxListeners(0);
repartir(grupos, probar, (pasos, programas) => 'replayed ' + pasos + ' steps of ' + programas + ' programs: each as the native trace shows it');
