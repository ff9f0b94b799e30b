// The program's sources beside the trace, and what the replay makes of them: the
// parameters and locals of a step, exact, and the live objects, each value readable (a list
// with its elements, an entity with its members, a text with its content). The playground
// hands its own files; in the viewer the user adds them (a button, or dropped .fc files),
// and they are used only once the listing they compile to is the trace's own.
/* global V, $, marcarEnCurso, fuentesPuestas, esc, miles, nombreMetodo, latin1, decodificar, aviso, Repeticion, irA, TEXTOS_FIJOS */
/* exported ponerFuentes, olvidarFuentes, pintarRepeticion, pintarFuente, textoDeValor */
'use strict';

// V.fuentes: null, or { ficheros, sentencias, nombres } once the listing matched.
function olvidarFuentes() {
  V.fuentes = null;
  $('objetos').innerHTML = '<div class="gris">(a\u00f1ada los ficheros del programa para ver sus listas, entes y textos)</div>';
  $('nombreFuentes').textContent = '';
  $('fuenteCaja').hidden = true;
  if (typeof marcarEnCurso === 'function') marcarEnCurso(null); // js/depurar.js, loaded later
}

// ficheros: { name (ISO-8859-1, one character a byte): Uint8Array }. Answers whether the
// sources are now in use.
async function ponerFuentes(ficheros, opciones) {
  const t = V.traza;
  if (!t || !Repeticion.disponible()) {
    if (!Repeticion.disponible()) aviso('Sin el motor de la p\u00e1gina (motor/ente.js) no se puede repetir la ejecuci\u00f3n.', 'error');
    return false;
  }
  const nombres = Object.keys(ficheros);
  if (!nombres.includes('test.fc')) {
    aviso('Entre los ficheros a\u00f1adidos falta test.fc, el que ejecuta el programa (a\u00f1adidos: ' + nombres.join(', ') + ').', 'error');
    return false;
  }
  $('nombreFuentes').textContent = 'comprobando ' + nombres.join(', ') + '\u2026';
  const r = await Repeticion.repetir(ficheros, 0, { listado: true });
  if (V.traza !== t) return false;
  const propio = decodificar(await t.leer(0, Math.max(0, t.banner))).replace(/\r\n/g, '\n');
  if (!r.listado || latin1(r.listado) !== propio) {
    V.fuentes = null;
    $('nombreFuentes').textContent = '';
    aviso(
      'Los ficheros a\u00f1adidos (' + nombres.join(', ') + ') no son los de esta traza: lo que compilan no es el listado que hay antes de la ejecuci\u00f3n en la traza' +
        (r.fallo ? ' (el motor fall\u00f3: ' + r.fallo + ')' : '') + '. Los paneles siguen mostrando solo lo que prueba la traza.',
      'error',
    );
    document.body.dataset.fuentes = 'distintas';
    return false;
  }
  V.fuentes = { traza: t, ficheros, sentencias: r.sentencias, nombres };
  $('nombreFuentes').textContent = (opciones && opciones.propias) ? '' : nombres.join(', ');
  if (!(opciones && opciones.propias)) aviso('Los ficheros son los de la traza: los valores de cada paso salen ahora de repetir la ejecuci\u00f3n.', 'info');
  document.body.dataset.fuentes = 'listas';
  if (V.actual >= 0) irA(V.actual, { volver: true, sinArbol: true });
  fuentesPuestas();
  return true;
}

// The replay that shows the frame of step s after it: to s + 1 while the next step runs in
// that frame or in a call it made; when the step ended its frame (its method's end, an
// error), to s, since such a step changes none of its parameters and locals.
function hastaDe(s) {
  const t = V.traza;
  const n = t.nodoDe(s);
  if (s + 1 < t.numPasos) for (let k = t.nodoDe(s + 1); k >= 0; k = t.nodos.padre.a[k]) if (k === n) return s + 1;
  return s;
}

