// Stepping by source statement, over the index alone: where each step stands in the sources
// (the engine's table of statements, once the program's files are in use), the keys for the
// next and previous statement, at the same depth and at any depth, the running statement's
// line and a run-time error's line in the playground's editor, and breakpoints on lines.
//
// A statement run is a stretch of steps in one frame with one statement: it starts at a
// statement marker, at the first step of a call, or at the first step back in a frame after
// a call returned. The moves find those starts with the index's binary searches (the
// markers, the frames' first and last steps), never by reading the trace.
/* global V, $, Editor, Repeticion, TEXTOS_FIJOS, decodificar, cotaInf, DE_BYTES, esc, aviso, irA, hijos, sentenciaDe, leerPaso, posicionDe, posicionDeSentencia, primerError, latin1 */
/* exported marcarEnCurso, fuentesPuestas, donde, Pasos */
'use strict';

const Pasos = (function () {
  // The last node whose first step is at or before s (a frame, or a call within it that has
  // already ended).
  function ultimoNodo(s) {
    const t = V.traza;
    const ini = t.nodos.ini.a;
    let a = 0,
      b = t.numNodos - 1,
      r = 0;
    while (a <= b) {
      const m = (a + b) >> 1;
      if (ini[m] <= s) {
        r = m;
        a = m + 1;
      } else b = m - 1;
    }
    return r;
  }

  function marcaTras(s) {
    const t = V.traza;
    const i = t.sentDesde(s + 1);
    return i < t.sent.n ? t.sent.get(i) : Infinity;
  }

  function marcaHasta(s) {
    const t = V.traza;
    const i = t.sentDesde(s + 1) - 1;
    return i >= 0 ? t.sent.get(i) : 0;
  }

  // The first step after s that starts a statement run, at any depth (Infinity: none).
  function sigCualquiera(s) {
    const t = V.traza;
    const n = t.nodoDe(s);
    let r = marcaTras(s);
    const m = ultimoNodo(s) + 1; // the next call to start
    if (m < t.numNodos) r = Math.min(r, t.nodos.ini.a[m]);
    if (t.cerrado(n)) r = Math.min(r, t.nodos.fin.a[n] + 1);
    return r < t.numPasos ? r : Infinity;
  }

  // The first step of the statement run that holds s.
  function inicioDeTramo(s) {
    const t = V.traza;
    const N = t.nodos;
    const n = t.nodoDe(s);
    let r = Math.max(marcaHasta(s), N.ini.a[n]);
    let m = ultimoNodo(s);
    if (m !== n) {
      // A call of this frame that ended before s: the frame went on after its last step.
      while (N.padre.a[m] !== n && N.padre.a[m] >= 0) m = N.padre.a[m];
      r = Math.max(r, N.fin.a[m] + 1);
    }
    return Math.min(r, s);
  }

  function antCualquiera(s) {
    const r = inicioDeTramo(s);
    return r > 0 ? inicioDeTramo(r - 1) : 0;
  }

  // The next statement of the same frame; after its last, the step its caller goes on at.
  function sigMismo(s) {
    const t = V.traza;
    const n = t.nodoDe(s);
    const h = hijos(n);
    const i = sentenciaDe(n, s);
    if (i + 1 < h.stmts.length) return h.stmts[i + 1];
    return t.cerrado(n) && t.nodos.fin.a[n] + 1 < t.numPasos ? t.nodos.fin.a[n] + 1 : Infinity;
  }

  // The previous statement of the same frame; before its first, the caller's statement that
  // made the call.
  function antMismo(s) {
    const t = V.traza;
    const n = t.nodoDe(s);
    const h = hijos(n);
    const i = sentenciaDe(n, s);
    if (i > 0) return h.stmts[i - 1];
    const p = t.nodos.padre.a[n];
    if (p < 0) return 0;
    const llamada = t.nodos.ini.a[n] - 1;
    const j = sentenciaDe(p, llamada);
    return j >= 0 ? hijos(p).stmts[j] : llamada;
  }

  return { sigCualquiera, antCualquiera, sigMismo, antMismo, inicioDeTramo };
})();

// ---- where a step stands in the sources -------------------------------------------------

// The statement at position pos of method metodo, as the engine placed it: { nombre, linea,
// columna, num }, or null.
function dondeEnFuentes(metodo, pos) {
  const f = V.fuentes;
  if (!f || !f.sentencias || pos == null) return null;
  const marcas = f.sentencias.metodos[metodo] || [];
  let num = -1;
  for (const [p, n] of marcas) if (p <= pos) num = n;
  const d = num >= 0 && f.sentencias.sentencias[num];
  return d ? { nombre: f.sentencias.ficheros[d[0]], linea: d[1], columna: d[2], num } : null;
}

