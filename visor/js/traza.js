// Reading a saved run: Latin-1 text, the program listing, the classes of trace lines, and
// the index of steps and interpreters that the worker builds. No DOM here.
/* global TEXTOS_FIJOS, ACCIONES, lectorDeTraza */
/* exported Traza, latin1, analizarListado, clasificar, detectarTipo, analizarErrorCompilacion, LECTURA,
   detectarLectura, decodificar, largoBytes, indiceDeByte, COD, HUECOS */
'use strict';

// The program writes ISO-8859-1. Byte n is the character U+00nn, which is what fromCharCode
// gives; TextDecoder('latin1') would decode as windows-1252 and misread 0x80 to 0x9F.
function latin1(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    s += String.fromCharCode.apply(null, bytes.subarray(i, Math.min(bytes.length, i + 8192)));
  }
  return s;
}

// How the file's bytes are read. ente writes ISO-8859-1 with LF line ends; a file converted
// to UTF-8 (iconv) or to CR LF line ends (unix2dos, a Windows editor) is read as well, as
// what it was before the conversion.
const LECTURA = { utf8: false, crlf: false };

function detectarLectura(bytes) {
  const nl = bytes.indexOf(10);
  const r = { utf8: false, crlf: nl > 0 && bytes[nl - 1] === 13 };
  let fin = bytes.length;
  while (fin > 0 && bytes[fin - 1] !== 10) fin--;
  const cabeza = bytes.subarray(0, fin || bytes.length);
  if (cabeza.some((b) => b >= 0x80)) {
    try {
      new TextDecoder('utf-8', { fatal: true }).decode(cabeza);
      r.utf8 = true; // ente's own output is never valid UTF-8 with letters beyond ASCII
    } catch {
      r.utf8 = false;
    }
  }
  return r;
}

function decodificar(bytes) {
  return LECTURA.utf8 ? new TextDecoder('utf-8').decode(bytes) : latin1(bytes);
}

// Bytes that the decoded text s takes in the file.
function largoBytes(s) {
  if (!LECTURA.utf8) return s.length;
  let n = s.length;
  for (let k = 0; k < s.length; k++) {
    const c = s.charCodeAt(k);
    if (c >= 0x80) n += c >= 0x800 ? 2 : 1;
  }
  return n;
}

// The index in s of the character at byte b of it.
function indiceDeByte(s, b) {
  if (!LECTURA.utf8) return b;
  let k = 0;
  for (let n = 0; k < s.length && n < b; k++) n += largoBytes(s[k]);
  return k;
}

function lineasDe(texto) {
  const l = texto.split('\n');
  if (l.length && l[l.length - 1] === '') l.pop();
  if (LECTURA.crlf) for (let i = 0; i < l.length; i++) if (l[i].endsWith('\r')) l[i] = l[i].slice(0, -1);
  return l;
}

// The codes of the instructions the viewer looks for, found by their enumerators in ACCIONES
// (textos.js, made from base/acciones.h), whose labels the patterns below are built from: a
// label or a code changed there reaches them when textos.js is made again.
const codigoDe = (nombre) => ACCIONES.findIndex((a) => a.nombre === nombre);
const COD = {
  local: codigoDe('ACC_LOCAL'),
  parametro: codigoDe('ACC_PARAMETRO'),
  asignarParametro: codigoDe('ACC_ASIGNAR_PARAMETRO'),
  asignarLocal: codigoDe('ACC_ASIGNAR_LOCAL'),
  asignarDato: codigoDe('ACC_ASIGNAR_DATO'),
  llamarAlPadre: codigoDe('ACC_LLAMAR_PADRE'),
};

// Which slot a label of RX.hueco, RX.pasoLectura or RX.pasoAsignacion names, and whether
// it assigns it.
const HUECOS = new Map([
  [ACCIONES[COD.local].etiqueta, { tabla: 'local', asigna: false }],
  [ACCIONES[COD.parametro].etiqueta, { tabla: 'param', asigna: false }],
  [ACCIONES[COD.asignarLocal].etiqueta, { tabla: 'local', asigna: true }],
  [ACCIONES[COD.asignarParametro].etiqueta, { tabla: 'param', asigna: true }],
]);

