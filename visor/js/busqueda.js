// Searching the whole trace for a text, in workers that read the file in slices.
/* global V, $, miles, LECTURA, nuevoTrabajador, pasoDeHallazgo, irA */
/* exported buscar, terminarBuscadores */
'use strict';

let idBusqueda = 0;

function buscar(atras) {
  const t = V.traza;
  const q = $('busqueda').value;
  if (!t || !q) return;
  // The trace holds only Latin-1 characters; a text with any other cannot be in it.
  if (/[^\u0000-\u00ff]/.test(q)) {
    $('resBusqueda').textContent = 'sin resultados: \u00ab' + q + '\u00bb no es texto Latin-1';
    document.body.dataset.busqueda = 'nada';
    return;
  }
  const patron = LECTURA.utf8 ? Array.from(new TextEncoder().encode(q)) : Array.from(q, (c) => c.charCodeAt(0));
  V.patron = q;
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
  const lo = atras ? minimo : desde;
  const hi = atras ? desde : t.file.size;
  const MIN_PARTE = 64 << 20;
  const k = Math.max(1, Math.min(BUSCADORES, Math.floor((hi - lo) / MIN_PARTE)));
  V.busqueda = { id, atras, res: new Array(k).fill(undefined), hecho: new Array(k).fill(0) };
  V.buscadores = [];
  for (let j = 0; j < k; j++) {
    // Range j counts from where the search starts: forwards from lo, backwards from hi.
    const a = atras ? hi - Math.round(((j + 1) * (hi - lo)) / k) : lo + Math.round((j * (hi - lo)) / k);
    const b = atras ? hi - Math.round((j * (hi - lo)) / k) : lo + Math.round(((j + 1) * (hi - lo)) / k);
    const w = nuevoTrabajador();
    w.onmessage = (e) => recibirBusqueda(e.data);
    const m = { tipo: 'buscar', file: t.file, patron, atras, id, parte: j, utf8: LECTURA.utf8, crlf: LECTURA.crlf };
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
  B.hecho[m.parte] = 1;
  // The answer is the first range's hit once every range before it has none.
  let j = 0;
  while (j < B.res.length && B.res[j] === -1) j++;
  if (j < B.res.length && B.res[j] === undefined) return;
  terminarBuscadores();
  m = { id: m.id, offset: j < B.res.length ? B.res[j] : -1 };
  if (m.offset < 0) {
    $('resBusqueda').textContent = 'sin m\u00e1s resultados';
    document.body.dataset.busqueda = 'nada';
    return;
  }
  const t = V.traza;
  V.hit = m.offset;
  const s = await pasoDeHallazgo(m.offset);
  if (m.id !== idBusqueda) return;
  V.pasoHit = s;
  $('resBusqueda').textContent = 'en el paso ' + miles(s + 1);
  document.body.dataset.busqueda = s + 1;
  irA(s);
}
