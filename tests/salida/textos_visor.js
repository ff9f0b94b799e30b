// The program's fixed output texts, as the viewer's copy visor/js/textos.js holds them (made
// from the program's own table), against the viewer's patterns:
// - the line patterns RX of visor/js/traza.js: each line the program prints with a fixed
//   text is built here from those texts and must be recognised as that line;
// - the byte patterns NUEVO, FIN, ERROR, BANDERA of the reader of trace lines that the page
//   and its workers share (visor/js/lector.js), where they are written there rather than
//   taken from the table, and its GUIONES.
// - the instruction patterns of visor/js/traza.js, which must take their labels from the
//   table ACCIONES of the same file (by action code), whatever the labels are.
// Usage: node textos_visor.js SOURCE_ROOT
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const raiz = process.argv[2] || path.join(__dirname, '..', '..');

// The viewer's scripts run in one context, as the page loads them; the table of texts first.
const contexto = vm.createContext({});
const correr = (f, nombre) => vm.runInContext(fs.readFileSync(path.join(raiz, f), 'utf8') + '\n;' + nombre, contexto);
const TF = correr('visor/js/textos.js', 'TEXTOS_FIJOS');
const patronesDelVisor = () => {
  if (fs.existsSync(path.join(raiz, 'visor/js/lector.js'))) correr('visor/js/lector.js', 'lectorDeTraza');
  return correr('visor/js/traza.js', 'RX');
};

// The worker's byte patterns, by their names.
function patronesDelIndexador() {
  const f = ['visor/js/lector.js', 'visor/js/indexador.js'].find((x) => fs.existsSync(path.join(raiz, x)));
  const codigo = fs.readFileSync(path.join(raiz, f), 'utf8');
  const p = {};
  for (const nombre of ['NUEVO', 'FIN', 'ERROR', 'BANDERA']) {
    const m = new RegExp(nombre + " = bytesDe\\(('(?:[^'\\\\]|\\\\.)*')\\)").exec(codigo);
    // Taken from the table (bytesDe(T.x)) instead: the table's check covers it.
    const deTabla = new RegExp(nombre + ' = bytesDe\\(T\\.\\w+\\)').test(codigo);
    p[nombre] = m ? vm.runInNewContext(m[1]) : deTabla ? 'tabla' : undefined;
  }
  const g = /const GUIONES = (\d+);/.exec(codigo);
  p.GUIONES = g ? +g[1] : undefined;
  return p;
}

// The program's texts by their names, as the viewer's copy holds them (made from the
// program's table, and checked against it by the test viewer_texts_current).
const T = vm.runInContext('TEXTOS_PROGRAMA', contexto);
const RX = patronesDelVisor();
const I = patronesDelIndexador();
const sinFin = (s) => s.replace(/\n$/, '');
let fallos = 0;
function falla(que) {
  console.log('FAIL ' + que);
  fallos++;
}
const usados = new Set();
const txt = (nombre) => {
  if (!(nombre in T)) falla('impresion/textos.h has no ' + nombre);
  usados.add(nombre);
  return T[nombre] || '';
};

