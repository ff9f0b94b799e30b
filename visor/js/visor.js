// The viewer's moves and keys, and the wiring of the page: every button, field and key to
// what it does, and what other pages and the tests may call.
/* global V, $, miles, aviso, abrirTraza, abrirErrores, irA, buscar, pasoSobre, salir, llamadaVuelta, primerError,
   pintarArbol, clicArbol, pasoDeDireccion, nombreMetodo */
'use strict';

// A step number typed in the field: digits only, within the trace (or still to be indexed).
function irAlNumero(x) {
  const t = V.traza;
  if (!t) return;
  const total = miles(t.numPasos) + (t.terminado ? '' : ' por ahora');
  const v = /^\d+$/.test(x) ? +x : NaN;
  if (!(v >= 1) || (t.terminado && v > t.numPasos)) {
    aviso(
      (/^\d+$/.test(x) ? 'No hay paso ' + x + ': ' : '\u00ab' + x + '\u00bb no es un n\u00famero de paso: ') +
        'los pasos van de 1 a ' + total + '.',
      'aviso',
    );
    V.avisoNumero = true;
  } else if (v > t.numPasos) {
    V.pedido = v - 1;
    aviso('El paso ' + miles(v) + ' a\u00fan no est\u00e1 indexado: se ir\u00e1 cuando llegue.', 'info');
    V.avisoPedido = true;
  } else irA(v - 1);
  // The field shows the step on screen, never what was typed.
  $('numPaso').value = V.actual >= 0 ? V.actual + 1 : '';
}

// The user moved: a step asked for while indexing no longer holds, nor its notice.
function cancelarPedido() {
  if (V.avisoPedido || V.avisoNumero) aviso('');
  if (V.avisoPedido) V.pedido = null;
  V.avisoPedido = V.avisoNumero = false;
}

function accion(nombre) {
  const t = V.traza;
  if (!t || t.numPasos === 0 || V.actual < 0) return;
  cancelarPedido();
  const s = V.actual;
  let d = null;
  switch (nombre) {
    case 'siguiente':
      d = s + 1;
      break;
    case 'anterior':
      d = s - 1;
      break;
    case 'sobre':
      d = pasoSobre(s, 1);
      break;
    case 'sobreAtras':
      d = pasoSobre(s, -1);
      break;
    case 'salir':
      d = salir(s);
      if (d === s) {
        aviso('El paso est\u00e1 en ' + nombreMetodo(t.nodos.metodo.a[t.nodoDe(s)]) + ', que no tiene llamador: no hay adonde salir.', 'info');
        V.avisoNumero = true; // goes with the next move
        return;
      }
      break;
    case 'vuelta':
      d = llamadaVuelta(s);
      break;
    case 'inicio':
      d = 0;
      break;
    case 'volver':
      if (!V.atras.length) return aviso('No hay salto que deshacer: b vuelve al paso de antes de un salto.', 'info');
      return irA(V.atras.pop(), { volver: true });
    case 'final':
      d = t.numPasos - 1;
      break;
    case 'error':
      d = primerError();
      if (d == null) return aviso('No hay ning\u00fan error en esta traza' + (t.terminado ? '.' : ' (por ahora: a\u00fan se est\u00e1 indexando).'), 'info');
      break;
  }
  if (d != null) irA(d);
}

const TECLAS = {
  ArrowRight: 'siguiente',
  j: 'siguiente',
  F11: 'siguiente',
  ArrowLeft: 'anterior',
  k: 'anterior',
  o: 'sobre',
  F10: 'sobre',
  O: 'sobreAtras',
  u: 'salir',
  '%': 'vuelta',
  r: 'vuelta',
  e: 'error',
  b: 'volver',
  Backspace: 'volver',
  Home: 'inicio',
  End: 'final',
};

function teclado(e) {
  const enCampo = e.target.matches && e.target.matches('input');
  if (enCampo) {
    if (e.key === 'Escape') {
      // Not the search field's own clearing: the query stays for n and N.
      e.preventDefault();
      e.target.blur();
    }
    return;
  }
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  let k = e.key;
  if (k === 'F11' && e.shiftKey) k = 'u';
  if (TECLAS[k]) {
    e.preventDefault();
    accion(TECLAS[k]);
  } else if (k === 'g') {
    e.preventDefault();
    $('numPaso').focus();
    $('numPaso').select();
  } else if (k === '/') {
    e.preventDefault();
    $('busqueda').focus();
    $('busqueda').select();
  } else if (k === 'n') buscar(false);
  else if (k === 'N') buscar(true);
  else if (k === '?') $('ayuda').hidden = !$('ayuda').hidden;
  else if (k === 'Escape') $('ayuda').hidden = true;
}

