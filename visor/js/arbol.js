// The tree of interpreters on the left: its rows (interpreters, statements, groups of a
// hundred), drawn only where the pane shows them, folded and unfolded, and opened down to a step.
/* global V, $, esc, miles, hijos, sentenciaDe, finDeSentencia, hijosDeSentencia, raices, nombreMetodo, valorCorto,
   argumentosDe, textoDePaso, RX, irA, cancelarPedido */
/* exported abrirRaices, reconstruirArbol, pintarArbol, clicArbol, revelar */
'use strict';

const FILA = 20; // px per tree row

// Tree rows indent one step per level up to this many; deeper rows show their depth instead.
const SANGRIA_MAX = 12;

function tamGrupo(total) {
  let g = 100;
  while (total / g > 100) g *= 100;
  return g;
}

// Rows waiting for a line of the trace are drawn again once it is read.
V.alLeer = () => {
  clearTimeout(V.repintar);
  V.repintar = setTimeout(pintarArbol, 30);
};

function abrirRaices() {
  const r = raices();
  for (const n of r) V.abiertos.add('n' + n);
  V.raices = r.length;
}

function filasDeGrupo(n, lo, hi, nivel, out) {
  const total = hi - lo;
  if (total > 100) {
    const g = tamGrupo(total);
    for (let a = lo; a < hi; a += g) {
      const b = Math.min(hi, a + g);
      const clave = 'g' + n + ':' + a + ':' + b;
      out.push({ k: 'g', n, lo: a, hi: b, nivel, clave });
      if (V.abiertos.has(clave)) out.push(['g', n, a, b, nivel + 1]);
    }
    return;
  }
  for (let i = lo; i < hi; i++) {
    const s = hijos(n).stmts[i];
    const clave = 's' + s;
    const kids = hijosDeSentencia(n, i);
    out.push({ k: 's', n, i, s, nivel, clave, hijos: kids.length });
    if (kids.length && V.abiertos.has(clave)) out.push(['c', s, kids, 0, kids.length, nivel + 1]);
  }
}

// The calls made by one statement (a statement that loops over a long list can make
// thousands), paged like the statements.
function filasDeLlamadas(s, kids, lo, hi, nivel, out) {
  if (hi - lo > 100) {
    const g = tamGrupo(hi - lo);
    for (let a = lo; a < hi; a += g) {
      const b = Math.min(hi, a + g);
      const clave = 'c' + s + ':' + a + ':' + b;
      out.push({ k: 'c', lo: a, hi: b, nivel, clave, kids });
      if (V.abiertos.has(clave)) out.push(['c', s, kids, a, b, nivel + 1]);
    }
    return;
  }
  for (let i = lo; i < hi; i++) out.push(['n', kids[i], nivel]);
}

function filasDeNodo(n, nivel, out) {
  const clave = 'n' + n;
  out.push({ k: 'n', n, nivel, clave });
  if (!V.abiertos.has(clave)) return;
  const h = hijos(n);
  out.push(['g', n, 0, h.stmts.length, nivel + 1]);
}

// The rows of the tree in order. The functions above give a row's parts (rows, and arrays
// for the parts still to expand), worked through with a stack of our own: a run ten thousand
// calls deep would overflow the browser's.
function filasDe(raices) {
  const out = [];
  const pila = raices.map((r) => ['n', r, 0]).reverse();
  const partes = [];
  while (pila.length) {
    const x = pila.pop();
    if (!Array.isArray(x)) {
      out.push(x);
      continue;
    }
    partes.length = 0;
    if (x[0] === 'n') filasDeNodo(x[1], x[2], partes);
    else if (x[0] === 'g') filasDeGrupo(x[1], x[2], x[3], x[4], partes);
    else filasDeLlamadas(x[1], x[2], x[3], x[4], x[5], partes);
    for (let i = partes.length - 1; i >= 0; i--) pila.push(partes[i]);
  }
  return out;
}

function reconstruirArbol() {
  const t = V.traza;
  if (!t) return;
  const out = filasDe(raices());
  V.filas = out;
  $('arbolEspacio').style.height = out.length * FILA + 'px';
  pintarArbol();
}

function etiquetaNodo(n) {
  const t = V.traza;
  const N = t.nodos;
  const como = N.como.a[n];
  let fin = '';
  if (!t.cerrado(n)) fin = t.terminado ? (t.completo ? ' \u2716 detenido por un error' : ' \u2026 cortado') : ' \u2026';
  else if (como === 2) fin = ' \u2716 error';
  const pasos = t.finPaso(n) - N.ini.a[n] + 1;
  const args = argumentosDe(n);
  return (
    (N.nivel.a[n] > SANGRIA_MAX ? '<span class="prof" title="profundidad">' + miles(N.nivel.a[n]) + '</span> ' : '') +
    '<span class="nombre">' +
    esc(nombreMetodo(N.metodo.a[n])) +
    '</span> <span class="gris">m\u00e9todo ' +
    N.metodo.a[n] +
    '</span>' +
    (args == null
      ? ''
      : args === 'padre'
        ? ', <span class="args">llamada al padre, con los par\u00e1metros de quien llama</span>'
        : ', <span class="args">llamado con (' + esc(args.map(valorCorto).join(', ')) + ')</span>') +
    '<span class="gris">, ' +
    miles(pasos) +
    ' pasos</span><span class="fin">' +
    fin +
    '</span>'
  );
}