// Patterns of the lines, built from the table of fixed texts (textos.js) wherever a line has
// one, so that the texts are written down in one place only.
const RX = (() => {
  const T = TEXTOS_FIJOS;
  const e = (x) => x.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&');
  const tipos = T.tipos.concat([T.metodoInterno]).map(e).join('|');
  const A = ACCIONES;
  // Longest first, so that no label stops the alternation at a shorter one it starts with.
  const alternativas = (codigos) =>
    codigos
      .map((c) => A[c].etiqueta)
      .sort((x, y) => y.length - x.length)
      .map(e)
      .join('|');
  const huecos = alternativas([COD.local, COD.parametro, COD.asignarLocal, COD.asignarParametro]);
  const lecturas = alternativas([COD.local, COD.parametro]);
  const asignaciones = alternativas([COD.asignarLocal, COD.asignarParametro]);
  const nombres = alternativas(A.map((_, c) => c).filter((c) => A[c].muestra === 'nombre'));
  return {
    textos: new RegExp('^(\\d+)' + e(T.textos) + '$'),
    datos: new RegExp('^(\\d+)' + e(T.datos) + '$'),
    banner: new RegExp('^' + e(T.banner) + '$'),
    bannerBorde: new RegExp('^' + e(T.bannerBorde) + '$'),
    destruido: new RegExp('^(' + e(T.textoDestruido) + '-?\\d+' + e(T.destruido) + '|' + e(T.enteDestruido) + '-?\\d+' + e(T.destruido) + ')$'),
    errorCompil: new RegExp('^' + e(T.errorCompilacion) + '(.*)' + e(T.linea) + '(-?\\d+):$'),
    incluido: new RegExp('^' + e(T.incluido) + '(.*)' + e(T.linea) + '(-?\\d+)\\)$'),
    nuevo: new RegExp('^' + e(T.nuevo) + '(-?\\d+)$'),
    finInterp: new RegExp('^' + e(T.finInterprete) + '$'),
    error: new RegExp('^' + e(T.error) + '(.*)$'),
    paso: /^\[(-?\d+)\] (.*)$/,
    sentencia: new RegExp('^' + e(T.sentencia) + '(.*)$'),
    pila: new RegExp('^' + e(T.pila) + '$'),
    itemPila: new RegExp('^' + T.itemPila + '\\S'),
    // an assignment: 1 "      Local " or "      Param ", 2 the slot, 3 the value
    asigna: new RegExp('^(' + e(T.asignaLocal) + '|' + e(T.asignaParam) + ')(-?\\d+)' + e(T.contiene) + '(.*)$'),
    lista: new RegExp('^' + e(T.lista) + '(-?\\d+)' + e(T.contienen) + '$'),
    metodo: new RegExp('^( *)(?:(\\S+) = )?' + e(T.tipos[5]) + ' (-?\\d+)(?:' + e(T.conPadre) + '(-?\\d+)\\))?' + e(T.deCodigo) + '$'),
    contenedor: new RegExp('(?:' + e(T.listaDe) + '|' + e(T.enteDe) + ')-?\\d+' + e(T.contienen) + '$'),
    textoListado: new RegExp('^' + e(T.textoListado) + '-?\\d+: '),
    llamada: new RegExp('(?:' + e(T.llamar) + '|' + e(T.llamarImprimir) + ')(\\d+)$'),
    llamadaPadre: new RegExp('^\\[-?\\d+\\] ' + e(A[COD.llamarAlPadre].etiqueta) + '\\s*$'),
    // a listing's instruction that reads or assigns a slot: 1 its label (HUECOS says which
    // slot and how), 2 the slot; after "[step] " in a trace (paso*) or alone in a listing
    hueco: new RegExp('^(' + huecos + ') (\\d+)$'),
    pasoLectura: new RegExp('^\\[-?\\d+\\] (' + lecturas + ') (\\d+)$'),
    pasoAsignacion: new RegExp('^\\[-?\\d+\\] (' + asignaciones + ') (\\d+)$'),
    // an instruction whose operand the listing shows as a name: 1 the name
    conNombre: new RegExp('^(?:' + nombres + ') (\\S+)$'),
    errorEn: new RegExp(e(T.error) + '([^\\n]*)'),
    errorLinea: new RegExp('(' + e(T.error) + '[^\\n]*\\n?)'),
    dato: new RegExp('^( *)(?:(\\S+) = )?(' + tipos + '|\\S+) (-?\\d+)(.*)$'),
    cabecera: new RegExp('^ *' + e(T.recibe) + '(-?\\d+)' + e(T.parametrosUsa) + '(-?\\d+)' + e(T.locales) + '$'),
  };
})();