async function donde(s) {
  const t = V.traza;
  const info = await leerPaso(s);
  let pos = posicionDe(s, info.linea);
  if (pos == null) pos = await posicionDeSentencia(s, info);
  return dondeEnFuentes(t.nodos.metodo.a[t.nodoDe(s)], pos);
}

function editor() {
  return window.taller && window.taller.editor && document.body.classList.contains('modo-taller') ? window.taller.editor : null;
}

// The source pane (js/fuentes.js) drew the step's statement, d, or found none (null).
function marcarEnCurso(d) {
  document.body.dataset.lineaEnCurso = d ? d.nombre + ':' + d.linea : '';
  const ed = editor();
  if (ed) ed.ponerLinea('actual', d && d.nombre, d && d.linea);
  pintarParadasFuente();
}

// The sources are in use: a run-time error's line is the statement that ran last in the
// innermost frame when the error was reported.
async function fuentesPuestas() {
  const t = V.traza;
  const ed = editor();
  if (ed) ed.ponerLinea('error', null);
  delete document.body.dataset.lineaError;
  const e = t.terminado ? primerError() : null;
  if (e == null) return;
  const d = await donde(e);
  if (!d || V.traza !== t) return;
  document.body.dataset.lineaError = d.nombre + ':' + d.linea;
  if (ed) ed.ponerLinea('error', d.nombre, d.linea);
}

// ---- breakpoints ---------------------------------------------------------------------------

const PARADAS = new Set(); // 'fichero:linea'

function cambiarParada(nombre, linea) {
  const k = nombre + ':' + linea;
  if (PARADAS.has(k)) PARADAS.delete(k);
  else PARADAS.add(k);
  const ed = window.taller && window.taller.editor;
  if (ed) ed.pintar();
  pintarParadasFuente();
  document.body.dataset.paradas = [...PARADAS].join(' ');
}

function pintarParadasFuente() {
  const caja = $('fuente');
  const nombre = caja && caja.dataset.linea ? caja.dataset.linea.replace(/:\d+$/, '') : null;
  if (!nombre) return;
  for (const pos of caja.querySelectorAll('.pos')) pos.classList.toggle('parada', PARADAS.has(nombre + ':' + pos.textContent.trim()));
}

// For each method, the positions of the statements on a breakpoint's line.
function puntosDeParada() {
  const f = V.fuentes;
  const r = new Map();
  if (!f || !f.sentencias) return r;
  const nums = new Set();
  f.sentencias.sentencias.forEach((d, k) => d && PARADAS.has(f.sentencias.ficheros[d[0]] + ':' + d[1]) && nums.add(k));
  for (const [metodo, marcas] of Object.entries(f.sentencias.metodos)) {
    for (const [p, n] of marcas) {
      if (!nums.has(n)) continue;
      if (!r.has(+metodo)) r.set(+metodo, new Set());
      r.get(+metodo).add(p);
    }
  }
  return r;
}

// The next (dir 1) or previous (dir -1) statement marker on a breakpoint's line. Only the
// markers of the methods that have such a statement are looked at: the position of each is
// its next instruction's, read with the others' nearby in one slice of the trace.
async function siguienteParada(s, dir, tok) {
  const t = V.traza;
  const puntos = puntosDeParada();
  if (!puntos.size) return null;
  const BLOQUE = 1 << 20;
  let i = dir > 0 ? t.sentDesde(s + 1) : t.sentDesde(s) - 1;
  let grupo = []; // candidates { m, o: the offset of the line after the marker, pos }
  const probar = async () => {
    const g = grupo;
    grupo = [];
    if (!g.length) return null;
    const a = Math.min(g[0].o, g[g.length - 1].o);
    const b = Math.max(g[0].o, g[g.length - 1].o) + 24;
    const bytes = await t.leer(a, b);
    for (const c of g) {
      const x = /^\[(-?\d+)\]/.exec(latin1(bytes.subarray(c.o - a, c.o - a + 24)));
      if (x && c.pos.has(+x[1] - 1)) return c.m;
    }
    return null;
  };
  for (let vistos = 0; i >= 0 && i < t.sent.n; i += dir, vistos++) {
    if (tok !== V.tokenParada) return undefined;
    if (vistos % 65536 === 65535) await new Promise((ok) => setTimeout(ok, 0));
    const m = t.sent.get(i);
    const n = t.nodoDe(m);
    const pos = puntos.get(t.nodos.metodo.a[n]);
    if (!pos) continue;
    if (!(m + 1 < t.numPasos && t.nodoDe(m + 1) === n)) {
      // A statement that runs no instruction of its own after its marker: placed alone.
      const hallado = await probar();
      if (hallado != null) return hallado;
      const d = await donde(m);
      if (d && PARADAS.has(d.nombre + ':' + d.linea)) return m;
      continue;
    }
    const o = t.offset(m + 1);
    if (grupo.length && Math.abs(o - grupo[0].o) > BLOQUE) {
      const hallado = await probar();
      if (hallado != null) return hallado;
    }
    grupo.push({ m, o, pos });
  }
  return probar();
}