function iniciar() {
  $('fichero').addEventListener('change', (e) => e.target.files[0] && abrirTraza(e.target.files[0]));
  $('ferrores').addEventListener('change', (e) => e.target.files[0] && abrirErrores(e.target.files[0]));
  document.addEventListener('keydown', teclado);
  $('arbol').addEventListener('scroll', () => pintarArbol());
  $('arbol').addEventListener('click', clicArbol);
  $('numPaso').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      irAlNumero(e.target.value.trim());
      e.target.blur();
    }
  });
  $('busqueda').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      buscar(e.shiftKey);
    }
  });
  for (const b of document.querySelectorAll('[data-accion]')) b.addEventListener('click', () => accion(b.dataset.accion));
  $('bBuscar').addEventListener('click', () => buscar(false));
  $('bBuscarAtras').addEventListener('click', () => buscar(true));
  // Links to steps: the callers above the step, the steps that set a local.
  for (const id of ['migas', 'variables']) {
    $(id).addEventListener('click', (e) => {
      const a = e.target.closest('a[data-paso]');
      if (a) {
        cancelarPedido();
        irA(+a.dataset.paso);
      }
    });
  }
  $('bAyuda').addEventListener('click', () => ($('ayuda').hidden = !$('ayuda').hidden));
  for (const t of document.querySelectorAll('.pestana')) {
    t.addEventListener('click', () => {
      for (const x of document.querySelectorAll('.pestana')) x.classList.toggle('sel', x === t);
      $('vistaPaso').hidden = t.dataset.vista !== 'paso';
      $('programa').hidden = t.dataset.vista !== 'programa';
    });
  }
  // Dropping a file: on the standard error box it is that; elsewhere it is the trace.
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    const fs = Array.from(e.dataTransfer.files);
    if (!fs.length) return;
    if (e.target.closest && e.target.closest('#zonaErrores')) return abrirErrores(fs[0]);
    // The program's files (.fc) go beside the trace (js/fuentes.js).
    if (fs.every((f) => /\.fc$/i.test(f.name))) return window.ponerFuentesDe(fs);
    fs.sort((a, b) => b.size - a.size);
    abrirTraza(fs[0]).then(() => fs[1] && abrirErrores(fs[1]));
  });
  window.addEventListener('error', (e) => aviso('Fallo interno: ' + e.message, 'error'));
  window.addEventListener('unhandledrejection', (e) => {
    aviso('Fallo interno: ' + ((e.reason && e.reason.message) || e.reason), 'error');
    e.preventDefault();
  });
  window.addEventListener('resize', () => pintarArbol());
  // The edges between the panes: dragged, the pane beside takes the width.
  for (const sep of document.querySelectorAll('.separador')) {
    sep.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      const panel = $(sep.dataset.panel);
      const r = panel.getBoundingClientRect();
      const x0 = e.clientX;
      sep.setPointerCapture(e.pointerId);
      sep.classList.add('arrastrando');
      const mover = (m) => {
        const dx = m.clientX - x0;
        panel.style.width = Math.max(120, sep.dataset.panel === 'derecha' ? r.width - dx : r.width + dx) + 'px';
        if (sep.dataset.panel === 'arbol') pintarArbol();
      };
      const soltar = () => {
        sep.removeEventListener('pointermove', mover);
        sep.classList.remove('arrastrando');
      };
      sep.addEventListener('pointermove', mover);
      sep.addEventListener('pointerup', soltar, { once: true });
    });
  }
  const p = pasoDeDireccion();
  if (p != null) aviso('La direcci\u00f3n pide el paso ' + miles(p + 1) + ': abra la traza para ir a \u00e9l.', 'info');
  document.body.dataset.estado = 'inicio';
}

// For the tests and the measuring script.
// For other pages (a playground opens the runs it makes here) and for the tests.
window.abrirTraza = abrirTraza;
window.visor = {
  V,
  accion,
  irA,
  memoria: () => (V.traza ? V.traza.memoria() : 0),
  eventos: () => V.eventos,
  // A fingerprint of the whole index, to compare two readings of one file.
  huella: () => {
    const t = V.traza;
    let h = 0;
    const mezclar = (x) => {
      h = Math.imul(h ^ (x | 0), 16777619) ^ Math.floor(x / 4294967296);
    };
    for (let i = 0; i < t.numPasos; i++) mezclar(t.offset(i));
    for (let i = 0; i < t.sent.n; i++) mezclar(t.sent.get(i));
    for (const k in t.nodos) for (let i = 0; i < t.numNodos; i++) mezclar(t.nodos[k].a[i]);
    for (let i = 0; i < t.impOff.n; i++) mezclar(t.impOff.a[i] + t.impLargo.a[i] * 7);
    const c = { pasos: t.numPasos, sentencias: t.sent.n, nodos: t.numNodos, impresiones: t.impOff.n, banner: t.banner };
    Object.assign(c, { errores: t.errores, primerError: t.primerError, junto: t.junto, abierto: t.abierto, completo: t.completo, cortada: t.cortadaLinea });
    return { huella: h, ...c, reparto: t.reparto };
  },
  filas: () => V.filas,
};

iniciar();