// The label of a group of calls or statements: which ones, and the steps they span.
function etiquetaGrupo(que, f, desde, hasta) {
  return (
    '<span class="grupo">' + que + ' ' + miles(f.lo + 1) + '\u2013' + miles(f.hi) +
    '</span> <span class="gris">pasos ' + miles(desde) + '\u2013' + miles(hasta) + '</span>'
  );
}

function pintarArbol() {
  if (!V.traza) return; // another trace is opening: its rows come with its index
  const caja = $('arbol');
  const desde = Math.max(0, Math.floor(caja.scrollTop / FILA) - 5);
  const hasta = Math.min(V.filas.length, desde + Math.ceil(caja.clientHeight / FILA) + 10);
  const cur = V.actual;
  let html = '';
  for (let i = desde; i < hasta; i++) {
    const f = V.filas[i];
    const abierta = V.abiertos.has(f.clave);
    let plegable = true;
    let texto;
    let sel = false;
    if (f.k === 'n') texto = etiquetaNodo(f.n);
    else if (f.k === 'c') {
      const N = V.traza.nodos;
      texto = etiquetaGrupo('llamadas', f, N.ini.a[f.kids[f.lo]] + 1, V.traza.finPaso(f.kids[f.hi - 1]) + 1);
    } else if (f.k === 'g') {
      const h = hijos(f.n);
      const pa = h.stmts[f.lo];
      texto = etiquetaGrupo('sentencias', f, pa + 1, f.hi < h.stmts.length ? h.stmts[f.hi] : V.traza.finPaso(f.n) + 1);
    } else {
      plegable = f.hijos > 0;
      const l = textoDePaso(f.s);
      const m = l && RX.sentencia.exec(l);
      texto =
        '<span class="sent">' +
        (l == null ? '<span class="pendiente">\u2026</span>' : esc(m ? m[1] : l)) +
        '</span> <span class="gris">paso ' +
        miles(f.s + 1) +
        (f.hijos ? ', ' + f.hijos + ' llamada' + (f.hijos > 1 ? 's' : '') : '') +
        '</span>';
      sel = cur >= f.s && cur < finDeSentencia(f.n, f.i) && V.traza.nodoDe(cur) === f.n;
    }
    html +=
      '<div class="fila' +
      (sel ? ' actual' : '') +
      '" data-i="' +
      i +
      '" data-k="' +
      f.k +
      '" style="top:' +
      i * FILA +
      'px;padding-left:' +
      (4 + Math.min(f.nivel, SANGRIA_MAX) * 14) +
      'px"><span class="plegar">' +
      (plegable ? (abierta ? '\u25be' : '\u25b8') : '\u00b7') +
      '</span>' +
      texto +
      '</div>';
  }
  $('arbolFilas').innerHTML = html;
}

function clicArbol(e) {
  const fila = e.target.closest('.fila');
  if (!fila) return;
  const f = V.filas[+fila.dataset.i];
  if (!f) return;
  const enPlegar = e.target.classList.contains('plegar');
  if (enPlegar || f.k === 'g' || f.k === 'c') {
    if (V.abiertos.has(f.clave)) V.abiertos.delete(f.clave);
    else V.abiertos.add(f.clave);
    reconstruirArbol();
    return;
  }
  cancelarPedido();
  if (f.k === 'n') irA(Math.min(V.traza.nodos.ini.a[f.n], V.traza.numPasos - 1));
  else irA(f.s);
}

// Unfold the tree down to step s and bring its row into view.
function revelar(s) {
  const t = V.traza;
  const cadena = [];
  for (let n = t.nodoDe(s); n >= 0; n = t.nodos.padre.a[n]) cadena.unshift(n);
  let clave = null;
  for (let k = 0; k < cadena.length; k++) {
    const n = cadena[k];
    V.abiertos.add('n' + n);
    const objetivo = k + 1 < cadena.length ? t.nodos.ini.a[cadena[k + 1]] : s;
    const i = sentenciaDe(n, objetivo);
    if (i < 0) break;
    const h = hijos(n);
    let lo = 0,
      hi = h.stmts.length;
    while (hi - lo > 100) {
      const g = tamGrupo(hi - lo);
      const a = lo + Math.floor((i - lo) / g) * g;
      const b = Math.min(hi, a + g);
      V.abiertos.add('g' + n + ':' + a + ':' + b);
      lo = a;
      hi = b;
    }
    clave = 's' + h.stmts[i];
    if (k + 1 < cadena.length) {
      V.abiertos.add(clave);
      // The group of calls that holds the next interpreter of the chain.
      const kids = hijosDeSentencia(n, i);
      const j = kids.indexOf(cadena[k + 1]);
      lo = 0;
      hi = kids.length;
      while (j >= 0 && hi - lo > 100) {
        const g = tamGrupo(hi - lo);
        const a = lo + Math.floor((j - lo) / g) * g;
        const b = Math.min(hi, a + g);
        V.abiertos.add('c' + h.stmts[i] + ':' + a + ':' + b);
        lo = a;
        hi = b;
      }
    }
  }
  reconstruirArbol();
  const idx = V.filas.findIndex((f) => f.clave === clave);
  if (idx >= 0) {
    const caja = $('arbol');
    const y = idx * FILA;
    if (y < caja.scrollTop || y > caja.scrollTop + caja.clientHeight - FILA) caja.scrollTop = Math.max(0, y - caja.clientHeight / 3);
    pintarArbol();
  }
}
