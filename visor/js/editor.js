// The playground's editor: one tab per file, each a textarea over a highlighted copy of its
// text, with line numbers and a mark for an error. The textarea keeps the browser's own undo;
// Tab goes in through execCommand so that it is undone like typing.
/* exported Editor, resaltar */
'use strict';

const PALABRAS_CLAVE = new Set(
  ('requiere es locales local parametros parametro si sino segun otro mientras cada en donde ' +
    'seguir salir devolver nuevo con cierto falso entero booleano texto y o no este').split(' '),
);

// The characters of a name: ASCII letters and digits, "_", and the two letters n with tilde.
const esDePalabra = (c) => /[A-Za-z0-9_\u00f1\u00d1]/.test(c);

function escHtml(s) {
  return s.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);
}

// The text as HTML with one span per keyword, name, number, text and comment. A keyword starts
// with its lower-case letter and may go on in either case ("sI" is "si", "Si" is a name).
function resaltar(texto) {
  let html = '';
  let i = 0;
  const n = texto.length;
  const span = (clase, desde, hasta) => {
    html += '<span class="' + clase + '">' + escHtml(texto.slice(desde, hasta)) + '</span>';
  };
  while (i < n) {
    const c = texto[i];
    if (c === '#') {
      let j = texto.indexOf('\n', i);
      if (j < 0) j = n;
      span('r-com', i, j);
      i = j;
    } else if (c === '"' || c === "'") {
      // A text may run over line ends; the delimiter doubled or after "\" stays inside.
      let j = i + 1;
      while (j < n) {
        if (texto[j] === '\\') j += 2;
        else if (texto[j] === c && texto[j + 1] === c) j += 2;
        else if (texto[j] === c) {
          j++;
          break;
        } else j++;
      }
      span('r-txt', i, Math.min(j, n));
      i = Math.min(j, n);
    } else if (/[0-9]/.test(c)) {
      let j = i;
      while (j < n && /[0-9]/.test(texto[j])) j++;
      span('r-num', i, j);
      i = j;
    } else if (esDePalabra(c)) {
      let j = i;
      while (j < n && esDePalabra(texto[j])) j++;
      const w = texto.slice(i, j);
      const clave = w[0] >= 'a' && w[0] <= 'z' && PALABRAS_CLAVE.has(w.replace(/[A-Z]/g, (x) => x.toLowerCase()));
      span(clave ? 'r-clave' : 'r-nombre', i, j);
      i = j;
    } else {
      let j = i + 1;
      while (j < n && !/[#"'0-9A-Za-z_\u00f1\u00d1]/.test(texto[j])) j++;
      html += escHtml(texto.slice(i, j));
      i = j;
    }
  }
  // A final line end needs a character after it to take up its line in the copy.
  return html + '\n';
}

class Editor {
  // raiz: the element that receives the tab bar and the text area; alCambiar(): after any edit.
  constructor(raiz, alCambiar) {
    this.alCambiar = alCambiar;
    this.ficheros = []; // { nombre, area (textarea), pestana }
    this.activo = -1;
    this.marca = null; // { fichero, linea, columna, mensaje }
    // Lines the viewer marks: the statement that runs, a run-time error's, and the
    // breakpoints ('fichero:linea'); alParada(fichero, linea) when a line number is clicked.
    this.lineas = { actual: null, error: null };
    this.paradas = Editor.paradas || new Set();
    this.alParada = Editor.alParada || null;
    raiz.innerHTML =
      '<div class="fich-pestanas"></div>' +
      '<div class="ed-cuerpo"><pre class="ed-numeros" aria-hidden="true"></pre>' +
      '<div class="ed-capa"><div class="ed-banda ed-banda-error" hidden></div><div class="ed-banda ed-banda-actual" hidden></div>' +
      '<pre class="ed-resaltado" aria-hidden="true"></pre><div class="ed-marca" hidden></div></div></div>' +
      '<div class="ed-mensaje" hidden></div>';
    this.barra = raiz.querySelector('.fich-pestanas');
    this.numeros = raiz.querySelector('.ed-numeros');
    this.capa = raiz.querySelector('.ed-capa');
    this.resaltado = raiz.querySelector('.ed-resaltado');
    this.cajaMarca = raiz.querySelector('.ed-marca');
    this.mensaje = raiz.querySelector('.ed-mensaje');
    this.bandas = { actual: raiz.querySelector('.ed-banda-actual'), error: raiz.querySelector('.ed-banda-error') };
    this.numeros.addEventListener('click', (e) => {
      const n = e.target.closest('[data-linea]');
      if (n && this.alParada && this.ficheros[this.activo]) this.alParada(this.ficheros[this.activo].nombre, +n.dataset.linea);
    });
  }

  // Marks (or, with no file, unmarks) a line of the kind given: 'actual' or 'error'.
  ponerLinea(clase, fichero, linea) {
    this.lineas[clase] = fichero ? { fichero, linea } : null;
    const k = this.ficheros.findIndex((f) => f.nombre === fichero);
    if (fichero && k >= 0 && k !== this.activo) this.elegir(k);
    else this.pintar();
    if (clase === 'actual' && fichero) {
      // The marked line into view, the text area keeping its own scrolling.
      const a = this.area();
      const alto = parseFloat(getComputedStyle(this.resaltado).lineHeight) || 18;
      const y = (linea - 1) * alto;
      if (a && (y < a.scrollTop || y + alto > a.scrollTop + a.clientHeight)) {
        a.scrollTop = Math.max(0, y - a.clientHeight / 3);
        this.seguirScroll();
      }
    }
  }

  nombres() {
    return this.ficheros.map((f) => f.nombre);
  }

  textos() {
    const r = {};
    for (const f of this.ficheros) r[f.nombre] = f.area.value;
    return r;
  }

  // Replaces every tab with the files given ({ name: text }), test.fc first.
  poner(ficheros, activo) {
    for (const f of this.ficheros) {
      f.area.remove();
      f.pestana.remove();
    }
    this.ficheros = [];
    this.activo = -1;
    const nombres = Object.keys(ficheros).sort((a, b) => (a === 'test.fc' ? -1 : b === 'test.fc' ? 1 : a.localeCompare(b)));
    for (const n of nombres) this.anadir(n, ficheros[n], true);
    this.quitarMarca();
    this.elegir(Math.max(0, nombres.indexOf(activo)));
  }

  anadir(nombre, texto, sinAviso) {
    const area = document.createElement('textarea');
    area.spellcheck = false;
    area.autocapitalize = 'off';
    area.setAttribute('autocomplete', 'off');
    area.wrap = 'off';
    area.className = 'ed-area';
    area.dataset.fichero = nombre;
    area.value = texto;
    area.hidden = true;
    area.addEventListener('input', () => {
      if (this.marca && this.marca.fichero === nombre) this.quitarMarca();
      // The run's lines no longer stand where they were once the text changes.
      for (const c of ['actual', 'error']) if (this.lineas[c] && this.lineas[c].fichero === nombre) this.lineas[c] = null;
      this.pintar();
      this.alCambiar();
    });
    area.addEventListener('scroll', () => this.seguirScroll());
    area.addEventListener('keydown', (e) => this.tecla(e));
    this.capa.appendChild(area);
    const pestana = document.createElement('span');
    pestana.className = 'fich-pestana';
    pestana.dataset.fichero = nombre;
    pestana.innerHTML = '<span class="fich-nombre"></span>' + (nombre === 'test.fc' ? '' : '<button class="fich-cerrar" title="Quitar el fichero">\u00d7</button>');
    pestana.firstChild.textContent = nombre;
    pestana.addEventListener('click', (e) => {
      const k = this.ficheros.findIndex((f) => f.nombre === nombre);
      if (e.target.classList.contains('fich-cerrar')) {
        if (confirm(tr('quitarFichero', nombre))) this.quitar(k);
      } else this.elegir(k);
    });
    this.barra.appendChild(pestana);
    this.ficheros.push({ nombre, area, pestana });
    if (!sinAviso) {
      this.elegir(this.ficheros.length - 1);
      this.alCambiar();
    }
  }

  quitar(k) {
    const [f] = this.ficheros.splice(k, 1);
    f.area.remove();
    f.pestana.remove();
    this.elegir(Math.min(k, this.ficheros.length - 1));
    this.alCambiar();
  }

  elegir(k) {
    this.activo = k;
    this.ficheros.forEach((f, i) => {
      f.area.hidden = i !== k;
      f.pestana.classList.toggle('sel', i === k);
    });
    this.pintar();
  }

  area() {
    return this.ficheros[this.activo] ? this.ficheros[this.activo].area : null;
  }

  enfocar() {
    if (this.area()) this.area().focus();
  }

  pintar() {
    const a = this.area();
    if (!a) return;
    const texto = a.value;
    this.resaltado.innerHTML = resaltar(texto);
    let lineas = 1;
    for (let i = texto.indexOf('\n'); i >= 0; i = texto.indexOf('\n', i + 1)) lineas++;
    const m = this.marca && this.marca.fichero === this.ficheros[this.activo].nombre ? this.marca : null;
    let nums = '';
    const nombre = this.ficheros[this.activo].nombre;
    const aqui = (x) => (x && x.fichero === nombre ? x.linea : -1);
    const [actual, error] = [aqui(this.lineas.actual), aqui(this.lineas.error)];
    for (let i = 1; i <= lineas; i++) {
      const cls = (m && m.linea === i ? ' ed-linea-error' : '') + (i === actual ? ' ed-linea-actual' : '') + (i === error ? ' ed-linea-fallo' : '') +
        (this.paradas.has(nombre + ':' + i) ? ' ed-parada' : '');
      nums += '<span data-linea="' + i + '" class="ed-num' + cls + '">' + i + '</span>\n';
    }
    this.numeros.innerHTML = nums;
    this.pintarMarca(m);
    for (const [clase, l] of [['actual', actual], ['error', error]]) {
      const b = this.bandas[clase];
      b.hidden = l < 0;
      if (l > 0) b.style.top = (parseFloat(getComputedStyle(this.resaltado).paddingTop) || 0) + (l - 1) * (parseFloat(getComputedStyle(this.resaltado).lineHeight) || 18) + 'px';
    }
    this.seguirScroll();
  }

  seguirScroll() {
    const a = this.area();
    if (!a) return;
    this.resaltado.style.transform = 'translate(' + -a.scrollLeft + 'px,' + -a.scrollTop + 'px)';
    this.cajaMarca.style.transform = this.resaltado.style.transform;
    for (const b of Object.values(this.bandas)) b.style.transform = 'translateY(' + -a.scrollTop + 'px)';
    this.numeros.scrollTop = a.scrollTop;
  }

  // Line and column from 1; the column counts characters, a tab as one.
  marcar(fichero, linea, columna, mensaje) {
    this.marca = { fichero, linea, columna, mensaje };
    const k = this.ficheros.findIndex((f) => f.nombre === fichero);
    if (k >= 0) this.elegir(k);
    this.mensaje.hidden = false;
    this.mensaje.textContent = fichero + ', l\u00ednea ' + linea + ', columna ' + columna + ': ' + mensaje;
    this.pintar();
    const a = this.area();
    if (k >= 0 && a) {
      const lineas = a.value.split('\n');
      let pos = 0;
      for (let i = 0; i < linea - 1 && i < lineas.length; i++) pos += lineas[i].length + 1;
      pos += Math.max(0, Math.min(columna - 1, (lineas[linea - 1] || '').length));
      a.focus();
      a.setSelectionRange(pos, pos);
    }
    document.body.dataset.marca = fichero + ':' + linea + ':' + columna;
  }

  quitarMarca() {
    this.marca = null;
    this.mensaje.hidden = true;
    this.cajaMarca.hidden = true;
    delete document.body.dataset.marca;
    this.pintar();
  }

  // The mark sits over the character the compiler stopped at, measured in the highlighted copy.
  pintarMarca(m) {
    const caja = this.cajaMarca;
    if (!m) {
      caja.hidden = true;
      return;
    }
    const estilo = getComputedStyle(this.resaltado);
    const alto = parseFloat(estilo.lineHeight) || 18;
    const ancho = this.anchoCaracter();
    const lineaTexto = (this.area().value.split('\n')[m.linea - 1] || '').slice(0, m.columna - 1);
    let x = 0;
    for (const c of lineaTexto) x = c === '\t' ? (Math.floor(x / 8) + 1) * 8 : x + 1;
    caja.hidden = false;
    caja.style.top = parseFloat(estilo.paddingTop) + (m.linea - 1) * alto + 'px';
    caja.style.left = parseFloat(estilo.paddingLeft) + x * ancho + 'px';
    caja.style.height = alto + 'px';
    caja.style.width = ancho + 'px';
    caja.title = m.mensaje;
  }

  anchoCaracter() {
    if (!this._ancho) {
      const s = document.createElement('span');
      s.textContent = 'x'.repeat(100);
      this.resaltado.appendChild(s);
      this._ancho = s.getBoundingClientRect().width / 100 || 8;
      s.remove();
    }
    return this._ancho;
  }

  tecla(e) {
    // Tab stays in the text; Escape lets the keyboard leave it.
    if (e.key === 'Escape') e.target.blur();
    if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      const a = e.target;
      const sel = a.value.slice(a.selectionStart, a.selectionEnd);
      if (sel.includes('\n')) {
        // Over several lines: each line whole moves by two spaces, in one undoable edit.
        const ini = a.value.lastIndexOf('\n', a.selectionStart - 1) + 1;
        let fin = a.selectionEnd;
        if (a.value[fin - 1] === '\n') fin--;
        const lineas = a.value.slice(ini, fin).split('\n');
        const nuevas = lineas.map((l) => (e.shiftKey ? l.replace(/^(\t| {1,2})/, '') : l === '' ? l : '  ' + l));
        a.setSelectionRange(ini, fin);
        document.execCommand('insertText', false, nuevas.join('\n'));
        a.setSelectionRange(ini, ini + nuevas.join('\n').length);
      } else if (e.shiftKey) {
        // Shift+Tab takes one tab or two spaces off the start of the line.
        const ini = a.value.lastIndexOf('\n', a.selectionStart - 1) + 1;
        const quitar = a.value.startsWith('\t', ini) ? 1 : a.value.startsWith('  ', ini) ? 2 : 0;
        if (quitar) {
          const [s, f] = [a.selectionStart, a.selectionEnd];
          a.setSelectionRange(ini, ini + quitar);
          document.execCommand('delete');
          a.setSelectionRange(Math.max(ini, s - quitar), Math.max(ini, f - quitar));
        }
      } else document.execCommand('insertText', false, '  ');
    }
  }
}