// ---- watches ------------------------------------------------------------------------------

// A watch: a parameter or local of one frame (an interpreter of the trace), { n, tabla, k,
// nombre }. The trace proves every assignment to one, the line "Local k contiene ..." or
// "Param k contiene ..." after the step that assigns it, in the frame's own stretches of
// the trace (never inside the calls it made); the watch stops where the value written
// differs from the one it held.
let VIGIA = null;

// The frame's own byte ranges [desde, hasta) from byte o on (dir 1) or before o (dir -1),
// nearest first, each cut at o: range i runs from the end of the frame's call i - 1 (from the
// frame's start, for the first) to the start of call i (to the frame's end, for the last).
// Only the ranges near o are looked at, however many calls the frame made. A call that never
// ended (the run stopped in it) is the frame's last line.
function* tramosDesde(n, o, dir) {
  const t = V.traza;
  const N = t.nodos;
  const kids = hijos(n).kids;
  const fin = t.cerrado(n) && N.cierre.a[n] >= 0 ? N.cierre.a[n] : t.terminado ? t.file.size : t.leidos;
  const K = kids.length;
  const ultimoCerrado = K === 0 || (t.cerrado(kids[K - 1]) && N.cierreFin.a[kids[K - 1]] >= 0);
  const ultimo = ultimoCerrado ? K : K - 1;
  const desde = (i) => (i === 0 ? N.iniOff.a[n] : N.cierreFin.a[kids[i - 1]]);
  const hasta = (i) => (i < K ? N.iniOff.a[kids[i]] : fin);
  // The calls that start at or before o: the range after the last of them holds o, or follows it.
  const i0 = cotaInf(kids, o + 1, (k) => N.iniOff.a[k]);
  if (dir > 0) {
    for (let i = i0; i <= ultimo; i++) if (Math.max(desde(i), o) < hasta(i)) yield [Math.max(desde(i), o), hasta(i)];
  } else {
    for (let i = Math.min(i0, ultimo); i >= 0; i--) if (desde(i) < Math.min(hasta(i), o)) yield [desde(i), Math.min(hasta(i), o)];
  }
}

// The frame's own ranges, joined into reads of up to a slice where the calls between them are
// short: a loop of many small calls is read in a few large slices, a long call is skipped.
function* lecturas(tramos, dir) {
  const BLOQUE = 1 << 20;
  const HUECO = 1 << 18;
  let u = null;
  for (const [a, b] of tramos) {
    if (a >= b) continue;
    if (u && dir > 0 && a - u[1] < HUECO && b - u[0] <= BLOQUE) u[1] = b;
    else if (u && dir < 0 && u[0] - b < HUECO && u[1] - a <= BLOQUE) u[0] = a;
    else {
      if (u) yield u;
      u = [a, b];
    }
  }
  if (u) yield u;
}

