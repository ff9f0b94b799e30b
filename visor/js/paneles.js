// The panels of one step: where it is (the callers), the parameters and locals, the stack,
// what the step prints, the method's code and the trace's own text around it.
/* global V, $, esc, miles, nombreMetodo, valorCorto, variablesDe, leerPaso, leerVuelta, posicionDe, posicionDeSentencia,
   sentenciaEnCurso, hijos, largoBytes, indiceDeByte, RX, ponerDireccion, revelar, pintarArbol, pintarRepeticion, pintarFuente */
/* exported irA, conMarca */
'use strict';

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

async function pintarVariables(s, tok) {
  const caja = $('variables');
  caja.dataset.paso = s + 1;
  // With the program's files, the machine's own state (js/fuentes.js).
  if (V.fuentes && V.fuentes.traza === V.traza) return pintarRepeticion(s, tok);
  // Read once the user stops on a step, not for every step a held key passes.
  await new Promise((ok) => setTimeout(ok, 60));
  if (tok !== V.token) return;
  const pintar = (filas) => {
    if (tok !== V.token || !filas) return;
    let html = '<table>';
    for (const f of filas) {
      // The note that a value is the initial one is the page's own words (translated).
      const valor = f.como === 'desconocido' ? esc(f.nota) : f.como === 'inicial' ? esc(f.valor) + '<span class="nota">, el valor inicial</span>' : esc(valorCorto(f.valor));
      html +=
        '<tr data-tabla="' + f.tabla + '" data-k="' + f.k + '" data-como="' + f.como + '"><td class="nombre">' + esc(f.nombre) +
        '</td><td class="valor' + (f.como === 'desconocido' ? ' desconocido' : '') + '" title="' + esc(f.valor || f.nota) + '">' + valor + '</td><td>' +
        (f.paso >= 0 ? '<a data-paso="' + f.paso + '" title="' + (f.como === 'lee' ? 'el paso que lo lee' : 'el paso que le dio el valor') + '">paso ' + miles(f.paso + 1) + '</a>' : '') + '</td></tr>';
    }
    caja.innerHTML = filas.length ? html + '</table>' : '<div class="gris">(sin par\u00e1metros ni locales)</div>';
    caja.dataset.estado = filas.sigue ? 'buscando' : 'listo';
    $('variablesEstado').textContent = filas.sigue ? 'leyendo m\u00e1s atr\u00e1s en la traza\u2026' : '';
  };
  pintar(await variablesDe(s, tok, pintar));
}

// Lines as HTML, the search hit marked where it stands (offs: each line's file offset).
function conMarca(lineas, offs) {
  const h = V.hit;
  const n = V.largoHit || (V.patron ? V.patron.length : 0);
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
    if (b.finEjecucion) cuerpo = '<i>(la l\u00ednea vac\u00eda con que termina toda ejecuci\u00f3n)</i>';
    else if (b.k === 'salida' && b.lineas.length === 1 && b.lineas[0] === '')
      cuerpo = V.traza.junto
        ? '<i>(l\u00ednea vac\u00eda)</i>'
        : '<i>(fin de l\u00ednea: el valor impreso fue a la salida de error)</i>';
    html +=
      '<div class="efecto ' +
      b.k +
      '"><span class="tipo">' +
      (b.finEjecucion ? 'fin de la ejecuci\u00f3n' : nombres[b.k] || b.k) +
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
  // A move of more than one step can be taken back (the key b).
  if (V.actual >= 0 && Math.abs(s - V.actual) > 1 && !(opciones && opciones.volver)) {
    V.atras.push(V.actual);
    if (V.atras.length > 200) V.atras.shift();
  }
  V.actual = s;
  // The parameters and locals on screen are another step's until this one's are read.
  const repite = V.fuentes && V.fuentes.traza === t;
  $('variables').dataset.estado = repite ? 'repitiendo' : 'leyendo';
  $('variablesEstado').textContent = repite ? 'repitiendo la ejecuci\u00f3n hasta el paso ' + miles(s + 1) + '\u2026' : 'leyendo la traza\u2026';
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
  $('pila').innerHTML = info.pila ? conMarca(info.pila.lineas, info.pila.offs) : '<span class="gris">(pila vac\u00eda)</span>';
  // Effects.
  const ultimo = s === t.numPasos - 1;
  // The run's last line, empty, after the last step: not a value of that step.
  if (ultimo && t.terminado && t.completo) {
    let k = info.bloques.length - 1;
    while (k >= 0 && info.bloques[k].k === 'destruido') k--;
    const b = info.bloques[k];
    if (b && b.k === 'salida' && b.lineas.length === 1 && b.lineas[0] === '' && b.imp == null) b.finEjecucion = true;
  }
  pintarBloques(info.bloques, $('efectos'));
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
  if (V.fuentes && V.fuentes.traza === t) pintarFuente(metodo, pos);
  else $('fuenteCaja').hidden = true;
  const marca = document.querySelector('#derecha pre mark, #instruccion mark');
  if (marca) marca.scrollIntoView({ block: 'nearest' });
  if (!(opciones && opciones.sinArbol)) revelar(s);
  else pintarArbol();
  document.body.dataset.paso = s + 1;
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
    // Within the code's box, a third of the way down; then the box itself into the pane.
    const ra = a.getBoundingClientRect();
    const rc = caja.getBoundingClientRect();
    if (ra.top < rc.top || ra.bottom > rc.bottom) caja.scrollTop += ra.top - rc.top - caja.clientHeight / 3;
    const panel = $('centro');
    const rp = panel.getBoundingClientRect();
    const r = a.getBoundingClientRect();
    if (r.bottom > rp.bottom) panel.scrollTop += Math.min(r.bottom - rp.bottom + 8, Math.max(0, r.top - rp.top - 8));
    else if (r.top < rp.top) panel.scrollTop -= rp.top - r.top + 8;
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
