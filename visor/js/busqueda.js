// Searching the whole trace for a text, in workers that read the file in slices.
/* global V, $, miles, LECTURA, nuevoTrabajador, pasoDeHallazgo, irA */
/* exported buscar, terminarBuscadores, olvidarBusqueda */
'use strict';

let idBusqueda = 0;

// No search result holds any longer (another trace, a query that cannot be in it): its label,
// its mark and the step it was found at go.
function olvidarBusqueda() {
  idBusqueda++;
  terminarBuscadores();
  V.hit = -1;
  V.pasoHit = -1;
  V.patron = null;
  V.busqueda = null;
  V.largoHit = 0;
  contarDe(null);
  $('resBusqueda').textContent = '';
  delete document.body.dataset.busqueda;
}

function buscar(atras) {
  const t = V.traza;
  const q = $('busqueda').value;
  if (!t || !q) return;
  // The trace holds only Latin-1 characters; a text with any other cannot be in it.
  if (/[^\u0000-\u00ff]/.test(q)) {
    const habia = V.hit >= 0;
    olvidarBusqueda();
    if (habia && V.actual >= 0) irA(V.actual, { sinArbol: true }); // the old mark goes
    $('resBusqueda').textContent = 'sin resultados: \u00ab' + q + '\u00bb no es texto Latin-1';
    document.body.dataset.busqueda = 'nada';
    return;
  }
  const rx = $('busquedaRx').checked;
  if (rx) {
    try {
      new RegExp(q, 'gim');
    } catch (e) {
      olvidarBusqueda();
      $('resBusqueda').textContent = 'expresi\u00f3n no v\u00e1lida: ' + e.message;
      document.body.dataset.busqueda = 'nada';
      return;
    }
  }
  const patron = rx ? null : LECTURA.utf8 ? Array.from(new TextEncoder().encode(q)) : Array.from(q, (c) => c.charCodeAt(0));
  // Another query: the hit shown is no longer one of its hits.
  if (V.patron !== q || V.rxBusqueda !== rx) V.hit = V.pasoHit = -1;
  V.patron = q;
  V.rxBusqueda = rx;
  // Counted once the search has answered: the two would share the disk and slow the answer.
  if (!V.cuenta || V.cuenta.clave !== claveDe(q, rx)) contarDe(null);
  const actualOff = V.actual >= 0 ? t.offset(V.actual) : 0;
  // Go on from the shown hit when it belongs to this step; otherwise from the step itself.
  const enPaso = V.hit >= 0 && V.pasoHit === V.actual;
  const desde = atras ? (enPaso ? V.hit : actualOff) : enPaso ? V.hit + 1 : actualOff;
  const minimo = t.banner >= 0 ? t.banner : 0;
  const id = ++idBusqueda;
  $('resBusqueda').textContent = 'buscando\u2026';
  // Workers for each search, ended with it: a search reads the whole file in slices, and a
  // worker that stays keeps the memory of those slices long after. A long stretch is split
  // among several, each searching its own range; the first range with a hit answers once
  // those before it found none.
  terminarBuscadores();
  lanzarBusqueda({ id, atras, desde, minimo, patron, rx: rx ? q : null, vuelta: false });
}

// The hits in the whole trace, counted by a worker of its own once per query (null: none).
let idCuenta = 0;
const claveDe = (q, rx) => q + (rx ? '\u0000rx' : '');
function contarDe(c) {
  const clave = c && claveDe(c.q, c.rx);
  if (c && V.cuenta && V.cuenta.clave === clave) return;
  if (V.cuenta && V.cuenta.w) V.cuenta.w.terminate();
  V.cuenta = null;
  $('cuentaBusqueda').textContent = '';
  if (!c || !V.traza) return;
  const t = V.traza;
  const id = ++idCuenta;
  const w = nuevoTrabajador();
  V.cuenta = { clave, w };
  w.onmessage = (e) => {
    const m = e.data;
    if (!V.cuenta || V.cuenta.w !== w) return;
    if (m.tipo === 'contado') {
      $('cuentaBusqueda').textContent = '\u00b7 ' + miles(m.cuenta) + (m.cuenta === 1 ? ' vez' : ' veces') + ' en la traza';
      w.terminate();
      V.cuenta.w = null;
    } else if (m.tipo === 'fallo') $('cuentaBusqueda').textContent = '';
  };
  $('cuentaBusqueda').textContent = '\u00b7 contando\u2026';
  const desde = t.banner >= 0 ? t.banner : 0;
  const base = { file: t.file, id, utf8: LECTURA.utf8, crlf: LECTURA.crlf, desde, hasta: t.file.size };
  if (c.rx) w.postMessage(Object.assign(base, { tipo: 'buscar', rx: c.q, contar: true, atras: false, minimo: desde }));
  else w.postMessage(Object.assign(base, { tipo: 'contar', patron: c.patron }));
}

