// The page: opening files, the tree of interpreters, the step panels, navigation.
/* global Traza, analizarListado, LECTURA, detectarLectura, decodificar, largoBytes, indiceDeByte, clasificar, detectarTipo, analizarErrorCompilacion,
   trabajoDelVisor, RX, TEXTOS_FIJOS */
'use strict';

const $ = (id) => document.getElementById(id);
// Bytes 0x80 to 0x9F are control characters in Latin-1 and show as nothing, or as an empty
// box: they are drawn as \x85 and so on (the text itself keeps the character).
const ENTIDADES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const esc = (s) =>
  s.replace(/[&<>"\u0080-\u009f]/g, (c) =>
    ENTIDADES[c] || '<span class="ctl" data-c="' + c.charCodeAt(0).toString(16).toUpperCase() + '">' + c + '</span>',
  );
const miles = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '\u202f');
const FILA = 20; // px per tree row
const MAX_REGION = 1 << 20; // bytes of trace read around a step
// Tree rows indent one step per level up to this many; deeper rows show their depth instead.
const SANGRIA_MAX = 12;

const V = {
  traza: null,
  programa: null,
  actual: -1,
  pedido: null, // step asked for by the address, waiting for the index
  token: 0,
  abiertos: new Set(),
  filas: [],
  hijos: new Map(),
  errores: null, // text of a separate standard error file
  hit: -1,
  eventos: {}, // times for the measuring script
  partes: null, // workers that index a trace; null: as many as its size calls for
};

function nuevoTrabajador() {
  const codigo = '(' + trabajoDelVisor.toString() + ')(' + JSON.stringify(TEXTOS_FIJOS) + ')';
  const url = URL.createObjectURL(new Blob([codigo], { type: 'text/javascript' }));
  return new Worker(url);
}

// ---- messages ---------------------------------------------------------------------------

function aviso(texto, clase) {
  const a = $('aviso');
  a.textContent = texto;
  a.className = texto ? clase || 'info' : '';
}

function estado(texto) {
  $('estado').textContent = texto;
}

function portada(html) {
  $('portada').innerHTML = html;
  $('portada').hidden = !html;
  $('principal').hidden = !!html;
}

// ---- opening ----------------------------------------------------------------------------

// Opens a saved run: any Blob (a File, or a Blob built by another page, whose name may be
// missing) holding the merged output or standard output alone. opciones.errores: the
// standard error saved apart, also a Blob; opciones.nombre: the name to show.
async function abrirTraza(file, opciones) {
  const o = opciones || {};
  const nombre = o.nombre || file.name || 'traza';
  const r = await abrirSoloTraza(file, nombre, o.partes || V.partes);
  if (o.errores) await abrirErrores(o.errores, o.nombreErrores || o.errores.name || nombre + ' (salida de error)');
  return r;
}

async function abrirSoloTraza(file, nombre, partes) {
  if (V.indexado) V.indexado.terminar();
  terminarBuscadores();
  V.indexado = null;
  V.eventos = { abrir: performance.now() };
  // Another trace starts at its own first step; the address's step is for the first one opened.
  const pedidoAntes = V.traza ? null : pasoDeDireccion();
  V.traza = null;
  V.token++; // a step of the previous trace still being drawn is dropped
  V.programa = null;
  V.actual = -1;
  V.pedido = pedidoAntes;
  V.hijos = new Map();
  V.abiertos = new Set();
  V.filas = [];
  V.hit = -1;
  // What was read of the previous trace is no longer true of this one.
  cacheLineas.clear();
  cachePilas.clear();
  aviso('');
  estado('');
  $('lectura').hidden = true;
  $('nombreTraza').textContent = nombre;
  document.body.dataset.estado = 'cargando';
  const t = new Traza(file);
  t.alFallarLectura = () => {
    if (V.traza === t) aviso('El fichero ' + nombre + ' ya no se puede leer: ha cambiado o se ha borrado en el disco. \u00c1bralo de nuevo.', 'error');
  };
  const cabeza = await t.leer(0, 1 << 20);
  Object.assign(LECTURA, detectarLectura(cabeza));
  const texto = decodificar(cabeza);
  const conversion = [];
  if (LECTURA.utf8) conversion.push('est\u00e1 en UTF-8 (convertido, por ejemplo con iconv): se lee como el ISO-8859-1 original');
  if (LECTURA.crlf) conversion.push('sus l\u00edneas terminan en CR LF: se leen como LF');
  $('lectura').textContent = conversion.length ? 'El fichero ' + conversion.join('; ') + '.' : '';
  $('lectura').hidden = !conversion.length;
  const tipo = detectarTipo(texto, file.size);
  document.body.dataset.tipo = tipo.tipo;
  if (tipo.tipo === 'vacio') {
    portada('<p class="mensaje">El fichero \u00ab' + esc(nombre) + '\u00bb est\u00e1 vac\u00edo: no hay nada que mostrar.</p>');
    return listo();
  }
  if (tipo.tipo === 'otro' || tipo.tipo === 'soloDestrucciones') {
    const muestra = texto.split('\n').slice(0, 12).join('\n');
    portada(
      '<p class="mensaje">\u00ab' +
        esc(nombre) +
        '\u00bb no parece una salida de ente: una salida empieza con la lista de textos (\u00abN textos\u00bb) o con un informe \u00abError en \u2026\u00bb de la compilaci\u00f3n.</p>' +
        '<p>Sus primeras l\u00edneas:</p><pre class="muestra">' +
        esc(muestra) +
        '</pre>',
    );
    return listo();
  }
  if (tipo.tipo === 'compilacion') {
    mostrarErrorCompilacion(file, texto);
    return listo();
  }
  portada('');
  V.traza = t;
  const indexado = new Indexado(file, {
    sinListado: tipo.tipo === 'sinCabeza',
    lectura: { utf8: LECTURA.utf8, crlf: LECTURA.crlf },
    partes,
    nuevoTrabajador,
    alRecibir: (m) => recibirIndice(t, m, cabeza),
    alFallar: (texto) => recibirIndice(t, { tipo: 'fallo', mensaje: texto }, cabeza),
  });
  V.indexado = indexado;
  indexado.empezar();
  if (tipo.tipo === 'sinCabeza') {
    V.programa = analizarListado('');
    aviso('El fichero empieza a mitad de una ejecuci\u00f3n: falta el listado del programa, se muestra lo que hay.', 'aviso');
  }
  estado('indexando\u2026');
}

// Loading is over. The state line keeps what it says: for a trace, its totals and the time
// its index took.
function listo() {
  document.body.dataset.estado = 'listo';
  $('progreso').hidden = true;
}