// [pattern of RX, line as the program prints it, the captures the viewer must find]
const lineas = [
  ['textos', sinFin('12' + txt('kTextos')), ['12']],
  ['datos', sinFin('3' + txt('kDatosEnModulo')), ['3']],
  ['destruido', sinFin(txt('kTextoDestruido') + '5' + txt('kDestruido')), []],
  ['destruido', sinFin(txt('kEnteDestruido') + '-2' + txt('kDestruido')), []],
  ['errorCompil', sinFin(txt('kErrorEn') + 't.fc' + txt('kEnLinea') + '3' + txt('kFinCabeceraError')), ['t.fc', '3']],
  ['incluido', sinFin(txt('kIncluidoEn') + 'test.fc' + txt('kEnLinea') + '2' + txt('kFinIncluido')), ['test.fc', '2']],
  ['nuevo', txt('kNuevoInterprete') + '7', ['7']],
  ['finInterp', sinFin(txt('kFinInterprete')), []],
  ['error', txt('kErrorInterprete') + 'Memoria agotada', ['Memoria agotada']],
  ['sentencia', txt('kSeparadorSentencia') + 'x = 1', ['x = 1']],
  ['pila', sinFin(txt('kContenidoPila')), []],
  ['asigna', txt('kLocalContiene') + '1' + txt('kContiene') + '   entero 3', [txt('kLocalContiene'), '1']],
  ['asigna', txt('kParamContiene') + '0' + txt('kContiene') + '   entero 3', [txt('kParamContiene'), '0']],
  ['lista', sinFin(txt('kListaContiene') + '4' + txt('kContienePuntos')), ['4']],
  ['metodo', sinFin('   m = metodo 3' + txt('kConPadre') + '2)' + txt('kDeCodigo')), ['   ', 'm', '3', '2']],
];
for (const [nombre, linea, capturas] of lineas) {
  const rx = RX[nombre];
  const m = rx && rx.exec(linea);
  if (!m) {
    falla('RX.' + nombre + ' does not recognise ' + JSON.stringify(linea));
    continue;
  }
  capturas.forEach((c, k) => {
    if (m[k + 1] !== c) falla('RX.' + nombre + ' reads ' + JSON.stringify(m[k + 1]) + ' for ' + JSON.stringify(c) + ' in ' + JSON.stringify(linea));
  });
}

// The heading between listings and run: its middle line is the banner, the other two its
// borders, and it is all the worker looks for.
const rotulo = txt('kRotuloInterprete').split('\n').filter((l) => l !== '');
if (rotulo.length !== 3 || !RX.banner.test(rotulo[1]) || !RX.bannerBorde.test(rotulo[0]) || !RX.bannerBorde.test(rotulo[2]))
  falla('RX.banner and RX.bannerBorde do not recognise ' + JSON.stringify(rotulo));
const escrito = (n) => I[n] !== 'tabla' || !TF; // false: the worker takes it from the table
if (escrito('BANDERA') && I.BANDERA !== rotulo[1]) falla('indexador BANDERA ' + JSON.stringify(I.BANDERA) + ' is not the heading line ' + JSON.stringify(rotulo[1]));
if (escrito('NUEVO') && I.NUEVO !== txt('kNuevoInterprete')) falla('indexador NUEVO ' + JSON.stringify(I.NUEVO) + ' differs from kNuevoInterprete');
if (escrito('FIN') && (!I.FIN || !txt('kFinInterprete').startsWith(I.FIN))) falla('indexador FIN ' + JSON.stringify(I.FIN) + ' does not start kFinInterprete');
if (escrito('ERROR') && I.ERROR !== txt('kErrorInterprete')) falla('indexador ERROR ' + JSON.stringify(I.ERROR) + ' differs from kErrorInterprete');
if (txt('kSeparadorSentencia') !== '-'.repeat(I.GUIONES) + ' ') falla('indexador GUIONES ' + I.GUIONES + ' does not measure kSeparadorSentencia');

// The instruction patterns take their labels from ACCIONES by action code. The codes the
// viewer names must be the instructions it means (the table's rows in order), and the
// patterns must follow any change of label: the scripts run again over a table whose labels
// are all changed, with characters that a regular expression would read otherwise.
const ACC = vm.runInContext('ACCIONES', contexto);
const COD = vm.runInContext('COD', contexto);
const debe = { local: ['local', 'numero'], parametro: ['parametro', 'numero'], asignarLocal: ['local', 'numero'],
  asignarParametro: ['parametro', 'numero'], asignarDato: ['identificador', 'nombre'], llamarAlPadre: ['ninguno', 'nada'] };