// What kind of file this is, from its first lines.
function detectarTipo(texto, tamano) {
  if (tamano === 0) return { tipo: 'vacio' };
  // Compiling can destroy many texts first: their lines are skipped over the whole head read.
  const l = lineasDe(texto);
  let i = 0;
  while (i < l.length && RX.destruido.test(l[i])) i++;
  if (i === l.length && tamano > texto.length) return { tipo: 'traza' };
  if (i < l.length && RX.errorCompil.test(l[i])) return { tipo: 'compilacion', linea: i };
  if (i < l.length && RX.textos.test(l[i])) return { tipo: 'traza' };
  // A trace that lost its head still has interpreter and step lines.
  const cola = l.slice(i, i + 2000);
  const deTraza = (x) => RX.nuevo.test(x) || RX.pila.test(x) || RX.sentencia.test(x);
  if (cola.some(deTraza) && cola.some((x) => RX.paso.test(x))) return { tipo: 'sinCabeza' };
  if (i === l.length && i > 0) return { tipo: 'soloDestrucciones' };
  return { tipo: 'otro' };
}

// The compiler's report: the innermost file first, then one line per including file.
function analizarErrorCompilacion(texto) {
  const l = lineasDe(texto);
  let i = 0;
  while (i < l.length && RX.destruido.test(l[i])) i++;
  const m = RX.errorCompil.exec(l[i] || '');
  if (!m) return null;
  const r = { fichero: m[1], linea: +m[2], fuente: l[i + 1] || '', marca: l[i + 2] || '', mensaje: [], incluido: [] };
  let k = i + 3;
  while (k < l.length && !RX.incluido.test(l[k]) && !RX.destruido.test(l[k])) r.mensaje.push(l[k++]);
  while (k < l.length && r.mensaje.length && r.mensaje[r.mensaje.length - 1] === '') r.mensaje.pop();
  for (; k < l.length; k++) {
    const n = RX.incluido.exec(l[k]);
    if (n) r.incluido.push({ fichero: n[1], linea: +n[2] });
  }
  r.columna = r.marca.indexOf('^');
  return r;
}

// The listing printed before the run: texts, module data, and each method's code with the
// name of the datum (or entity member) that holds it.
function analizarListado(texto) {
  const l = lineasDe(texto);
  const p = { lineas: l, textos: [], datos: [], metodos: new Map(), inicioDatos: -1 };
  let i = 0;
  while (i < l.length && !RX.textos.test(l[i])) i++;
  p.inicioTextos = i;
  i++;
  while (i < l.length && RX.textoListado.test(l[i])) p.textos.push(l[i++]);
  if (RX.datos.test(l[i] || '')) {
    p.inicioDatos = i;
    i++;
  }
  const contenedores = []; // [indent, name, element counter]
  for (; i < l.length; i++) {
    const s = l[i];
    if (RX.bannerBorde.test(s) || RX.banner.test(s) || s === '') continue;
    const md = RX.dato.exec(s);
    if (!md) continue;
    const sangria = md[1].length;
    while (contenedores.length && contenedores[contenedores.length - 1][0] >= sangria) contenedores.pop();
    let nombre = md[2];
    const padre = contenedores[contenedores.length - 1];
    if (!nombre && padre) nombre = padre[1] + '[' + ++padre[2] + ']';
    else if (nombre && padre) nombre = padre[1] + '.' + nombre;
    if (sangria === 3) p.datos.push({ linea: i, nombre: md[2] || '', texto: s.trim() });
    const mm = RX.metodo.exec(s);
    if (mm) {
      const num = +mm[3];
      const cod = [];
      const pref = ' '.repeat(sangria);
      let pos = 0;
      let k = i + 1;
      let cab = '';
      if (RX.cabecera.test(l[k] || '')) cab = l[k++].trim();
      for (; k < l.length; k++) {
        const c = l[k];
        if (!c.startsWith(pref)) break;
        const r = c.slice(sangria);
        const ms = RX.sentencia.exec(r);
        if (ms) {
          cod.push({ pos, sentencia: true, texto: ms[1], linea: k });
          pos++;
          continue;
        }
        const mi = /^ {3}(-?\d+): (.*)$/.exec(r);
        if (!mi) break;
        pos = +mi[1];
        cod.push({ pos, sentencia: false, texto: mi[2], linea: k });
        pos++;
      }
      if (!p.metodos.has(num)) {
        p.metodos.set(num, { num, nombre: nombre || '', padre: mm[4] ? +mm[4] : -1, cabecera: cab, codigo: cod, linea: i });
      }
      i = k - 1;
      continue;
    }
    if (RX.contenedor.test(s)) contenedores.push([sangria, nombre || '?', 0]);
  }
  return p;
}

