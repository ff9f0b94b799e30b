// The playground: write a program, run it in the page's engine (js/motor.js), and open the run
// in the viewer at once. The files live in the editor, in localStorage across reloads, and in
// a link that carries them all in its fragment.
/* global Editor, Motor, EJEMPLOS, abrirTraza, ponerFuentes, latin1, analizarErrorCompilacion, codigoDeConsola, aviso, esc, portada, tr */
'use strict';

const T = {
  editor: null,
  ejecucion: null, // the run going on: { detener, hecho }
  ultima: null, // the last run's result and files
  guardarTras: 0,
  limiteMB: 100,
};
const ALMACEN = 'ente.taller';
const LIMITE_MAX_MB = 300; // the largest run output the page keeps and opens
const $t = (id) => document.getElementById(id);
const PROGRAMA_INICIAL = '# Pulse Ejecutar (Ctrl+Intro) y recorra la traza abajo.\nmain {\n  locales i\n  i = 1\n  mientras i <= 3 {\n    i; " "\n    i = i + 1\n  }\n}\n';

// ---- mode ---------------------------------------------------------------------------------

function modoTaller(si) {
  document.body.classList.toggle('modo-taller', si);
  $t('taller').hidden = !si;
  $t('bModo').textContent = si ? 'Abrir una traza guardada' : 'Escribir y ejecutar un programa';
  document.querySelector('header h1').textContent = si ? 'taller' : 'visor';
  document.title = si ? 'taller de ente' : 'visor de trazas de ente';
  // The address keeps the mode, so that a reload or a shared link comes back to it.
  const q = si ? '?taller' : '';
  if (location.search !== q) history.replaceState(null, '', location.pathname + q + location.hash);
  if (si && T.editor) T.editor.pintar();
  if (document.body.dataset.estado === 'inicio') {
    $t('portada').innerHTML = si
      ? '<p class="mensaje">Escriba un programa arriba y pulse Ejecutar (Ctrl+Intro): la ejecuci\u00f3n se abre aqu\u00ed, paso a paso.</p>'
      : T.portadaVisor;
  }
}

// ---- files: encoding, storage, links ------------------------------------------------------

// The first character of each file with no ISO-8859-1 byte, with its line and column.
function fueraDeLatin1(ficheros) {
  const r = [];
  for (const [nombre, texto] of Object.entries(ficheros)) {
    let linea = 1;
    let columna = 1;
    for (const c of texto) {
      const cp = c.codePointAt(0);
      if (cp > 0xff) {
        r.push({ nombre, linea, columna, c, cp });
        break;
      }
      if (c === '\n') {
        linea++;
        columna = 1;
      } else columna++;
    }
  }
  return r;
}

function aBytes(texto) {
  const b = new Uint8Array(texto.length);
  for (let i = 0; i < texto.length; i++) b[i] = texto.charCodeAt(i);
  return b;
}

function guardarPronto() {
  clearTimeout(T.guardarTras);
  T.guardarTras = setTimeout(guardar, 300);
}

function guardar() {
  clearTimeout(T.guardarTras);
  try {
    const a = T.editor.area();
    localStorage.setItem(ALMACEN, JSON.stringify({ ficheros: T.editor.textos(), activo: a ? a.dataset.fichero : 'test.fc' }));
  } catch (e) {
    aviso('No se pudo guardar el programa en este navegador: ' + e.message, 'aviso');
  }
}

// A link's files take the place of the program kept in this browser: that one is kept apart
// (ALMACEN + '.antes'), and a button of the notice brings it back.
function guardarAntesDelEnlace(ficheros) {
  const previo = leerGuardado();
  if (!previo || JSON.stringify(previo.ficheros) === JSON.stringify(ficheros)) return;
  try {
    localStorage.setItem(ALMACEN + '.antes', JSON.stringify(previo));
  } catch (e) {
    return;
  }
  const b = document.createElement('button');
  b.id = 'bRecuperar';
  b.textContent = 'Recuperar mi programa de antes';
  b.addEventListener('click', () => {
    T.editor.poner(previo.ficheros, previo.activo);
    guardar();
    aviso('Recuperado el programa que hab\u00eda antes del enlace (' + Object.keys(previo.ficheros).join(', ') + ').', 'info');
  });
  $t('aviso').append(' Su programa de antes sigue guardado: ', b);
}