// The watched slot's assignments from byte o on (dir 1) or before o (dir -1), nearest first:
// { paso, valor }. A line read inside a call made between two own ranges is not the frame's.
async function* asignaciones(w, o, dir) {
  const t = V.traza;
  const T = TEXTOS_FIJOS;
  const prefijo = (w.tabla === 'local' ? T.asignaLocal : T.asignaParam) + w.k + T.contiene;
  const BLOQUE = 1 << 20;
  for (const [a0, b0] of lecturas(tramosDesde(w.n, o, dir), dir)) {
    let a = a0;
    let b = b0;
    while (a < b) {
      // One slice of whole lines.
      const desde = dir > 0 ? a : Math.max(a, b - BLOQUE);
      const hasta = dir > 0 ? Math.min(b, a + BLOQUE) : b;
      const bytes = await t.leer(desde, hasta);
      let ini = 0,
        fin = bytes.length;
      if (dir > 0 && hasta < b) {
        const u = bytes.lastIndexOf(10);
        if (u >= 0) fin = u + 1;
      }
      if (dir < 0 && desde > a) {
        const u = bytes.indexOf(10);
        if (u >= 0) ini = u + 1;
      }
      if (fin <= ini) break;
      // The slot's assignment lines are found in the bytes as they are (one character a
      // byte); only those lines are decoded.
      const x = DE_BYTES.decode(bytes.subarray(ini, fin));
      const hallados = [];
      for (let k = x.indexOf(prefijo); k >= 0; k = x.indexOf(prefijo, k + 1)) {
        const o = desde + ini + k;
        if ((k > 0 && x.charCodeAt(k - 1) !== 10) || t.impresionEn(o) >= 0) continue;
        const paso = Math.max(0, t.pasoEn(o));
        // After the last step of a run stopped by an error, the callers' assignments made as
        // it unwinds follow its line: the trace does not say whose they are.
        if (paso === t.numPasos - 1 && t.terminado && t.abierto >= 0) continue;
        if (t.nodoDe(paso) !== w.n) continue;
        const e = x.indexOf('\n', k);
        const linea = decodificar(bytes.subarray(ini + k, ini + (e < 0 ? x.length : e))).replace(/\r$/, '');
        hallados.push({ paso, valor: linea.slice(prefijo.length).trim() });
      }
      if (dir < 0) hallados.reverse();
      yield* hallados;
      if (dir > 0) a = desde + fin;
      else b = desde + ini;
    }
  }
}

// A member's next (dir 1) or previous (dir -1) change, asked of the replay: the engine runs the
// program watching the member, whichever way it is written (by another method, by one that
// runs on its entity, by name), and stops at the first step from s + 1 on that gives it
// another value; back, it runs to s and answers the last such step before.
async function cambioDeMiembro(w, s, dir) {
  const f = V.fuentes;
  if (!f || f.traza !== V.traza) return null;
  const vigilar = { ente: w.ente, miembro: w.id, desde: dir > 0 ? s + 1 : Number.MAX_SAFE_INTEGER };
  const r = await Repeticion.repetir(f.ficheros, dir > 0 ? undefined : s, { vigilar });
  const k = r.vigia ? (dir > 0 ? r.vigia.hallado : r.vigia.ultimo) : -1;
  return k >= 0 ? k : null;
}

async function siguienteCambio(s, dir) {
  const t = V.traza;
  const w = VIGIA;
  if (w.ente != null) return cambioDeMiembro(w, s, dir);
  const de = asignaciones;
  const corte = s + 1 < t.numPasos ? t.offset(s + 1) : t.terminado ? t.file.size : t.leidos;
  if (dir > 0) {
    // The value it holds after s, when the trace shows it; then the first assignment of another.
    let tenia;
    for await (const x of de(w, corte, -1)) {
      tenia = x.valor;
      break;
    }
    for await (const x of de(w, corte, 1)) {
      if (x.valor !== tenia && x.paso > s) return x.paso;
      tenia = x.valor;
    }
    return null;
  }
  // Back: the latest assignment before s whose value the one before it did not hold.
  let previo = null;
  for await (const x of de(w, t.offset(s), -1)) {
    if (previo && previo.valor !== x.valor) return previo.paso;
    previo = x;
  }
  return previo ? previo.paso : null;
}

function vigilar(fila) {
  const t = V.traza;
  const n = t.nodoDe(V.actual);
  const w = { n, tabla: fila.dataset.tabla, k: +fila.dataset.k, nombre: fila.querySelector('.nombre').textContent };
  const igual = VIGIA && VIGIA.n === w.n && VIGIA.tabla === w.tabla && VIGIA.k === w.k;
  VIGIA = igual ? null : w;
  pintarVigia();
  if (VIGIA) aviso('Vigilando ' + w.nombre + ': w y W van al paso siguiente y anterior en que cambia.', 'info');
}

function pintarVigia() {
  const w = VIGIA;
  if (w && w.ente != null) return;
  const n = V.traza && V.actual >= 0 ? V.traza.nodoDe(V.actual) : -1;
  for (const f of document.querySelectorAll('#variables tr[data-tabla]')) {
    f.classList.toggle('vigilado', !!w && w.n === n && f.dataset.tabla === w.tabla && +f.dataset.k === w.k);
  }
  document.body.dataset.vigia = w ? w.tabla + ':' + w.k + ':' + w.nombre : '';
}

// ---- the keys -----------------------------------------------------------------------------

// Each key's move, done or refused, is counted on the page (data-movidas), once the step is
// on screen: what a person sees settle, and what the tests wait for.
async function moverPaso(que) {
  await moverPasoSin(que);
  document.body.dataset.movidas = (+document.body.dataset.movidas || 0) + 1;
}