// The kind of one trace line, for showing a step: the reader's (lector.js), asked about the
// line's character codes, which are its ISO-8859-1 bytes. Only its head can tell.
const LECTOR = lectorDeTraza(TEXTOS_FIJOS, false, false);
const codigosDeLinea = new Uint16Array(256);
function clasificar(s) {
  const n = Math.min(s.length, codigosDeLinea.length);
  for (let k = 0; k < n; k++) codigosDeLinea[k] = s.charCodeAt(k);
  if (n < codigosDeLinea.length) codigosDeLinea[n] = 10;
  return LECTOR.tipo(codigosDeLinea, 0, s.length);
}

// Columns of numbers kept in blocks of 65536, so that they grow without copying. With bases,
// each block keeps its elements as distances from its first (the offsets of a block of steps
// span less than 4 GB, so they fit in 32 bits).
class Columna {
  constructor(conBases) {
    this.bloques = [];
    this.bases = conBases ? [] : null;
    this.n = 0;
  }
  // Appends a[j] + mas for each j.
  anadir(a, mas) {
    const T = 1 << 16;
    for (let j = 0; j < a.length; ) {
      const k = this.n & 0xffff;
      if (k === 0) {
        this.bloques.push(new Uint32Array(T));
        if (this.bases) this.bases.push(a[j] + mas);
      }
      const b = this.bloques[this.bloques.length - 1];
      const cuantos = Math.min(T - k, a.length - j);
      const d = this.bases ? mas - this.bases[this.bases.length - 1] : mas;
      if (d === 0) b.set(a.subarray(j, j + cuantos), k);
      else for (let q = 0; q < cuantos; q++) b[k + q] = a[j + q] + d;
      j += cuantos;
      this.n += cuantos;
    }
  }
  get(i) {
    const k = i >>> 16;
    return this.bloques[k][i & 0xffff] + (this.bases ? this.bases[k] : 0);
  }
  bytes() {
    let t = 0;
    for (const b of this.bloques) t += b.buffer.byteLength;
    return t;
  }
}

class Crece {
  constructor(Tipo, n) {
    this.Tipo = Tipo;
    this.a = new Tipo(n || 256);
    this.n = 0;
  }
  push(v) {
    if (this.n === this.a.length) {
      const b = new this.Tipo(this.a.length * 2);
      b.set(this.a);
      this.a = b;
    }
    this.a[this.n++] = v;
  }
  get(i) {
    return this.a[i];
  }
}