async function pintarRepeticion(s, tok) {
  const caja = $('variables');
  caja.dataset.estado = 'repitiendo';
  $('variablesEstado').textContent = 'repitiendo la ejecuci\u00f3n hasta el paso ' + miles(s + 1) + '\u2026';
  // Replayed once the user stops on a step, not for every step a held key passes.
  await new Promise((ok) => setTimeout(ok, 60));
  if (tok !== V.token) return;
  const f = V.fuentes;
  const r = await Repeticion.repetir(f.ficheros, hastaDe(s));
  if (tok !== V.token || V.fuentes !== f) return;
  const t = V.traza;
  const nivel = t.nodos.nivel.a[t.nodoDe(s)];
  const e = r.estado;
  const marco = e && e.marcos[nivel];
  if (!marco) {
    caja.innerHTML = '<div class="desconocido">La repetici\u00f3n no lleg\u00f3 a este paso' + (r.fallo ? ' (' + esc(r.fallo) + ')' : '') + '.</div>';
    caja.dataset.estado = 'listo';
    $('variablesEstado').textContent = '';
    return;
  }
  V.estadoRepetido = { s, estado: e, marco, ms: r.ms };
  let html = '<table>';
  const fila = (tipo, k, d) =>
    '<tr data-tabla="' + tipo + '" data-k="' + k + '" data-como="repeticion"><td class="nombre">' + esc(tipo === 'local' && k === 0 ? 'resultado' : d.nombre) +
    '</td><td class="valor">' + valorHtml(d.valor, e) + '</td><td></td></tr>';
  marco.parametros.forEach((d, k) => (html += fila('param', k, d)));
  marco.locales.forEach((d, k) => (html += fila('local', k, d)));
  if (marco.ente != null) html += '<tr data-tabla="ente"><td class="nombre">este</td><td class="valor">' + valorHtml({ t: 4, v: marco.ente }, e) + '</td><td></td></tr>';
  caja.innerHTML = html + '</table>';
  caja.dataset.estado = 'listo';
  $('variablesEstado').textContent = '(repetida la ejecuci\u00f3n: ' + Math.round(r.ms) + ' ms)';
  pintarObjetos(e);
}

// A value in words, as short as it reads: a number, cierto or falso, a text's content.
function textoDeValor(d, e) {
  switch (d.t) {
    case 0:
      return String(d.v);
    case 1:
      return d.v ? 'cierto' : 'falso';
    case 2: {
      const x = e.textos[d.v];
      return x ? '"' + x.texto + (x.longitud > x.texto.length ? '\u2026' : '') + '"' : 'texto ' + d.v;
    }
    case 3:
      return 'lista ' + d.v;
    case 4:
      return 'ente ' + d.v;
    case 5:
    case 6:
      return 'm\u00e9todo ' + nombreMetodo(d.v);
    default:
      return (TEXTOS_FIJOS.tipos[d.t] || 'm\u00e9todo interno') + ' ' + d.v;
  }
}

// A value as HTML: a list and an entity open (a click) to their elements and members, one
// level at a time, so a structure that holds itself is drawn only as far as it is opened.
function valorHtml(d, e) {
  if (d.t === 3 && e.listas[d.v]) {
    const l = e.listas[d.v];
    return '<details data-lista="' + d.v + '"><summary>lista ' + d.v + ' <span class="gris">(' + l.length + ')</span> ' +
      esc('<' + l.slice(0, 8).map((x) => textoDeValor(x, e)).join(', ') + (l.length > 8 ? ', \u2026' : '') + '>') + '</summary></details>';
  }
  if (d.t === 4 && e.entes[d.v]) {
    const m = e.entes[d.v].miembros.filter((x) => x.nombre !== 'este');
    return '<details data-ente="' + d.v + '"><summary>ente ' + d.v + ' <span class="gris">[' + esc(m.map((x) => x.nombre).join(', ')) + ']</span></summary></details>';
  }
  if (d.t === 2) return '<span class="texto" data-texto="' + d.v + '" title="texto ' + d.v + '">' + esc(textoDeValor(d, e)) + '</span>';
  return esc(textoDeValor(d, e));
}

// The inside of an opened list or entity, drawn when it is opened.
function abrirDetalle(det) {
  const e = V.estadoRepetido && V.estadoRepetido.estado;
  if (!e || !det.open || det.dataset.hecho) return;
  det.dataset.hecho = '1';
  let html = '<table class="dentro">';
  if (det.dataset.lista != null) {
    (e.listas[det.dataset.lista] || []).forEach((x, k) => (html += '<tr><td class="nombre">' + (k + 1) + '</td><td class="valor">' + valorHtml(x, e) + '</td></tr>'));
  } else {
    const x = e.entes[det.dataset.ente];
    for (const m of x ? x.miembros : []) if (m.nombre !== 'este') html += '<tr><td class="nombre" data-id="' + m.id + '">' + esc(m.nombre) + '</td><td class="valor">' + valorHtml(m.valor, e) + '</td></tr>';
    if (x && x.antecesores.length) html += '<tr><td class="nombre gris">padres</td><td class="valor">' + x.antecesores.map((a) => valorHtml({ t: 4, v: a }, e)).join(' ') + '</td></tr>';
  }
  det.insertAdjacentHTML('beforeend', html + '</table>');
}