async function moverPasoSin(que) {
  const t = V.traza;
  if (!t || t.numPasos === 0 || V.actual < 0) return;
  const s = V.actual;
  let d;
  if (que === 'sentencia') d = Pasos.sigCualquiera(s);
  else if (que === 'sentenciaAtras') d = Pasos.antCualquiera(s);
  else if (que === 'sentenciaMisma') d = Pasos.sigMismo(s);
  else if (que === 'sentenciaMismaAtras') d = Pasos.antMismo(s);
  else if (que === 'cambio' || que === 'cambioAtras') {
    if (!VIGIA) return aviso('No se vigila nada: pulse el nombre de un parámetro o local para vigilarlo.', 'info');
    const tok = (V.tokenParada = (V.tokenParada || 0) + 1);
    d = await siguienteCambio(s, que === 'cambio' ? 1 : -1);
    if (tok !== V.tokenParada) return;
    if (d == null) return aviso(VIGIA.nombre + ' no cambia ' + (que === 'cambio' ? 'después' : 'antes') + ' de este paso.', 'info');
  } else {
    if (!(V.fuentes && V.fuentes.traza === t)) return aviso('Las paradas necesitan los ficheros del programa (bot\u00f3n Fuentes).', 'info');
    if (!PARADAS.size) return aviso('No hay paradas: pulse el n\u00famero de una l\u00ednea para poner una.', 'info');
    const tok = (V.tokenParada = (V.tokenParada || 0) + 1);
    document.body.dataset.buscandoParada = '1';
    d = await siguienteParada(s, que === 'parada' ? 1 : -1, tok);
    if (tok !== V.tokenParada) return;
    delete document.body.dataset.buscandoParada;
    if (d == null) return aviso('Ninguna parada ' + (que === 'parada' ? 'despu\u00e9s' : 'antes') + ' de este paso.', 'info');
  }
  if (d === Infinity || d === s) return aviso(que.endsWith('Atras') ? 'No hay sentencia anterior.' : 'No hay m\u00e1s sentencias.', 'info');
  await irA(d);
}

const TECLAS_PASOS = { s: 'sentencia', S: 'sentenciaAtras', l: 'sentenciaMisma', L: 'sentenciaMismaAtras', c: 'parada', C: 'paradaAtras', w: 'cambio', W: 'cambioAtras' };

document.addEventListener('keydown', (e) => {
  if (e.target.matches && e.target.matches('input, textarea, select')) return;
  if (e.ctrlKey || e.altKey || e.metaKey || !TECLAS_PASOS[e.key]) return;
  e.preventDefault();
  moverPaso(TECLAS_PASOS[e.key]);
});

(function iniciarPasos() {
  // The playground's editor, made after this script, marks these breakpoints and sets them.
  if (typeof Editor === 'function') {
    Editor.paradas = PARADAS;
    Editor.alParada = cambiarParada;
  }
  // A click on a parameter's or local's name watches it (or stops watching it).
  $('variables').addEventListener('click', (e) => {
    const c = e.target.closest('td.nombre');
    const f = c && c.closest('tr');
    if (f && f.dataset.tabla && (f.dataset.tabla === 'local' || f.dataset.tabla === 'param') && V.traza && V.actual >= 0) vigilar(f);
  });
  // A member of an entity the replay shows, opened in either pane: a click on its name.
  for (const id of ['variables', 'objetos']) {
    $(id).addEventListener('click', (e) => {
      const c = e.target.closest('table.dentro td.nombre[data-id]');
      const det = c && c.closest('details[data-ente]');
      if (!det || !V.traza) return;
      const w = { ente: +det.dataset.ente, id: +c.dataset.id, nombre: c.textContent };
      const igual = VIGIA && VIGIA.ente === w.ente && VIGIA.nombre === w.nombre;
      VIGIA = igual ? null : w;
      c.classList.toggle('vigilado', !igual);
      document.body.dataset.vigia = VIGIA ? 'ente ' + w.ente + ':' + w.nombre : '';
      if (VIGIA) aviso('Vigilando ' + w.nombre + ': w y W van al paso siguiente y anterior en que cambia.', 'info');
    });
  }
  new MutationObserver(() => VIGIA && pintarVigia()).observe($('variables'), { childList: true });
  const fuente = $('fuente');
  if (fuente) {
    fuente.addEventListener('click', (e) => {
      const p = e.target.closest('.pos');
      if (!p || !fuente.dataset.linea) return;
      cambiarParada(fuente.dataset.linea.replace(/:\d+$/, ''), +p.textContent.trim());
    });
  }
  window.pasos = { Pasos, moverPaso, cambiarParada, vigilar, PARADAS, donde };
})();