for (const [n, [operando, muestra]] of Object.entries(debe)) {
  const a = COD && ACC[COD[n]];
  if (!a || a.operando !== operando || a.muestra !== muestra) falla('COD.' + n + ' names ' + JSON.stringify(a) + ', not an instruction with a ' + operando + ' operand');
}
{
  const otro = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(raiz, 'visor/js/textos.js'), 'utf8'), otro);
  const viejas = vm.runInContext('ACCIONES.map((a) => a.etiqueta)', otro);
  // ASIGNAR A LOCAL becomes "\xd1.(ASIGNAR A LOCAL)* x", and so on: a dot, brackets, a star.
  vm.runInContext("for (const a of ACCIONES) a.etiqueta = '\\xd1.(' + a.etiqueta + ')* x';", otro);
  if (fs.existsSync(path.join(raiz, 'visor/js/lector.js'))) vm.runInContext(fs.readFileSync(path.join(raiz, 'visor/js/lector.js'), 'utf8'), otro);
  vm.runInContext(fs.readFileSync(path.join(raiz, 'visor/js/traza.js'), 'utf8'), otro);
  const R = vm.runInContext('RX', otro);
  const H = vm.runInContext('HUECOS', otro);
  const nueva = (c) => '\xd1.(' + viejas[c] + ')* x';
  const falsa = (c) => '\xd1x(' + viejas[c] + ')* x'; // what an unescaped dot would also take
  const sinFalta = (que, rx, linea, esperado) => {
    const m = rx && rx.exec(linea);
    const visto = m ? m.slice(1) : null;
    if (JSON.stringify(visto) !== JSON.stringify(esperado)) falla(que + ' reads ' + JSON.stringify(linea) + ' as ' + JSON.stringify(visto) + ', not ' + JSON.stringify(esperado));
  };
  const huecos = [[COD.local, 'local', false], [COD.parametro, 'param', false], [COD.asignarLocal, 'local', true], [COD.asignarParametro, 'param', true]];
  for (const [c, tabla, asigna] of huecos) {
    sinFalta('RX.hueco', R.hueco, nueva(c) + ' 3', [nueva(c), '3']);
    const h = H.get(nueva(c));
    if (!h || h.tabla !== tabla || h.asigna !== asigna) falla('HUECOS gives ' + JSON.stringify(h) + ' for ' + JSON.stringify(nueva(c)));
    sinFalta('RX.hueco', R.hueco, viejas[c] + ' 3', null);
    sinFalta('RX.hueco', R.hueco, falsa(c) + ' 3', null);
    sinFalta(asigna ? 'RX.pasoAsignacion' : 'RX.pasoLectura', asigna ? R.pasoAsignacion : R.pasoLectura, '[-4] ' + nueva(c) + ' 2', [nueva(c), '2']);
    sinFalta(asigna ? 'RX.pasoLectura' : 'RX.pasoAsignacion', asigna ? R.pasoLectura : R.pasoAsignacion, '[4] ' + nueva(c) + ' 2', null);
  }
  ACC.forEach((a, c) => sinFalta('RX.conNombre', R.conNombre, nueva(c) + ' nombre', a.muestra === 'nombre' ? ['nombre'] : null));
  sinFalta('RX.llamadaPadre', R.llamadaPadre, '[9] ' + nueva(COD.llamarAlPadre) + ' ', []);
  sinFalta('RX.llamadaPadre', R.llamadaPadre, '[9] ' + viejas[COD.llamarAlPadre], null);
}

// Texts the viewer does not read stay out of the check, said here so that a new one is a choice.
const fueraDelVisor = ['kTexto', 'kListaMetodo', 'kRecibe', 'kParametrosUsa', 'kLocales', 'kDatoLista', 'kDatoEnte',
  'kListaInexistente', 'kEnteInexistente', 'kMarcaError', 'kMetodoInterno', 'kTipoDesconocido',
  'kMetodoDesconocido'];
for (const nombre of Object.keys(T))
  if (!usados.has(nombre) && !fueraDelVisor.includes(nombre)) falla(nombre + ' is checked against no pattern of the viewer');

console.log(fallos ? fallos + ' disagreement(s)'
  : Object.keys(T).length + ' texts agree with the viewer (' + (TF ? 'its table TEXTOS_FIJOS, ' : '') + 'RX, the worker\'s patterns)');
process.exit(fallos ? 1 : 0);