function mostrarErrorCompilacion(file, texto) {
  const r = analizarErrorCompilacion(texto);
  portada('');
  $('principal').hidden = true;
  const v = $('compilacion');
  v.hidden = false;
  const marca = r.marca.replace(/\^.*/, '');
  v.innerHTML =
    '<h2>Error de compilaci\u00f3n</h2>' +
    '<p>No se ejecut\u00f3 nada: la compilaci\u00f3n se detuvo en <b class="fichero">' +
    esc(r.fichero) +
    '</b>, l\u00ednea <b class="linea">' +
    r.linea +
    '</b>.</p>' +
    '<pre class="fuente"><span class="texto-fuente">' +
    esc(r.fuente) +
    '</span>\n' +
    esc(marca) +
    '<span class="caret">^</span></pre>' +
    '<p class="mensaje-error">' +
    esc(r.mensaje.join('\n')) +
    '</p>' +
    (r.incluido.length
      ? '<ul class="incluido">' +
        r.incluido.map((x) => '<li>incluido desde <b>' + esc(x.fichero) + '</b>, l\u00ednea ' + x.linea + '</li>').join('') +
        '</ul>'
      : '');
  V.compilacion = r;
}

let ultimoRedibujo = 0;
async function recibirIndice(t, m, cabezaBytes) {
  if (V.traza !== t) return;
  if (m.tipo === 'fallo') {
    aviso('No se pudo leer el fichero: ' + m.mensaje, 'error');
    return listo();
  }
  t.recibir(m);
  if (!V.programa && t.banner >= 0) {
    let txt;
    if (t.banner > cabezaBytes.length) {
      const LIMITE = 8 << 20;
      txt = decodificar(await t.leer(0, Math.min(t.banner, LIMITE)));
      if (V.traza !== t) return; // another trace opened meanwhile
      if (t.banner > LIMITE) V.listadoCortado = true;
    } else txt = decodificar(cabezaBytes.subarray(0, t.banner));
    V.programa = analizarListado(txt);
    mostrarPrograma();
  }
  const pct = Math.round((100 * m.hecho) / Math.max(1, m.total));
  estado(
    (t.terminado ? '' : 'indexando ' + pct + ' %: ') +
      miles(t.numPasos) +
      (t.numPasos === 1 ? ' paso, ' : ' pasos, ') +
      miles(t.numNodos) +
      (t.numNodos === 1 ? ' int\u00e9rprete' : ' int\u00e9rpretes') +
      (t.terminado ? ' (indexado en ' + (t.msIndice / 1000).toFixed(1) + ' s)' : ''),
  );
  $('progreso').hidden = t.terminado;
  $('progreso').value = pct;
  // Every total on the page follows the index as it grows.
  $('totalPasos').textContent = miles(t.numPasos);
  for (const x of document.querySelectorAll('#cabPaso .total')) x.textContent = miles(t.numPasos);
  if (V.actual < 0 && V.programa && t.numPasos > 0) {
    const p = V.pedido != null && V.pedido < t.numPasos ? V.pedido : V.pedido == null ? 0 : -1;
    if (p >= 0) {
      V.pedido = null;
      await irA(p);
      if (V.traza !== t) return; // another trace opened meanwhile
      V.eventos.primeraPantalla = performance.now();
    }
  } else if (V.pedido != null && V.pedido < t.numPasos) {
    const p = V.pedido;
    V.pedido = null;
    if (V.avisoPedido) aviso('');
    V.avisoPedido = false;
    await irA(p);
    if (V.traza !== t) return; // another trace opened meanwhile
  }
  const ahora = performance.now();
  if (t.terminado || ahora - ultimoRedibujo > 500) {
    ultimoRedibujo = ahora;
    if (V.raices == null || !t.terminado) {
      abrirRaices();
    }
    reconstruirArbol();
  }
  if (t.terminado) {
    V.eventos.indexado = performance.now();
    // The index is all here now; the workers' own buffers can go.
    if (V.indexado) V.indexado.terminar();
    V.indexado = null;
    if (V.pedido != null) {
      aviso('La direcci\u00f3n ped\u00eda el paso ' + miles(V.pedido + 1) + ', pero la traza tiene ' + miles(t.numPasos) + '.', 'aviso');
      V.pedido = null;
      if (V.actual < 0 && t.numPasos) await irA(t.numPasos - 1);
    }
    if (t.numPasos === 0) {
      const nuevo = t.numNodos > 0;
      portada(
        '<p class="mensaje">' +
          (t.banner < 0
            ? 'La traza se corta antes de empezar la ejecuci\u00f3n (no llega al r\u00f3tulo INTERPRETE).'
            : !t.completo
              ? 'La traza se corta antes de ejecutar ninguna instrucci\u00f3n.'
              : nuevo
              ? 'Se empez\u00f3 un int\u00e9rprete, pero no lleg\u00f3 a ejecutar ninguna instrucci\u00f3n.'
              : 'La ejecuci\u00f3n no tiene ning\u00fan paso: el programa no tiene un m\u00e9todo main.') +
          '</p>',
      );
      $('principal').hidden = false;
    }
    mostrarFinal();
    listo();
  }
}

// How the run ends: finished, stopped by an error, or cut short.
function mostrarFinal() {
  const t = V.traza;
  const partes = [];
  const abiertos = t.abierto >= 0 ? t.nodos.nivel.get(t.abierto) + 1 : 0;
  if (!t.completo) {
    partes.push(
      'La traza se corta aqu\u00ed: el fichero termina en el paso ' +
        miles(t.numPasos) +
        (abiertos ? ', con ' + abiertos + ' int\u00e9rprete' + (abiertos > 1 ? 's' : '') + ' sin terminar' : '') +
        ' (ejecuci\u00f3n interrumpida o salida recortada).' +
        (t.cortadaLinea ? ' Su \u00faltima l\u00ednea est\u00e1 cortada a medias.' : ''),
    );
    document.body.dataset.final = 'cortada';
  } else if (t.errores > 0 || abiertos) {
    partes.push(
      'La ejecuci\u00f3n se detuvo por un error' +
        (t.errores ? '' : V.errores ? mensajeDeErrores() : ' (el mensaje fue a la salida de error: \u00e1bralo como segundo fichero)') +
        '. Tecla e: ir al error.',
    );
    document.body.dataset.final = 'error';
  } else document.body.dataset.final = 'completa';
  // Steps outside any interpreter in a file with its listing: its frame lines were not read.
  let supuestos = 0;
  for (let n = 0; n < t.numNodos; n++) if (t.nodos.metodo.a[n] === -1) supuestos++;
  if (supuestos && document.body.dataset.tipo !== 'sinCabeza') {
    partes.unshift(
      'Este fichero no se puede leer bien: tiene pasos fuera de todo int\u00e9rprete, porque sus l\u00edneas ' +
        '\u00abNUEVO INTERPRETE\u00bb no son como las escribe ente (\u00bfotra codificaci\u00f3n, o l\u00edneas cambiadas?). ' +
        'El \u00e1rbol no es fiel.',
    );
    document.body.dataset.ilegible = '1';
  }
  if (partes.length) aviso(partes.join(' '), t.completo || supuestos ? 'error' : 'aviso');
}