function leerGuardado() {
  try {
    const g = JSON.parse(localStorage.getItem(ALMACEN) || 'null');
    if (g && g.ficheros && typeof g.ficheros['test.fc'] === 'string') return g;
  } catch (e) {
    /* nothing usable kept */
  }
  return null;
}

function base64url(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function deBase64url(s) {
  const b = atob(s.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(b, (c) => c.charCodeAt(0));
}

async function pasarPor(transformador, bytes) {
  const flujo = new Blob([bytes]).stream().pipeThrough(transformador);
  return new Uint8Array(await new Response(flujo).arrayBuffer());
}

// The files as JSON in UTF-8, deflated: the fragment of a link.
async function enlaceDe(ficheros) {
  const json = new TextEncoder().encode(JSON.stringify(ficheros));
  return '#fc=' + base64url(await pasarPor(new CompressionStream('deflate-raw'), json));
}

async function ficherosDeEnlace(hash) {
  const m = /(?:^#|&)fc=([A-Za-z0-9_-]+)/.exec(hash);
  if (!m) return null;
  const json = await pasarPor(new DecompressionStream('deflate-raw'), deBase64url(m[1]));
  const f = JSON.parse(new TextDecoder().decode(json));
  if (!f || typeof f !== 'object' || typeof f['test.fc'] !== 'string') throw new Error('el enlace no trae un test.fc');
  for (const v of Object.values(f)) if (typeof v !== 'string') throw new Error('el enlace trae un fichero que no es texto');
  return f;
}

async function compartir() {
  const url = location.href.replace(/#.*/, '') + (await enlaceDe(T.editor.textos()));
  $t('enlace').value = url;
  $t('enlaceCaja').hidden = false;
  $t('enlace').select();
  try {
    await navigator.clipboard.writeText(url);
    $t('enlaceNota').textContent = 'copiado';
  } catch (e) {
    $t('enlaceNota').textContent = 'c\u00f3pielo con Ctrl+C';
  }
}

// ---- examples -----------------------------------------------------------------------------

function llenarEjemplos() {
  const sel = $t('ejemplos');
  const lista = typeof EJEMPLOS !== 'undefined' ? EJEMPLOS : [];
  const grupos = new Map();
  lista.forEach((e, i) => {
    if (!grupos.has(e.grupo)) {
      const g = document.createElement('optgroup');
      g.label = e.grupo;
      grupos.set(e.grupo, g);
      sel.appendChild(g);
    }
    const o = document.createElement('option');
    o.value = i;
    o.textContent = e.nombre;
    grupos.get(e.grupo).appendChild(o);
  });
  sel.addEventListener('change', () => {
    const e = lista[+sel.value];
    sel.value = '';
    if (!e) return;
    // An example replaces every file; what was there can be had back once.
    const antes = T.editor.textos();
    T.editor.poner(e.ficheros, 'test.fc');
    guardar();
    nota('Cargado el ejemplo \u00ab' + e.nombre + '\u00bb en lugar de ' + Object.keys(antes).join(', ') + '.');
    const b = document.createElement('button');
    b.id = 'bRecuperar';
    b.textContent = 'Recuperar lo anterior';
    b.addEventListener('click', () => {
      T.editor.poner(antes, 'test.fc');
      guardar();
      nota('');
    });
    $t('tallerNota').append(' ', b);
    T.editor.enfocar();
  });
}

// ---- running ------------------------------------------------------------------------------

function progreso(texto) {
  $t('tallerProgreso').textContent = texto;
}

// The note on how the last run ended stays apart from the viewer's messages about the trace.
function nota(texto) {
  $t('tallerNota').textContent = texto;
  $t('tallerNota').hidden = !texto;
}

function mb(bytes) {
  if (bytes < 1 << 20) return Math.ceil(bytes / 1024) + ' KB';
  return (bytes / (1 << 20)).toFixed(bytes < 10 << 20 ? 1 : 0) + ' MB';
}

function ejecutar() {
  if (T.ejecucion) return;
  if (typeof Motor === 'undefined' || !Motor.disponible()) {
    aviso(
      'Falta el motor de la p\u00e1gina, motor/ente.js: lo hace la compilaci\u00f3n normal cuando emscripten est\u00e1 instalado, ' +
        'o web/construir.sh (v\u00e9ase \u00abWeb build\u00bb en el README); luego recargue la p\u00e1gina.',
      'error',
    );
    return;
  }
  const textos = T.editor.textos();
  guardar();
  T.editor.quitarMarca();
  const malos = fueraDeLatin1(textos);
  if (malos.length) {
    const m = malos[0];
    const hex = 'U+' + m.cp.toString(16).toUpperCase().padStart(4, '0');
    T.editor.marcar(m.nombre, m.linea, m.columna, 'el car\u00e1cter \u00ab' + m.c + '\u00bb (' + hex + ') no existe en ISO-8859-1, el juego de caracteres que lee el programa');
    aviso('No se ejecut\u00f3: ' + malos.map((x) => x.nombre + ' (l\u00ednea ' + x.linea + ', columna ' + x.columna + ')').join(', ') + ' tiene un car\u00e1cter que el programa no puede leer.', 'error');
    document.body.dataset.ejecucion = 'latin1';
    return;
  }
  const ficheros = {};
  for (const [n, t] of Object.entries(textos)) ficheros[n] = aBytes(t);
  const traza = $t('conTraza').checked;
  // The page holds a run's output in memory, and opens it in the viewer: beyond LIMITE_MAX_MB
  // it could do neither, so a larger cap is refused and said so (ente and the viewer opened
  // from disk take any size).
  if (+$t('limite').value > LIMITE_MAX_MB) {
    $t('limite').value = LIMITE_MAX_MB;
    T.notaLimite = (
      'El taller guarda la salida de una ejecuci\u00f3n en la memoria de la p\u00e1gina: su l\u00edmite es de ' + LIMITE_MAX_MB +
        ' MB. Para una traza mayor, ejecute ente (ente > run.txt 2>&1) y abra run.txt en el visor.'
    );
  }
  const limite = Math.max(1, +$t('limite').value || T.limiteMB) * (1 << 20);
  document.body.dataset.ejecucion = 'corriendo';
  $t('bEjecutar').disabled = true;
  $t('bDetener').disabled = false;
  limpiarConsola('ejecutando\u2026');
  nota('');
  progreso('empezando\u2026');
  const inicio = performance.now();
  T.eventos = { ejecutar: inicio };
  const ej = Motor.ejecutar({
    ficheros,
    traza,
    limite,
    alProgreso: (p) => progreso(Number(p.instrucciones).toLocaleString('es') + ' instrucciones, ' + mb(p.bytes || 0) + ' de traza'),
  });
  T.ejecucion = ej;
  ej.hecho.then(
    (r) => terminada(r, { textos, traza, limite }),
    (err) => {
      T.ejecucion = null;
      $t('bEjecutar').disabled = false;
      $t('bDetener').disabled = true;
      progreso('');
      document.body.dataset.ejecucion = 'fallo';
      aviso('El motor fall\u00f3: ' + ((err && err.message) || err), 'error');
    },
  );
}

function detener() {
  if (T.ejecucion) T.ejecucion.detener();
}

async function terminada(r, como) {
  T.ejecucion = null;
  T.eventos.hecho = performance.now();
  T.ultima = { r, ...como };
  $t('bEjecutar').disabled = false;
  $t('bDetener').disabled = true;
  $t('descargas').hidden = false;
  // Without the trace there is no standard output to give: only the values.
  $t('bBajarTraza').hidden = $t('bBajarSalida').hidden = !como.traza;
  const notas = [];
  nota('');
  if (T.notaLimite) notas.push(T.notaLimite);
  T.notaLimite = null;
  if (r.detenida) notas.push('Ejecuci\u00f3n detenida a mano.');
  if (r.fallo) notas.push('El motor de la p\u00e1gina fall\u00f3 (' + r.fallo + '): la ejecuci\u00f3n no termin\u00f3 como la del programa nativo.');
  if (r.cortada) notas.push('La traza lleg\u00f3 al l\u00edmite de ' + mb(como.limite) + ' y se cort\u00f3 ah\u00ed: se ve hasta ese punto. Suba el l\u00edmite para verla entera.');
  nota(notas.join(' '));
  progreso(
    (r.detenida ? 'detenida' : r.cortada ? 'cortada en el l\u00edmite' : r.estado < 0 ? 'sin terminar' : 'estado ' + r.estado) +
      ', ' +
      (r.ms / 1000).toFixed(2) +
      ' s, ' +
      (como.traza ? mb(r.combinada.size) + ' de salida' : 'sin traza'),
  );
  document.body.dataset.ejecucion = r.detenida ? 'detenida' : r.cortada ? 'cortada' : r.fallo ? 'fallo' : 'terminada';
  document.body.dataset.estadoSalida = r.estado;
  const cabeza = latin1(new Uint8Array(await r.combinada.slice(0, 1 << 16).arrayBuffer()));
  const compil = r.estado === 1 && !r.detenida ? analizarErrorCompilacion(cabeza) : null;
  if (como.traza || compil) {
    await abrirEnVisor(r, compil);
  } else {
    $t('compilacion').hidden = true;
    portada('<p class="mensaje">Ejecuci\u00f3n sin traza: sus valores est\u00e1n en la consola. Marque \u00abtraza\u00bb para recorrerla paso a paso.</p>');
  }
  if (compil) {
    T.editor.marcar(compil.fichero, compil.linea, Math.max(1, compil.columna + 1), compil.mensaje.join(' ').trim());
    limpiarConsola('');
  } else await llenarConsola(r, como.traza);
}

async function abrirEnVisor(r, compil) {
  // A new run starts at its first step, not at a step the address kept from an earlier one.
  if (/paso=/.test(location.hash)) history.replaceState(null, '', location.pathname + location.search);
  $t('compilacion').hidden = true;
  const fichero = new File([r.combinada], 'run.txt', { type: 'text/plain' });
  await abrirTraza(fichero, { nombre: 'run.txt' });
  // The run's own files: the panels show the machine's state by replaying it (js/fuentes.js).
  if (!compil && window.ponerFuentes) {
    const ficheros = {};
    for (const [n, t] of Object.entries(T.ultima.textos)) ficheros[n] = aBytes(t);
    esperarIndice().then(() => T.ultima && T.ultima.r === r && ponerFuentes(ficheros, { propias: true }));
  }
  const foco = document.activeElement;
  if (T.focoAlVisor && !compil && foco && foco.matches('textarea')) foco.blur();
  T.focoAlVisor = false;
  $t('nombreTraza').textContent = compil ? 'error de compilaci\u00f3n' : 'ejecuci\u00f3n de ' + new Date().toLocaleTimeString();
  if (r.estado === 2 && !compil) {
    // A run-time error: once the index is there, the viewer goes to the first one, unless
    // another run has come meanwhile.
    esperarIndice().then(() => {
      if (T.ultima && T.ultima.r === r && window.visor) window.visor.accion('error');
    });
  }
  T.eventos.visor = performance.now();
}

function esperarIndice() {
  return new Promise((hecho) => {
    if (document.body.dataset.estado === 'listo') return hecho();
    const o = new MutationObserver(() => {
      if (document.body.dataset.estado === 'listo') {
        o.disconnect();
        hecho();
      }
    });
    o.observe(document.body, { attributes: true, attributeFilter: ['data-estado'] });
  });
}

// ---- console ------------------------------------------------------------------------------

function limpiarConsola(texto) {
  $t('consolaValores').innerHTML = texto ? '<div class="gris">' + esc(texto) + '</div>' : '';
  delete document.body.dataset.consola;
}

function repartirSalida(r, traza) {
  if (!traza) {
    // Without the trace every byte of standard error stands alone, with no step.
    return r.errores.arrayBuffer().then((b) => ({ piezas: b.byteLength ? [{ paso: -1, bytes: [new Uint8Array(b.slice(0, 4 << 20))] }] : [], cortado: b.byteLength > 4 << 20 }));
  }
  return new Promise((hecho, fallo) => {
    const url = URL.createObjectURL(new Blob([codigoDeConsola()], { type: 'text/javascript' }));
    const w = new Worker(url);
    URL.revokeObjectURL(url);
    w.onmessage = (e) => {
      w.terminate();
      if (e.data.tipo === 'hecho') hecho(e.data);
      else fallo(new Error(e.data.mensaje));
    };
    w.onerror = (e) => {
      w.terminate();
      fallo(new Error(e.message));
    };
    w.postMessage({ combinada: r.combinada, salida: r.salida, errores: r.errores });
  });
}

async function llenarConsola(r, traza) {
  const caja = $t('consolaValores');
  let rep;
  try {
    rep = await repartirSalida(r, traza);
  } catch (e) {
    caja.innerHTML = '<div class="err">No se pudo leer la salida de error: ' + esc(e.message) + '</div>';
    return;
  }
  if (T.ultima && T.ultima.r !== r) return;
  // The output as it reads, one text; each piece a step printed is a link to that step.
  const piezas = [];
  const MAX_PIEZAS = 20000;
  for (const p of rep.piezas) {
    if (piezas.length >= MAX_PIEZAS) break;
    const texto = p.bytes.map((b) => latin1(b)).join('');
    // The error lines end with their line end; values have no separator of their own.
    for (const trozo of texto.split(/(\[Int\u00e9rprete\] ERROR: [^\n]*\n?)/)) {
      if (trozo === '') continue;
      const error = /^\[Int\u00e9rprete\] ERROR: /.test(trozo);
      const fin = error && trozo.endsWith('\n') ? '\n' : '';
      piezas.push(
        '<span class="c-pieza' +
          (error ? ' c-error' : '') +
          '"' +
          (p.paso >= 0 ? ' data-paso="' + (p.paso + 1) + '" title="paso ' + (p.paso + 1) + ': ir al paso que lo imprimi\u00f3"' : '') +
          '>' +
          esc(fin ? trozo.slice(0, -1) : trozo) +
          '</span>' +
          fin,
      );
    }
  }
  let nota = '';
  if (piezas.length >= MAX_PIEZAS) nota = '<div class="gris">(la consola muestra los primeros ' + MAX_PIEZAS + ' trozos; el resto est\u00e1 en la descarga)</div>';
  else if (rep.cortado) nota = '<div class="gris">(la consola muestra los primeros 4 MB de lo impreso; el resto est\u00e1 en la descarga)</div>';
  // The parser drops one line end just after <pre>: this one, not the output's own.
  caja.innerHTML = piezas.length ? '<pre class="c-texto">\n' + piezas.join('') + '</pre>' + nota : '<div class="gris">(no imprimi\u00f3 nada)</div>';
  marcarPasoEnConsola();
  if (T.eventos) T.eventos.consola = performance.now();
  document.body.dataset.consola = 'lista';
}

// The rows printed by the step the viewer shows.
function marcarPasoEnConsola() {
  const n = document.body.dataset.paso;
  for (const f of document.querySelectorAll('#consolaValores .c-pieza.actual')) f.classList.remove('actual');
  if (!n) return;
  const filas = document.querySelectorAll('#consolaValores .c-pieza[data-paso="' + n + '"]');
  for (const f of filas) f.classList.add('actual');
  if (filas.length) filas[0].scrollIntoView({ block: 'nearest' });
}

function clicConsola(e) {
  const a = e.target.closest('.c-pieza[data-paso]');
  if (!a) return;
  e.preventDefault();
  const n = +a.dataset.paso;
  if (window.visor && n >= 1) window.visor.irA(n - 1);
}

// ---- downloads ----------------------------------------------------------------------------

function bajar(blob, nombre) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = nombre;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

// A zip archive with the files stored as they are (no compression): a few lines, no library.
function zip(ficheros) {
  const tabla = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });
  const crc32 = (b) => {
    let c = 0xffffffff;
    for (let i = 0; i < b.length; i++) c = tabla[(c ^ b[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const partes = [];
  const centro = [];
  let pos = 0;
  for (const [nombre, datos] of Object.entries(ficheros)) {
    const n = new TextEncoder().encode(nombre);
    const crc = crc32(datos);
    const cab = new DataView(new ArrayBuffer(30));
    cab.setUint32(0, 0x04034b50, true);
    cab.setUint16(4, 10, true);
    cab.setUint16(6, 0x0800, true); // names in UTF-8
    cab.setUint32(14, crc, true);
    cab.setUint32(18, datos.length, true);
    cab.setUint32(22, datos.length, true);
    cab.setUint16(26, n.length, true);
    const c = new DataView(new ArrayBuffer(46));
    c.setUint32(0, 0x02014b50, true);
    c.setUint16(4, 20, true);
    c.setUint16(6, 10, true);
    c.setUint16(8, 0x0800, true);
    c.setUint32(16, crc, true);
    c.setUint32(20, datos.length, true);
    c.setUint32(24, datos.length, true);
    c.setUint16(28, n.length, true);
    c.setUint32(42, pos, true);
    partes.push(cab, n, datos);
    centro.push(c, n);
    pos += 30 + n.length + datos.length;
  }
  const tam = centro.reduce((s, x) => s + x.byteLength, 0);
  const fin = new DataView(new ArrayBuffer(22));
  fin.setUint32(0, 0x06054b50, true);
  fin.setUint16(8, centro.length / 2, true);
  fin.setUint16(10, centro.length / 2, true);
  fin.setUint32(12, tam, true);
  fin.setUint32(16, pos, true);
  return new Blob([...partes, ...centro, fin], { type: 'application/zip' });
}

function bajarFuentes() {
  const textos = T.editor.textos();
  if (fueraDeLatin1(textos).length) {
    aviso('Un fichero tiene caracteres sin byte en ISO-8859-1: corr\u00edjalo antes de bajarlo (ejecute para ver d\u00f3nde).', 'error');
    return;
  }
  const nombres = Object.keys(textos);
  if (nombres.length === 1) return bajar(new Blob([aBytes(textos['test.fc'])]), 'test.fc');
  const f = {};
  for (const n of nombres) f[n] = aBytes(textos[n]);
  bajar(zip(f), 'programa.zip');
}

// ---- wiring -------------------------------------------------------------------------------

function nuevoFichero() {
  const n = prompt(tr('nombreNuevo'), 'otro.fc');
  if (!n) return;
  // The program opens a name by its ISO-8859-1 bytes, as it reads the files, and the engine
  // finds a tab by those bytes (web/plataforma.js): a character a byte, folders between '/'.
  if (/[^\x20-\x7e\xa0-\xff]/.test(n) || n.split('/').some((x) => ['', '.', '..'].includes(x))) {
    return aviso('Un nombre de fichero con caracteres de ISO-8859-1 y, para una carpeta, \u00ab/\u00bb entre nombres que no sean \u00ab.\u00bb ni \u00ab..\u00bb.', 'error');
  }
  if (T.editor.nombres().includes(n)) return aviso('Ya hay un fichero \u00ab' + n + '\u00bb.', 'error');
  if (T.editor.nombres().some((o) => o.startsWith(n + '/') || n.startsWith(o + '/'))) {
    return aviso('\u00ab' + n + '\u00bb ser\u00eda a la vez un fichero y una carpeta.', 'error');
  }
  T.editor.anadir(n, '');
  T.editor.enfocar();
}

async function iniciarTaller() {
  T.editor = new Editor($t('editor'), () => guardarPronto());
  // An edit still waiting to be saved when the page goes; the tab chosen, as it is chosen.
  window.addEventListener('pagehide', () => T.guardarTras && guardar());
  $t('editor').addEventListener('click', (e) => e.target.closest('.fich-pestana') && guardarPronto());
  T.portadaVisor = $t('portada').innerHTML;
  let ficheros = null;
  let modo = null;
  try {
    ficheros = await ficherosDeEnlace(location.hash);
    if (ficheros) {
      modo = 'taller';
      history.replaceState(null, '', location.pathname + location.search);
      aviso('Programa abierto desde el enlace: ' + Object.keys(ficheros).join(', ') + '.', 'info');
    }
  } catch (e) {
    aviso('El enlace no trae un programa legible (' + e.message + ').', 'error');
  }
  const g = ficheros ? null : leerGuardado();
  T.editor.poner(ficheros || (g ? g.ficheros : { 'test.fc': PROGRAMA_INICIAL }), g ? g.activo : 'test.fc');
  if (ficheros) guardarAntesDelEnlace(ficheros);
  if (ficheros) guardar();
  llenarEjemplos();
  $t('bEjecutar').addEventListener('click', ejecutar);
  $t('bDetener').addEventListener('click', detener);
  $t('bFichero').addEventListener('click', nuevoFichero);
  $t('bCompartir').addEventListener('click', compartir);
  $t('bModo').addEventListener('click', () => modoTaller(!document.body.classList.contains('modo-taller')));
  $t('bBajarTraza').addEventListener('click', () => T.ultima && bajar(T.ultima.r.combinada, 'run.txt'));
  $t('bBajarSalida').addEventListener('click', () => T.ultima && bajar(T.ultima.r.salida, 'salida.txt'));
  $t('bBajarErrores').addEventListener('click', () => T.ultima && bajar(T.ultima.r.errores, 'errores.txt'));
  $t('bBajarFuentes').addEventListener('click', bajarFuentes);
  $t('consolaValores').addEventListener('click', clicConsola);
  new MutationObserver(marcarPasoEnConsola).observe(document.body, { attributes: true, attributeFilter: ['data-paso'] });
  $t('limite').value = T.limiteMB;
  document.addEventListener(
    'keydown',
    (e) => {
      if (e.key === 'Enter' && (e.ctrlKey || e.metaKey) && document.body.classList.contains('modo-taller')) {
        e.preventDefault();
        e.stopPropagation();
        // The keys go to the viewer once the run is there (abrirEnVisor), as the help says.
        T.focoAlVisor = !!(e.target.matches && e.target.matches('textarea'));
        ejecutar();
      }
    },
    true,
  );
  // The viewer's keys must not act while typing in the editor.
  $t('taller').addEventListener('keydown', (e) => e.target.matches('textarea, input, select') && e.stopPropagation());
  modoTaller(!!modo || /[?&]taller\b/.test(location.search));
  // The step in the address belongs to a run that a reload does not bring back.
  if (document.body.classList.contains('modo-taller') && /paso=/.test(location.hash)) {
    history.replaceState(null, '', location.pathname + location.search);
    aviso('');
  }
  if (typeof Motor === 'undefined' || !Motor.disponible()) {
    progreso('sin motor: falta motor/ente.js (web/construir.sh)');
    document.body.dataset.motor = 'falta';
  } else {
    document.body.dataset.motor = 'listo';
    // The engine's worker is made now, so that the first Run does not wait for it.
    if (document.body.classList.contains('modo-taller') && Motor.preparar) Motor.preparar();
  }
  window.taller = { T, editor: T.editor, ejecutar, eventos: () => T.eventos, enlaceDe };
}

iniciarTaller();