// One pass of a search: forwards from desde to the end, or backwards from desde to minimo;
// a pass that finds nothing goes round once, over the rest of the trace (vuelta).
function lanzarBusqueda(o) {
  const t = V.traza;
  const { id, atras, desde, minimo, patron } = o;
  const lo = o.vuelta ? (atras ? desde : minimo) : atras ? minimo : desde;
  const hi = o.vuelta ? (atras ? t.file.size : desde) : atras ? desde : t.file.size;
  const MIN_PARTE = 64 << 20;
  const k = Math.max(1, Math.min(BUSCADORES, Math.floor((hi - lo) / MIN_PARTE)));
  V.busqueda = { id, atras, res: new Array(k).fill(undefined), hecho: new Array(k).fill(0), pase: o };
  V.buscadores = [];
  for (let j = 0; j < k; j++) {
    // Range j counts from where the search starts: forwards from lo, backwards from hi.
    const a = atras ? hi - Math.round(((j + 1) * (hi - lo)) / k) : lo + Math.round((j * (hi - lo)) / k);
    const b = atras ? hi - Math.round((j * (hi - lo)) / k) : lo + Math.round(((j + 1) * (hi - lo)) / k);
    const w = nuevoTrabajador();
    w.onmessage = (e) => recibirBusqueda(e.data);
    const m = { tipo: 'buscar', file: t.file, patron, rx: o.rx, atras, id, parte: j, utf8: LECTURA.utf8, crlf: LECTURA.crlf };
    if (atras) Object.assign(m, { desde: b, minimo: a });
    else Object.assign(m, { desde: a, hasta: b, minimo });
    w.postMessage(m);
    V.buscadores.push(w);
  }
}

const BUSCADORES = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) >> 1));

function terminarBuscadores() {
  for (const w of V.buscadores || []) w.terminate();
  V.buscadores = [];
}

async function recibirBusqueda(m) {
  if (m.id !== idBusqueda || !V.busqueda) return;
  const B = V.busqueda;
  if (m.tipo === 'buscando') {
    B.hecho[m.parte] = Math.min(1, m.hecho);
    $('resBusqueda').textContent = 'buscando\u2026 ' + Math.round((100 * B.hecho.reduce((x, y) => x + y, 0)) / B.hecho.length) + ' %';
    return;
  }
  if (m.tipo === 'fallo') {
    terminarBuscadores();
    $('resBusqueda').textContent = 'error: ' + m.mensaje;
    return;
  }
  B.res[m.parte] = m.offset;
  (B.largos || (B.largos = []))[m.parte] = m.largo;
  B.hecho[m.parte] = 1;
  // The answer is the first range's hit once every range before it has none.
  let j = 0;
  while (j < B.res.length && B.res[j] === -1) j++;
  if (j < B.res.length && B.res[j] === undefined) return;
  terminarBuscadores();
  m = { id: m.id, offset: j < B.res.length ? B.res[j] : -1, largo: j < B.res.length && B.largos ? B.largos[j] : 0 };
  if (m.offset < 0 && !B.pase.vuelta) {
    // Round the end of the trace (or its start, backwards) and on to where it began.
    lanzarBusqueda(Object.assign({}, B.pase, { vuelta: true }));
    return;
  }
  if (!V.cuenta) contarDe({ q: V.patron, rx: V.rxBusqueda, patron: B.pase.patron });
  if (m.offset < 0) {
    // Not once in the whole trace; or only at the hit shown already.
    $('resBusqueda').textContent = V.hit >= 0 && V.pasoHit >= 0 ? '\u00fanico resultado: en el paso ' + miles(V.pasoHit + 1) : 'sin resultados';
    document.body.dataset.busqueda = 'nada';
    return;
  }
  const t = V.traza;
  V.hit = m.offset;
  V.largoHit = m.largo || 0;
  const s = await pasoDeHallazgo(m.offset);
  if (m.id !== idBusqueda) return;
  V.pasoHit = s;
  $('resBusqueda').textContent =
    'en el paso ' + miles(s + 1) + (B.pase.vuelta ? (B.atras ? ', desde el final' : ', desde el principio') : '');
  document.body.dataset.busqueda = s + 1;
  irA(s);
}