function mensajeDeErrores() {
  const e = RX.errorEn.exec(V.errores);
  return e ? ': \u00ab' + e[1] + '\u00bb (de la salida de error)' : '';
}

// ---- the address keeps the step ----------------------------------------------------------

function pasoDeDireccion() {
  const m = /(?:^|[#&])paso=(\d+)/.exec(location.hash);
  return m && +m[1] >= 1 ? +m[1] - 1 : null;
}

function ponerDireccion(s) {
  const h = '#paso=' + (s + 1);
  if (location.hash !== h) history.replaceState(null, '', h);
}

// ---- the program --------------------------------------------------------------------------

function nombreMetodo(num) {
  const m = V.programa && V.programa.metodos.get(num);
  if (num < 0) return '(sin cabecera)';
  return m && m.nombre ? m.nombre : 'm\u00e9todo ' + num;
}

function mostrarPrograma() {
  const p = V.programa;
  const l = p.lineas;
  const MAX = 20000;
  let html = '';
  const marcas = new Map();
  for (const m of p.metodos.values()) marcas.set(m.linea, m.num);
  for (let i = 0; i < Math.min(l.length, MAX); i++) {
    if (RX.bannerBorde.test(l[i]) || RX.banner.test(l[i])) continue;
    const id = marcas.has(i) ? ' id="prog-m' + marcas.get(i) + '"' : '';
    html += '<div' + id + '>' + (esc(l[i]) || ' ') + '</div>';
  }
  if (l.length > MAX || V.listadoCortado) html += '<div class="nota">(listado recortado)</div>';
  $('programa').innerHTML = html;
}

// ---- tree ---------------------------------------------------------------------------------

// Children of an interpreter: its statements (runs of its own steps, each starting with a
// statement line) and the interpreters it started. Built incrementally while indexing.
function hijos(n) {
  const t = V.traza;
  const N = t.nodos;
  let h = V.hijos.get(n);
  if (!h) {
    h = { stmts: [], kids: [], cursor: N.ini.a[n], sig: n + 1, espera: -1, hecho: false };
    V.hijos.set(n, h);
  }
  if (h.hecho) return h;
  for (;;) {
    if (h.espera >= 0) {
      if (!t.cerrado(h.espera)) break;
      h.cursor = N.fin.a[h.espera] + 1;
      h.sig = N.ultDesc.a[h.espera] + 1;
      h.espera = -1;
    }
    const k = h.sig;
    const hay = k < t.numNodos && k <= t.ultDesc(n) && N.padre.a[k] === n;
    const limite = hay ? N.ini.a[k] : t.finPaso(n) + 1;
    if (h.cursor < limite && h.stmts.length === 0 && !t.esSentencia(h.cursor)) h.stmts.push(h.cursor);
    for (let j = t.sentDesde(h.cursor); j < t.sent.n; j++) {
      const s = t.sent.get(j);
      if (s >= limite) break;
      h.stmts.push(s);
    }
    h.cursor = Math.max(h.cursor, limite);
    if (!hay) break;
    h.kids.push(k);
    h.espera = k;
  }
  if (t.cerrado(n) && h.espera < 0 && t.terminado) h.hecho = true;
  return h;
}

function cotaInf(arr, v, f) {
  let a = 0,
    b = arr.length;
  while (a < b) {
    const m = (a + b) >> 1;
    if (f(arr[m]) < v) a = m + 1;
    else b = m;
  }
  return a;
}

// Statement index of n that holds step s.
function sentenciaDe(n, s) {
  const h = hijos(n);
  return cotaInf(h.stmts, s + 1, (x) => x) - 1;
}

function finDeSentencia(n, i) {
  const h = hijos(n);
  return i + 1 < h.stmts.length ? h.stmts[i + 1] : V.traza.finPaso(n) + 1;
}

function hijosDeSentencia(n, i) {
  const h = hijos(n);
  const a = h.stmts[i];
  const b = finDeSentencia(n, i);
  const ini = (k) => V.traza.nodos.ini.a[k];
  const x = cotaInf(h.kids, a, ini);
  const y = cotaInf(h.kids, b, ini);
  return h.kids.slice(x, y);
}

function tamGrupo(total) {
  let g = 100;
  while (total / g > 100) g *= 100;
  return g;
}

function raices() {
  const t = V.traza;
  const r = [];
  for (let m = 0; m < t.numNodos; m = t.ultDesc(m) + 1) {
    r.push(m);
    if (!t.cerrado(m)) break;
  }
  return r;
}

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
    (args == null ? '' : ', <span class="args">llamado con (' + esc(args.map(valorCorto).join(', ')) + ')</span>') +
    '<span class="gris">, ' +
    miles(pasos) +
    ' pasos</span><span class="fin">' +
    fin +
    '</span>'
  );
}

// A stack item as a short value: 5, "hola", cierto, lista 3.
function valorCorto(item) {
  const m = RX.dato.exec(item);
  if (!m) return item.trim();
  if (m[3] === 'entero') return m[4];
  if (m[3] === 'booleano') return +m[4] ? 'cierto' : 'falso';
  if (m[3] === 'texto') return m[5].trim();
  return m[3] + ' ' + m[4];
}

// The stack dumped before step s (its items), and s's own line: read once, kept for the rows.
const cachePilas = new Map();
function pilaYLinea(s, listo) {
  if (cachePilas.has(s)) return cachePilas.get(s);
  cachePilas.set(s, null);
  if (cachePilas.size > 2000) cachePilas.delete(cachePilas.keys().next().value);
  const t = V.traza;
  const ini = t.offset(s);
  const a = Math.max(s > 0 ? t.offset(s - 1) : 0, ini - (256 << 10));
  t.leer(a, ini + 512).then((b) => {
    if (V.traza !== t) return;
    const l = lineasDeBytes(b, a > 0, a);
    let k = l.offs.findIndex((o) => o >= ini);
    if (k < 0) k = l.length;
    const items = [];
    let j = k - 1;
    while (j >= 0 && RX.itemPila.test(l[j]) && t.impresionEn(l.offs[j]) < 0) items.unshift(l[j--]);
    const r = { items: j >= 0 && RX.pila.test(l[j]) ? items : [], linea: l[k] || '' };
    cachePilas.set(s, r);
    if (listo) listo(r);
  });
  return null;
}