// The index of a trace: steps (offset of their line, interpreter, statement flag) and
// interpreters (parent, method, first step, last step of their subtree, closing line).
class Traza {
  constructor(file) {
    this.file = file;
    this.off = new Columna(true);
    this.sent = new Columna();
    this.nodos = {
      padre: new Crece(Int32Array),
      metodo: new Crece(Int32Array),
      ini: new Crece(Int32Array),
      iniOff: new Crece(Float64Array),
      fin: new Crece(Int32Array),
      ultDesc: new Crece(Int32Array),
      cierre: new Crece(Float64Array),
      cierreFin: new Crece(Float64Array),
      como: new Crece(Uint8Array),
      nivel: new Crece(Int32Array),
    };
    // Printed values: offset and length (with the line end) of each, in file order.
    this.impOff = new Crece(Float64Array);
    this.impLargo = new Crece(Float64Array);
    this.numNodos = 0;
    this.numPasos = 0;
    this.banner = -1;
    this.terminado = false;
    this.leidos = 0;
  }
  // A report of the index in the page's numbering (see Indexado): the steps found since the
  // last one, the interpreters opened and closed, the printed values.
  recibir(m) {
    for (const [a, base] of m.trozos) this.off.anadir(a, base);
    for (const a of m.sentTrozos) this.sent.anadir(a, m.primerPaso);
    this.numPasos = this.off.n;
    const N = this.nodos;
    const nu = m.nuevos;
    for (let k = 0; k < nu.length; k += 5) {
      const p = nu[k];
      N.padre.push(p);
      N.metodo.push(nu[k + 1]);
      N.ini.push(nu[k + 2]);
      N.iniOff.push(nu[k + 3]);
      N.fin.push(-1);
      N.ultDesc.push(-1);
      N.cierre.push(-1);
      N.cierreFin.push(-1);
      N.como.push(nu[k + 4] ? 3 : 0);
      N.nivel.push(p < 0 ? 0 : N.nivel.get(p) + 1);
    }
    this.numNodos = N.padre.n;
    const c = m.cierres;
    for (let k = 0; k < c.length; k += 6) {
      const n = c[k];
      N.fin.a[n] = c[k + 1];
      N.cierre.a[n] = c[k + 2];
      N.cierreFin.a[n] = c[k + 3];
      N.ultDesc.a[n] = c[k + 4];
      N.como.a[n] = c[k + 5];
    }
    const im = m.impresiones;
    for (let k = 0; k < im.length; k += 2) {
      // The last value of a report may come again, grown, in the next one.
      const n = this.impOff.n;
      if (n && this.impOff.a[n - 1] === im[k]) this.impLargo.a[n - 1] = im[k + 1];
      else {
        this.impOff.push(im[k]);
        this.impLargo.push(im[k + 1]);
      }
    }
    this.banner = m.banner;
    this.leidos = m.leidos;
    this.primerError = m.primerError;
    this.errores = m.errores;
    this.junto = m.junto;
    this.abierto = m.abierto;
    if (m.tipo === 'fin') {
      this.terminado = true;
      this.completo = m.completo;
      this.cortadaLinea = m.cortadaLinea;
      this.msIndice = m.ms;
      this.reparto = m.reparto; // how many workers read it, ranges read again or by another
    }
  }
  offset(s) {
    return this.off.get(s);
  }
  // The interpreter that ran step s: the last one started at or before s, or the nearest of
  // its callers whose steps reach s (interpreters are numbered in the order they started).
  nodoDe(s) {
    const N = this.nodos;
    let a = 0,
      b = this.numNodos - 1,
      r = 0;
    while (a <= b) {
      const m = (a + b) >> 1;
      if (N.ini.a[m] <= s) {
        r = m;
        a = m + 1;
      } else b = m - 1;
    }
    while (r > 0 && this.cerrado(r) && N.fin.a[r] < s && N.padre.a[r] >= 0) r = N.padre.a[r];
    return r;
  }
  esSentencia(s) {
    const i = this.sentDesde(s);
    return i < this.sent.n && this.sent.get(i) === s;
  }
  cerrado(n) {
    return this.nodos.ultDesc.a[n] >= 0;
  }
  // Last step of n's subtree, and last node of it, also while n still runs.
  finPaso(n) {
    return this.cerrado(n) ? this.nodos.fin.a[n] : this.numPasos - 1;
  }
  ultDesc(n) {
    return this.cerrado(n) ? this.nodos.ultDesc.a[n] : this.numNodos - 1;
  }
  // The step whose line starts at or before byte o.
  pasoEn(o) {
    let a = 0,
      b = this.numPasos - 1,
      r = -1;
    while (a <= b) {
      const m = (a + b) >> 1;
      if (this.off.get(m) <= o) {
        r = m;
        a = m + 1;
      } else b = m - 1;
    }
    return r;
  }
  // The printed value that holds byte o, or -1.
  impresionEn(o) {
    let a = 0,
      b = this.impOff.n - 1,
      r = -1;
    while (a <= b) {
      const m = (a + b) >> 1;
      if (this.impOff.a[m] <= o) {
        r = m;
        a = m + 1;
      } else b = m - 1;
    }
    return r >= 0 && o < this.impOff.a[r] + this.impLargo.a[r] ? r : -1;
  }
  // First statement index whose step is at or after s.
  sentDesde(s) {
    let a = 0,
      b = this.sent.n;
    while (a < b) {
      const m = (a + b) >> 1;
      if (this.sent.get(m) < s) a = m + 1;
      else b = m;
    }
    return a;
  }
  memoria() {
    let t = this.off.bytes() + this.sent.bytes();
    for (const k in this.nodos) t += this.nodos[k].a.buffer.byteLength;
    t += this.impOff.a.buffer.byteLength + this.impLargo.a.buffer.byteLength;
    return t;
  }
  leer(a, b) {
    a = Math.max(0, a);
    b = Math.min(this.file.size, b);
    if (b <= a) return Promise.resolve(new Uint8Array(0));
    // A file changed or removed on disk since it was opened can no longer be read: the
    // page is told once, and the reading gives nothing instead of failing its caller.
    return this.file
      .slice(a, b)
      .arrayBuffer()
      .then(
        (x) => new Uint8Array(x),
        (e) => {
          if (this.alFallarLectura) this.alFallarLectura(e);
          this.alFallarLectura = null;
          return new Uint8Array(0);
        },
      );
  }
}
