// Opening a saved run: the trace, or the compiler's report, and standard error apart; the
// index as it arrives, the program's listing, how the run ended, the step in the address.
/* global V, $, esc, miles, aviso, estado, portada, Traza, Indexado, analizarListado, LECTURA, detectarLectura, decodificar,
   detectarTipo, analizarErrorCompilacion, RX, nuevoTrabajador, irA, abrirRaices, reconstruirArbol, terminarBuscadores,
   olvidarLecturas, olvidarBusqueda */
/* exported abrirTraza, abrirErrores, pasoDeDireccion, ponerDireccion */
'use strict';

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
  V.atras = [];
  olvidarBusqueda();
  olvidarLecturas();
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
  olvidarBusqueda();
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

function pasoDeDireccion() {
  const m = /(?:^|[#&])paso=(\d+)/.exec(location.hash);
  return m && +m[1] >= 1 ? +m[1] - 1 : null;
}

function ponerDireccion(s) {
  const h = '#paso=' + (s + 1);
  if (location.hash !== h) history.replaceState(null, '', h);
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