// The live objects: the module data, every entity, list and text.
function pintarObjetos(e) {
  let html = '<table>';
  for (const d of e.modulo) html += '<tr data-modulo><td class="nombre">' + esc(d.nombre) + '</td><td class="valor">' + valorHtml(d.valor, e) + '</td></tr>';
  html += '</table>';
  const grupo = (titulo, claves, pinta) => {
    if (!claves.length) return;
    html += '<div class="gris">' + titulo + ' (' + claves.length + ')</div><table>';
    for (const k of claves.slice(0, 500)) html += pinta(k);
    html += '</table>' + (claves.length > 500 ? '<div class="gris">(\u2026 y ' + miles(claves.length - 500) + ' m\u00e1s)</div>' : '');
  };
  grupo('entes', Object.keys(e.entes), (k) => '<tr><td class="valor">' + valorHtml({ t: 4, v: +k }, e) + '</td></tr>');
  grupo('listas', Object.keys(e.listas), (k) => '<tr><td class="valor">' + valorHtml({ t: 3, v: +k }, e) + '</td></tr>');
  grupo('textos', Object.keys(e.textos), (k) => '<tr><td class="nombre">' + k + '</td><td class="valor">' + valorHtml({ t: 2, v: +k }, e) + '</td></tr>');
  $('objetos').innerHTML = html;
}

// Where the step stands in the sources: the statement whose marker is the last at or before
// the step's position in its method, as the engine placed it (file, line, column). The pane
// holds the whole file, drawn once, its line marked and scrolled to the middle of the pane.
function pintarFuente(metodo, pos) {
  const f = V.fuentes;
  const marcas = (f.sentencias && f.sentencias.metodos[metodo]) || [];
  let num = -1;
  for (const [p, n] of marcas) if (pos != null && p <= pos) num = n;
  const donde = num >= 0 && f.sentencias.sentencias[num];
  const caja = $('fuente');
  $('fuenteCaja').hidden = false;
  if (!donde) {
    $('fuenteDonde').textContent = '';
    caja.innerHTML = '<div class="gris">(el paso no est\u00e1 en ninguna sentencia de las fuentes)</div>';
    caja.dibujado = null;
    delete caja.dataset.linea;
    marcarEnCurso(null);
    return;
  }
  const [fichero, linea, columna] = donde;
  const nombre = f.sentencias.ficheros[fichero];
  $('fuenteDonde').textContent = nombre + ', l\u00ednea ' + linea + ', columna ' + columna;
  if (!caja.dibujado || caja.dibujado.fuentes !== f || caja.dibujado.nombre !== nombre) {
    const texto = latin1(f.ficheros[nombre] || new Uint8Array(0)).split('\n');
    if (texto.length > 1 && texto[texto.length - 1] === '') texto.pop();
    caja.innerHTML = texto.map((x, i) => '<div><span class="pos">' + (i + 1) + '</span> ' + esc(x.replace(/\r$/, '')) + '</div>').join('');
    caja.dibujado = { fuentes: f, nombre };
  }
  const antes = caja.querySelector('.actual');
  if (antes) antes.classList.remove('actual');
  const fila = caja.children[linea - 1];
  if (fila) {
    fila.classList.add('actual');
    caja.scrollTop = fila.offsetTop - (caja.clientHeight - fila.offsetHeight) / 2;
  }
  caja.dataset.linea = nombre + ':' + linea;
  marcarEnCurso({ nombre, linea, columna });
}

// Files chosen or dropped: their names and bytes, a folder's own name left out of the path.
async function leerFuentes(lista) {
  const ficheros = {};
  for (const f of lista) {
    const ruta = (f.webkitRelativePath || f.name).split('/');
    if (ruta.length > 1) ruta.shift();
    ficheros[ruta.join('/')] = new Uint8Array(await f.arrayBuffer());
  }
  return ficheros;
}

function iniciarFuentes() {
  $('ffuentes').addEventListener('change', async (e) => {
    if (e.target.files.length) await ponerFuentes(await leerFuentes(e.target.files));
    e.target.value = '';
  });
  for (const id of ['variables', 'objetos']) $(id).addEventListener('toggle', (e) => e.target.matches('details') && abrirDetalle(e.target), true);
  olvidarFuentes();
}
window.ponerFuentesDe = async (lista) => ponerFuentes(await leerFuentes(lista));
iniciarFuentes();