function pilaYLineaLista(s) {
  const r = pilaYLinea(s);
  if (r) return Promise.resolve(r);
  return new Promise((ok) => {
    const mirar = () => (cachePilas.get(s) ? ok(cachePilas.get(s)) : setTimeout(mirar, 10));
    mirar();
  });
}

// The values a call was made with: the top items of the stack before the calling step, as
// many as its argument count; none for a call without one (a method value read). null while
// unknown.
function argumentosDe(n) {
  const t = V.traza;
  const c = t.nodos.ini.a[n] - 1;
  if (c < 0 || t.nodos.padre.a[n] < 0 || t.nodoDe(c) !== t.nodos.padre.a[n]) return null;
  const r = pilaYLinea(c, () => {
    clearTimeout(V.repintar);
    V.repintar = setTimeout(pintarArbol, 30);
  });
  if (!r) return null;
  const m = RX.llamada.exec(r.linea);
  const k = m ? Math.min(+m[1], r.items.length) : 0;
  return r.items.slice(r.items.length - k);
}

const cacheLineas = new Map();
function textoDePaso(s) {
  // The step's own line, read once and kept in a small cache for the tree rows.
  if (cacheLineas.has(s)) return cacheLineas.get(s);
  cacheLineas.set(s, null);
  if (cacheLineas.size > 4000) cacheLineas.delete(cacheLineas.keys().next().value);
  const t = V.traza;
  const a = t.offset(s);
  t.leer(a, a + 200).then((b) => {
    if (V.traza !== t) return;
    let txt = decodificar(b);
    const i = txt.indexOf('\n');
    if (i >= 0) txt = txt.slice(0, i);
    if (txt.endsWith('\r')) txt = txt.slice(0, -1);
    cacheLineas.set(s, txt);
    clearTimeout(V.repintar);
    V.repintar = setTimeout(pintarArbol, 30);
  });
  return null;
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

// ---- where the step is: callers, parameters and locals --------------------------------------

// The chain of interpreters down to step s, each caller a link to the step where it called.
function pintarMigas(s) {
  const t = V.traza;
  const cadena = [];
  for (let n = t.nodoDe(s); n >= 0; n = t.nodos.padre.a[n]) cadena.push(n);
  cadena.reverse();
  const parte = (n, k) => {
    const sig = cadena[k + 1];
    const destino = sig != null ? t.nodos.ini.a[sig] - 1 : Math.min(t.nodos.ini.a[n], t.numPasos - 1);
    return '<a data-paso="' + destino + '" title="paso ' + miles(destino + 1) + '">' + esc(nombreMetodo(t.nodos.metodo.a[n])) + '</a>';
  };
  const SEP = '<span class="sep">\u203a</span>';
  let html;
  if (cadena.length <= 12) html = cadena.map(parte).join(SEP);
  else {
    const ultimos = cadena.length - 8;
    html =
      cadena.slice(0, 3).map(parte).join(SEP) +
      SEP +
      '<span class="gris">\u2026 ' + miles(ultimos - 3) + ' llamadas m\u00e1s \u2026</span>' +
      SEP +
      cadena.slice(ultimos).map((n, i) => parte(n, ultimos + i)).join(SEP);
  }
  $('migas').innerHTML = '<span class="gris">profundidad ' + miles(cadena.length - 1) + ':</span> ' + html;
}

const PALABRAS = new Set(['si', 'sino', 'mientras', 'cada', 'en', 'devolver', 'locales', 'local', 'cierto', 'falso', 'y', 'o', 'no', 'es', 'este', 'num', 'elemento', 'anadir', 'eliminar', 'contiene', 'random']);

// Names of a method's parameters and locals, where its listing shows them: the name a
// statement assigns (x = ..., cada x en ...), a list looped over, or the one name left in a
// statement that reads a single unnamed slot.
function nombresDe(met) {
  if (met.nombres) return met.nombres;
  const nombres = { local: new Map([[0, 'resultado']]), param: new Map() };
  const sentencias = [];
  for (const c of met.codigo) {
    if (c.sentencia) sentencias.push({ texto: c.texto, cod: [] });
    else if (sentencias.length) sentencias[sentencias.length - 1].cod.push(c.texto);
  }
  const hueco = (x) => {
    const m = /^(ASIGNAR A )?(LOCAL|PARAMETRO) (\d+)$/.exec(x.trim());
    return m ? { tabla: m[2] === 'LOCAL' ? 'local' : 'param', k: +m[3], asigna: !!m[1] } : null;
  };
  const poner = (h, nombre) => {
    if (h && nombre && !nombres[h.tabla].has(h.k)) nombres[h.tabla].set(h.k, nombre);
  };
  for (let vuelta = 0; vuelta < 2; vuelta++) {
    for (const st of sentencias) {
      const huecos = st.cod.map(hueco).filter(Boolean);
      const asignados = huecos.filter((h) => h.asigna);
      const a = /^\s*([A-Za-z_\u00c0-\u00ff][\w\u00c0-\u00ff]*)\s*=(?!=)/.exec(st.texto);
      const cada = /^\s*cada\s+(\w+)\s+en\s+(\w+)/.exec(st.texto);
      if (cada) {
        poner(asignados[asignados.length - 1], cada[1]);
        const primero = huecos[0];
        if (primero && !primero.asigna) poner(primero, cada[2]);
      } else if (a) poner(asignados[asignados.length - 1], a[1]);
      // One name left and one unnamed slot read: they are the same.
      const conocidos = new Set(st.cod.map((x) => (/^(?:IDENTIFICADOR|DATO|ASIGNAR A|ASIGNAR A DATO) (\S+)$/.exec(x.trim()) || [])[1]));
      for (const t of nombres.local.values()) conocidos.add(t);
      for (const t of nombres.param.values()) conocidos.add(t);
      const texto = st.texto.replace(/"[^"]*"|'[^']*'/g, ' ');
      // Names left and unnamed slots read, as many of one as of the other: the code reads its
      // operands in the order the source writes them.
      const libres = [...new Set((texto.match(/[A-Za-z_\u00c0-\u00ff][\w\u00c0-\u00ff]*/g) || []).filter((w) => !PALABRAS.has(w) && !conocidos.has(w)))];
      const sinNombre = new Map();
      for (const h of huecos) if (!nombres[h.tabla].has(h.k)) sinNombre.set(h.tabla + h.k, h);
      if (libres.length && libres.length === sinNombre.size) [...sinNombre.values()].forEach((h, i) => poner(h, libres[i]));
    }
  }
  met.nombres = nombres;
  return nombres;
}

// The own step of interpreter n that printed byte o (lines after a call's return are the
// calling step's).
function pasoPropio(n, o) {
  const t = V.traza;
  const s = Math.max(0, t.pasoEn(o));
  let m = t.nodoDe(s);
  if (m === n) return s;
  while (m >= 0 && t.nodos.padre.a[m] !== n) m = t.nodos.padre.a[m];
  return m >= 0 ? t.nodos.ini.a[m] - 1 : s;
}

// The value of each parameter and local of the interpreter of step s after that step: the
// last "Local k contiene" or "Param k contiene" line of that interpreter itself, read back
// from the step (the lines of the methods it called are skipped). Null when the user moved
// on (tok is no longer the page's token) before it was all read.
async function variablesDe(s, tok) {
  const t = V.traza;
  const N = t.nodos;
  const n = t.nodoDe(s);
  const met = V.programa && V.programa.metodos.get(N.metodo.a[n]);
  const cab = met && RX.cabecera.exec(met.cabecera);
  const np = cab ? +cab[1] : 0;
  const nl = cab ? +cab[2] : 0;
  const hallado = { local: new Map(), param: new Map() };
  let fin = s + 1 < t.numPasos ? t.offset(s + 1) : t.terminado ? t.file.size : t.leidos;
  if (t.cerrado(n) && N.cierre.a[n] >= 0) fin = Math.min(fin, N.cierre.a[n]);
  const inicio = N.iniOff.a[n];
  const PRESUPUESTO = 4 << 20; // read back at most this much for one step
  // Only the interpreter's own stretches are read: the calls it made are stepped over, by
  // the byte ranges the index keeps for them.
  const kids = hijos(n).kids;
  let j = cotaInf(kids, fin, (k) => N.iniOff.a[k]) - 1;
  let hasta = fin;
  let leidos = 0;
  let completo = false;
  let z = fin;
  while (!completo && leidos < PRESUPUESTO && hasta > inicio) {
    let desde = inicio;
    let salto = -1;
    if (j >= 0) {
      const k = kids[j--];
      desde = t.cerrado(k) && N.cierreFin.a[k] >= 0 ? Math.min(hasta, N.cierreFin.a[k]) : hasta;
      salto = N.iniOff.a[k];
    }
    let resto = ''; // a line cut at the start of the slice read last
    z = hasta;
    while (z > desde && leidos < PRESUPUESTO && !completo) {
      const a = Math.max(desde, z - MAX_REGION);
      const b = await t.leer(a, z);
      if (tok !== V.token) return null;
      leidos += z - a;
      const l = lineasDeBytes(b, false, a);
      if (resto && b.length && b[b.length - 1] === 10) {
        l.push(resto);
        l.offs.push(z);
      } else if (resto && l.length) l[l.length - 1] += resto;
      resto = a > desde && l.length ? l[0] : '';
      for (let i = l.length - 1; i >= (a > desde ? 1 : 0); i--) {
        const x = l[i];
        if (t.impresionEn(l.offs[i]) >= 0) continue;
        const m = RX.asigna.exec(x);
        const tabla = m && (m[1] === TEXTOS_FIJOS.asignaLocal ? 'local' : 'param');
        if (m && !hallado[tabla].has(+m[2])) hallado[tabla].set(+m[2], { valor: m[3].trim(), paso: pasoPropio(n, l.offs[i]) });
      }
      // The result slot is set only at the end: it is not waited for.
      completo = cab && hallado.local.size + (hallado.local.has(0) ? 0 : 1) >= nl && hallado.param.size >= np;
      z = a;
    }
    if (z > desde) break;
    hasta = salto >= 0 ? salto : inicio;
  }
  const llegoAlInicio = hasta <= inicio || (z <= inicio && !completo);
  const args = N.padre.a[n] >= 0 && N.ini.a[n] > 0 ? await argumentosListos(n) : [];
  const nombres = met ? nombresDe(met) : { local: new Map([[0, 'resultado']]), param: new Map() };
  const filas = [];
  const fila = (tabla, k) => {
    const h = hallado[tabla].get(k);
    let valor, paso;
    if (h) [valor, paso] = [h.valor, h.paso];
    else if (!llegoAlInicio) [valor, paso] = ['(sin cambios en los \u00faltimos ' + miles(Math.round(leidos / 1048576)) + ' MB)', -1];
    else if (tabla === 'param' && args && k < args.length) [valor, paso] = [args[k].trim(), N.ini.a[n] - 1];
    else [valor, paso] = ['booleano 0 (falso), el valor inicial', -1];
    const nombre = nombres[tabla].get(k) || (tabla === 'param' ? 'par\u00e1metro ' + k : 'local ' + k);
    filas.push({ tabla, k, nombre, valor, paso });
  };
  const cuantos = (tabla, n0) => Math.max(n0, ...[...hallado[tabla].keys()].map((k) => k + 1));
  for (let k = 0; k < cuantos('param', np); k++) fila('param', k);
  for (let k = 0; k < cuantos('local', nl); k++) fila('local', k);
  return filas;
}

function argumentosListos(n) {
  const t = V.traza;
  const c = t.nodos.ini.a[n] - 1;
  if (t.nodoDe(c) !== t.nodos.padre.a[n]) return Promise.resolve([]);
  return pilaYLineaLista(c).then(() => argumentosDe(n) || []);
}

async function pintarVariables(s, tok) {
  // Read once the user stops on a step, not for every step a held key passes.
  await new Promise((ok) => setTimeout(ok, 60));
  if (tok !== V.token) return;
  const filas = await variablesDe(s, tok);
  if (tok !== V.token || !filas) return;
  let html = '<table>';
  for (const f of filas) {
    html +=
      '<tr data-tabla="' + f.tabla + '" data-k="' + f.k + '"><td class="nombre">' + esc(f.nombre) +
      '</td><td class="valor" title="' + esc(f.valor) + '">' + esc(f.paso >= 0 || !/^booleano 0/.test(f.valor) ? valorCorto(f.valor) : f.valor) + '</td><td>' +
      (f.paso >= 0 ? '<a data-paso="' + f.paso + '">paso ' + miles(f.paso + 1) + '</a>' : '') + '</td></tr>';
  }
  $('variables').innerHTML = filas.length ? html + '</table>' : '<div class="gris">(sin par\u00e1metros ni locales)</div>';
}

// ---- one step -----------------------------------------------------------------------------

function bloquesDe(lineas) {
  // Group lines into blocks: a head line and the lines that continue it. The lines of one
  // printed value make one block, whatever they look like.
  const out = [];
  let cur = null;
  const t = V.traza;
  for (let i = 0; i < lineas.length; i++) {
    const l = lineas[i];
    const imp = lineas.offs && t ? t.impresionEn(lineas.offs[i]) : -1;
    if (imp >= 0) {
      if (cur && cur.imp === imp) {
        cur.lineas.push(l);
        cur.offs.push(lineas.offs[i]);
      } else out.push((cur = { k: 'salida', lineas: [l], offs: [lineas.offs[i]], imp }));
      continue;
    }
    const c = clasificar(l);
    if ((c === 'item' && cur && cur.k === 'pila') || ((c === 'item' || c === 'continua') && cur && (cur.k === 'asigna' || cur.k === 'lista'))) {
      cur.lineas.push(l);
      cur.offs.push(lineas.offs ? lineas.offs[i] : -1);
      continue;
    }
    cur = { k: c === 'item' || c === 'continua' ? 'salida' : c, lineas: [l], offs: [lineas.offs ? lineas.offs[i] : -1] };
    out.push(cur);
  }
  return out;
}

function quitarPilaFinal(bloques) {
  if (bloques.length && bloques[bloques.length - 1].k === 'pila') return bloques.pop();
  return null;
}

// The lines of the bytes read from offset `base`; each one's offset is kept alongside, so
// that the lines of printed values are told apart from the trace's own.
function lineasDeBytes(b, cortarPrimera, base) {
  let txt = decodificar(b);
  if (txt.endsWith('\n')) txt = txt.slice(0, -1);
  const l = txt === '' ? [] : txt.split('\n');
  const offs = [];
  let o = base || 0;
  for (let i = 0; i < l.length; i++) {
    offs.push(o);
    o += largoBytes(l[i]) + 1;
    if (LECTURA.crlf && l[i].endsWith('\r')) l[i] = l[i].slice(0, -1);
  }
  if (cortarPrimera) {
    l.shift();
    offs.shift();
  }
  l.offs = offs;
  return l;
}

async function leerPaso(s) {
  const t = V.traza;
  const ini = t.offset(s);
  const previo = s > 0 ? t.offset(s - 1) : t.banner >= 0 ? t.banner : 0;
  let sig = s + 1 < t.numPasos ? t.offset(s + 1) : t.terminado ? t.file.size : t.leidos;
  // The last step of a method ends with its closing line: what follows is the caller's.
  const n = t.nodoDe(s);
  if (t.cerrado(n) && t.nodos.fin.a[n] === s && t.nodos.cierreFin.a[n] > ini) sig = Math.min(sig, t.nodos.cierreFin.a[n]);
  const a = Math.max(previo, ini - MAX_REGION);
  const antes = await t.leer(a, ini);
  const despues = await t.leer(ini, Math.min(sig, ini + MAX_REGION));
  // Before the step line: the effects of the previous step, and this step's stack last.
  const la = lineasDeBytes(antes, true, a);
  const ba = bloquesDe(la);
  const pila = quitarPilaFinal(ba);
  const ld = lineasDeBytes(despues, false, ini);
  const linea = ld.shift() || '';
  ld.offs.shift();
  const bd = bloquesDe(ld);
  if (s + 1 < t.numPasos) quitarPilaFinal(bd);
  return { pila, linea, bloques: bd, cortado: sig - ini > MAX_REGION, ini, sig, antesTexto: pila ? pila.lineas : [] };
}

// Lines printed on the return of a call, after the callee's closing line.
async function leerVuelta(k) {
  const t = V.traza;
  const N = t.nodos;
  if (!t.cerrado(k) || N.cierreFin.a[k] < 0) return null;
  const a = N.cierreFin.a[k];
  const s = N.fin.a[k] + 1;
  const b = s < t.numPasos ? t.offset(s) : t.terminado ? t.file.size : t.leidos;
  const l = lineasDeBytes(await t.leer(a, Math.min(b, a + MAX_REGION)), false, a);
  const bl = bloquesDe(l);
  if (s < t.numPasos) quitarPilaFinal(bl);
  const corte = bl.findIndex((x) => x.k === 'fin' || x.k === 'error' || x.k === 'nuevo' || x.k === 'paso' || x.k === 'sentencia');
  return corte >= 0 ? bl.slice(0, corte) : bl;
}

function posicionDe(s, linea) {
  const m = RX.paso.exec(linea);
  if (m) return +m[1];
  return null;
}

async function posicionDeSentencia(s, info) {
  // A statement line carries no position: it is the one before the next own instruction.
  const t = V.traza;
  const n = t.nodoDe(s);
  if (s + 1 < t.numPasos && t.nodoDe(s + 1) === n) {
    const b = await t.leer(t.offset(s + 1), t.offset(s + 1) + 24);
    const m = /^\[(-?\d+)\]/.exec(decodificar(b));
    if (m) return +m[1] - 1;
  }
  const met = V.programa && V.programa.metodos.get(t.nodos.metodo.a[n]);
  const ms = RX.sentencia.exec(info.linea);
  if (met && ms) {
    const c = met.codigo.find((x) => x.sentencia && x.texto === ms[1]);
    if (c) return c.pos;
  }
  return null;
}

// Lines as HTML, the search hit marked where it stands (offs: each line's file offset).
function conMarca(lineas, offs) {
  const h = V.hit;
  const n = V.patron ? V.patron.length : 0;
  return lineas
    .map((l, i) => {
      const o = offs ? offs[i] : -1;
      if (!n || h < 0 || o < 0 || h < o || h >= o + largoBytes(l) + 1) return esc(l);
      const j = indiceDeByte(l, h - o);
      return esc(l.slice(0, j)) + '<mark>' + esc(l.slice(j, j + n)) + '</mark>' + esc(l.slice(j + n));
    })
    .join('\n');
}

function pintarBloques(bloques, dest) {
  const nombres = {
    asigna: 'asignaci\u00f3n',
    lista: 'lista',
    destruido: 'destrucci\u00f3n',
    salida: 'l\u00ednea impresa',
    error: 'error',
    fin: 'fin del int\u00e9rprete',
    nuevo: 'nuevo int\u00e9rprete',
    pila: 'pila',
  };
  let html = '';
  for (const b of bloques) {
    let cuerpo = conMarca(b.lineas, b.offs);
    if (b.k === 'salida' && b.lineas.length === 1 && b.lineas[0] === '')
      cuerpo = V.traza.junto
        ? '<i>(l\u00ednea vac\u00eda)</i>'
        : '<i>(fin de l\u00ednea: el valor impreso fue a la salida de error)</i>';
    html +=
      '<div class="efecto ' +
      b.k +
      '"><span class="tipo">' +
      (nombres[b.k] || b.k) +
      '</span><pre>' +
      cuerpo +
      '</pre></div>';
  }
  dest.innerHTML = html || '<div class="gris">(nada)</div>';
}

async function irA(s, opciones) {
  const t = V.traza;
  if (!t || t.numPasos === 0) return;
  s = Math.max(0, Math.min(t.numPasos - 1, s));
  V.actual = s;
  ponerDireccion(s);
  const tok = ++V.token;
  $('numPaso').value = s + 1;
  $('totalPasos').textContent = miles(t.numPasos);
  // The reads of a step go out together; each answer is awaited where it is needed.
  const enCursoP = sentenciaEnCurso(s);
  const info = await leerPaso(s);
  if (tok !== V.token) return;
  const n = t.nodoDe(s);
  const N = t.nodos;
  const h = hijos(n);
  const llamada = h.kids.find((k) => N.ini.a[k] === s + 1);
  const vuelta = llamada != null ? await leerVuelta(llamada) : null;
  if (tok !== V.token) return;
  let pos = posicionDe(s, info.linea);
  if (pos == null) pos = await posicionDeSentencia(s, info);
  if (tok !== V.token) return;
  const metodo = N.metodo.a[n];
  // Header.
  $('cabPaso').innerHTML =
    'Paso <b>' +
    miles(s + 1) +
    '</b> de <span class="total">' +
    miles(t.numPasos) +
    '</span> \u00b7 <span class="nombre">' +
    esc(nombreMetodo(metodo)) +
    '</span> (m\u00e9todo ' +
    metodo +
    ')' +
    (pos != null ? ', posici\u00f3n ' + pos : '') +
    (t.esSentencia(s) ? ' <span class="gris">(marca de sentencia)</span>' : '') +
    ' \u00b7 nivel ' +
    N.nivel.a[n];
  $('instruccion').innerHTML = conMarca([info.linea], [info.ini]);
  // Stack.
  $('pila').innerHTML = info.pila ? conMarca(info.pila.lineas, info.pila.offs) : '(pila vac\u00eda)';
  // Effects.
  pintarBloques(info.bloques, $('efectos'));
  const ultimo = s === t.numPasos - 1;
  let extra = '';
  if (ultimo && t.terminado && t.completo && t.abierto >= 0) {
    extra = 'La ejecuci\u00f3n se detuvo aqu\u00ed por un error';
    const e = V.errores && RX.errorEn.exec(V.errores);
    extra += e ? ': \u00ab' + e[1] + '\u00bb (de la salida de error).' : ' (su mensaje est\u00e1 en la salida de error).';
  } else if (ultimo && t.terminado && !t.completo) extra = 'La traza se corta aqu\u00ed.';
  $('notaPaso').textContent = extra;
  $('notaPaso').hidden = !extra;
  if (vuelta && vuelta.length) {
    $('vueltaCaja').hidden = false;
    pintarBloques(vuelta, $('vuelta'));
  } else $('vueltaCaja').hidden = true;
  // Statement and method code.
  pintarMigas(s);
  pintarVariables(s, tok);
  pintarCodigo(metodo, pos, info, await enCursoP);
  if (tok !== V.token) return;
  // Raw trace text around the step.
  pintarCrudo(info);
  V.ultimaVista = { s, pos, linea: info.linea };
  const marca = document.querySelector('#derecha pre mark, #instruccion mark');
  if (marca) marca.scrollIntoView({ block: 'nearest' });
  if (!(opciones && opciones.sinArbol)) revelar(s);
  else pintarArbol();
  document.body.dataset.paso = s + 1;
}

// The statement that step s runs in, as the tree shows it: the last statement marker this
// interpreter executed up to s, with its text and code position.
async function sentenciaEnCurso(s) {
  const t = V.traza;
  const n = t.nodoDe(s);
  const i = sentenciaDe(n, s);
  if (i < 0) return null;
  const m = hijos(n).stmts[i];
  if (!t.esSentencia(m)) return null;
  const a = t.offset(m);
  const l = lineasDeBytes(await t.leer(a, a + 4096), false, a)[0] || '';
  if (V.traza !== t) return null; // another trace opened meanwhile
  const ms = RX.sentencia.exec(l);
  return { paso: m, texto: ms ? ms[1] : l, pos: await posicionDeSentencia(m, { linea: l }) };
}

function pintarCodigo(metodo, pos, info, enCurso) {
  const met = V.programa && V.programa.metodos.get(metodo);
  const caja = $('codigo');
  $('sentencia').innerHTML = enCurso ? esc(enCurso.texto) : '';
  $('notaSentencia').hidden = true;
  if (!met) {
    caja.innerHTML = '<div class="gris">(el listado no muestra el c\u00f3digo de este m\u00e9todo)</div>';
    return;
  }
  let sent = -1;
  let idx = -1;
  let delCodigo = -1; // the statement whose code holds the instruction
  for (let i = 0; i < met.codigo.length; i++) {
    const c = met.codigo[i];
    if (c.sentencia && enCurso && c.pos === enCurso.pos) sent = i;
    if (c.pos > pos) continue;
    if (c.sentencia) delCodigo = i;
    if (c.pos === pos) idx = i;
  }
  if (sent < 0 && !enCurso) sent = delCodigo;
  if (!enCurso && sent >= 0) $('sentencia').innerHTML = esc(met.codigo[sent].texto);
  // Code run again after a jump back (the test of a loop) belongs to another statement in
  // the listing than the one running: said, so that both panes read the same statement.
  if (delCodigo >= 0 && sent >= 0 && delCodigo !== sent) {
    $('notaSentencia').textContent = 'La instrucci\u00f3n es del c\u00f3digo de \u00ab' + met.codigo[delCodigo].texto + '\u00bb, al que se vuelve desde esta sentencia.';
    $('notaSentencia').hidden = false;
  }
  let desde = 0,
    hasta = met.codigo.length;
  if (hasta > 3000) {
    desde = Math.max(0, idx - 500);
    hasta = Math.min(met.codigo.length, idx + 500);
  }
  let html = '<div class="cab gris">' + esc(met.nombre || '') + ' ' + esc(met.cabecera) + '</div>';
  for (let i = desde; i < hasta; i++) {
    const c = met.codigo[i];
    const cls = (c.sentencia ? 'lsent' : 'linst') + (i === idx ? ' actual' : '') + (i === sent ? ' sentActual' : '');
    html +=
      '<div class="' +
      cls +
      '">' +
      (c.sentencia ? '-------------------- ' + esc(c.texto) : '<span class="pos">' + c.pos + ':</span> ' + esc(c.texto)) +
      '</div>';
  }
  caja.innerHTML = html;
  const a = caja.querySelector('.actual');
  if (a) {
    const top = a.offsetTop - caja.offsetTop;
    if (top < caja.scrollTop || top > caja.scrollTop + caja.clientHeight - 20) caja.scrollTop = top - caja.clientHeight / 3;
  }
}

function pintarCrudo(info) {
  const l = info.antesTexto.concat([info.linea], info.bloques.flatMap((b) => b.lineas));
  const offs = (info.pila ? info.pila.offs : []).concat([info.ini], info.bloques.flatMap((b) => b.offs));
  const MAX = 400;
  const primera = info.antesTexto.length;
  let html = '';
  for (let i = 0; i < Math.min(l.length, MAX); i++) {
    html += '<div' + (i === primera ? ' class="actual"' : '') + '>' + (conMarca([l[i]], [offs[i]]) || ' ') + '</div>';
  }
  if (l.length > MAX || info.cortado) html += '<div class="nota">(\u2026 recortado)</div>';
  $('crudo').innerHTML = html;
}

// ---- navigation ---------------------------------------------------------------------------

function pasoSobre(s, dir) {
  // The next (or previous) step of the same interpreter; past its end, the caller's.
  const t = V.traza;
  const n = t.nodoDe(s);
  const N = t.nodos;
  if (dir > 0) {
    let u = s + 1;
    while (u < t.numPasos) {
      let m = t.nodoDe(u);
      if (m === n || N.nivel.a[m] <= N.nivel.a[n]) return u;
      while (N.padre.a[m] !== n && N.padre.a[m] >= 0) m = N.padre.a[m];
      if (!t.cerrado(m)) return t.numPasos - 1;
      u = N.fin.a[m] + 1;
    }
    return t.numPasos - 1;
  }
  let u = s - 1;
  while (u >= 0) {
    let m = t.nodoDe(u);
    if (m === n || N.nivel.a[m] <= N.nivel.a[n]) return u;
    while (N.padre.a[m] !== n && N.padre.a[m] >= 0) m = N.padre.a[m];
    u = N.ini.a[m] - 1;
  }
  return 0;
}

function salir(s) {
  const t = V.traza;
  const n = t.nodoDe(s);
  if (t.nodos.padre.a[n] < 0 || !t.cerrado(n)) return t.cerrado(n) ? t.numPasos - 1 : t.numPasos - 1;
  return Math.min(t.numPasos - 1, t.nodos.fin.a[n] + 1);
}

// From a call to the last step of the called method, and from there back to the call.
function llamadaVuelta(s) {
  const t = V.traza;
  const N = t.nodos;
  const n = t.nodoDe(s);
  const k = hijos(n).kids.find((x) => N.ini.a[x] === s + 1);
  if (k != null) {
    if (t.finPaso(k) < N.ini.a[k]) return s;
    let u = t.finPaso(k);
    while (u > N.ini.a[k] && t.nodoDe(u) !== k) u--;
    return u;
  }
  if (N.padre.a[n] >= 0) return N.ini.a[n] - 1;
  return s;
}

function primerError() {
  const t = V.traza;
  if (t.primerError >= 0) return Math.max(0, t.pasoEn(t.primerError));
  if (t.terminado && t.completo && t.abierto >= 0) return t.numPasos - 1;
  return null;
}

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
      break;
    case 'vuelta':
      d = llamadaVuelta(s);
      break;
    case 'inicio':
      d = 0;
      break;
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

// ---- search -------------------------------------------------------------------------------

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

// The step whose text holds byte o: the stack dumped before a step's line is that step's.
async function pasoDeHallazgo(o) {
  const t = V.traza;
  const s = Math.max(0, t.pasoEn(o));
  if (s + 1 >= t.numPasos || o < t.offset(s)) return s;
  const fin = t.offset(s + 1);
  const a = Math.max(t.offset(s), fin - MAX_REGION);
  const l = lineasDeBytes(await t.leer(a, fin), a > t.offset(s), a);
  const b = bloquesDe(l);
  const pila = b.length && b[b.length - 1].k === 'pila' ? b[b.length - 1] : null;
  return pila && o >= pila.offs[0] ? s + 1 : s;
}

// ---- standard error apart ------------------------------------------------------------------

async function abrirErrores(file, nombre) {
  nombre = nombre || file.name || 'salida de error';
  const LIMITE = 4 << 20;
  const b = new Uint8Array(await file.slice(0, Math.min(file.size, LIMITE)).arrayBuffer());
  V.errores = decodificar(b).replace(/\r\n/g, '\n');
  $('nombreErrores').textContent = nombre;
  const caja = $('errores');
  // The values have no separators of their own; the error lines end with a line end.
  const partes = V.errores.split(RX.errorLinea).filter((x) => x !== '');
  caja.innerHTML =
    '<h3>Salida de error (' +
    esc(nombre) +
    ')</h3><p class="gris">Los valores impresos, en orden, sin su lugar en la traza.</p>' +
    partes.map((x) => '<pre class="' + (RX.error.test(x.replace(/\n$/, '')) ? 'err' : 'val') + '">' + esc(x) + '</pre>').join('') +
    (file.size > LIMITE ? '<div class="nota">(recortado)</div>' : '');
  caja.hidden = false;
  if (V.traza && V.traza.terminado) mostrarFinal();
  if (V.actual >= 0) irA(V.actual, { sinArbol: true });
}

// ---- wiring --------------------------------------------------------------------------------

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
  Home: 'inicio',
  End: 'final',
};

function teclado(e) {
  const enCampo = e.target.matches && e.target.matches('input');
  if (enCampo) {
    if (e.key === 'Escape') e.target.blur();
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
    fs.sort((a, b) => b.size - a.size);
    abrirTraza(fs[0]).then(() => fs[1] && abrirErrores(fs[1]));
  });
  window.addEventListener('error', (e) => aviso('Fallo interno: ' + e.message, 'error'));
  window.addEventListener('unhandledrejection', (e) => {
    aviso('Fallo interno: ' + ((e.reason && e.reason.message) || e.reason), 'error');
    e.preventDefault();
  });
  window.addEventListener('resize', () => pintarArbol());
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
