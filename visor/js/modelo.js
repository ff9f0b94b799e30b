// The trace model: what the index and the trace's text say about a step, with no DOM, so
// that it runs under node as well as in the page (tests/modelo.test.js). The interpreters'
// children (statements and calls), moving by step, by call and out of a call, reading the
// lines of a step, the call's arguments, and the parameters and locals the trace shows.
/* global decodificar, largoBytes, RX, HUECOS, COD, ACCIONES, TEXTOS_FIJOS, LECTURA, clasificar */
/* exported V, miles, hijos, sentenciaDe, finDeSentencia, hijosDeSentencia, raices, nombreMetodo, valorCorto, pilaYLinea,
   argumentosDe, textoDePaso, nombresDe, variablesDe, bloquesDe, lineasDeBytes, leerPaso, leerVuelta, posicionDe,
   posicionDeSentencia, sentenciaEnCurso, pasoSobre, salir, llamadaVuelta, primerError, pasoDeHallazgo, olvidarLecturas, DE_BYTES,
   PASAR_TROZOS */
'use strict';

const MAX_REGION = 1 << 20; // bytes of trace read around a step
const miles = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '\u202f');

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
  atras: [], // the steps the moves of more than one step left, latest last
};

function nombreMetodo(num) {
  const m = V.programa && V.programa.metodos.get(num);
  if (num < 0) return '(sin cabecera)';
  return m && m.nombre ? m.nombre : 'm\u00e9todo ' + num;
}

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

function raices() {
  const t = V.traza;
  const r = [];
  for (let m = 0; m < t.numNodos; m = t.ultDesc(m) + 1) {
    r.push(m);
    if (!t.cerrado(m)) break;
  }
  return r;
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
// A line read late, for the rows that wait for it: the page redraws them (V.alLeer).
function leido() {
  if (V.alLeer) V.alLeer();
}

// What was read of the previous trace is no longer true of another one.
function olvidarLecturas() {
  cacheLineas.clear();
  cachePilas.clear();
}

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
// many as its argument count; none for a call without one (a method value read); 'padre'
// for a parent call. null while unknown.
function argumentosDe(n) {
  const t = V.traza;
  const c = t.nodos.ini.a[n] - 1;
  if (c < 0 || t.nodos.padre.a[n] < 0 || t.nodoDe(c) !== t.nodos.padre.a[n]) return null;
  const r = pilaYLinea(c, () => {
    leido();
  });
  if (!r) return null;
  // A parent call passes the running method's parameters: none of them is on the stack.
  if (RX.llamadaPadre.test(r.linea)) return 'padre';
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
    leido();
  });
  return null;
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
    const m = RX.hueco.exec(x.trim());
    return m ? { ...HUECOS.get(m[1]), k: +m[2] } : null;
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
      const conocidos = new Set(st.cod.map((x) => (RX.conNombre.exec(x.trim()) || [])[1]));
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

// What the trace proves about each parameter and local of the interpreter of step s, after
// that step. A slot changes only when this interpreter assigns it (its line "Param k
// contiene" or "Local k contiene"); a read of it (the instruction PARAMETRO k or LOCAL k)
// pushes its value, which the stack dumped after the read shows. So after s a slot holds
// what the last assignment or read at or before s shows, or else what the first read after
// s shows when no assignment comes first; failing both, the value it started with, when the
// trace shows it: a local starts as boolean false, a parameter as the call's argument when
// that is a number or a boolean (a list or a text is copied into the parameter, and the
// copy's number shows only when it is read; a parent call passes the running method's
// parameters, not shown at the call). Anything else is unknown, and marked so.
// The interpreter's own lines are read backwards from the step, the calls it made stepped
// over by the byte ranges the index keeps; the first MB_PRIMERO megabytes give a first
// answer (alAvanzar(filas), when given), then the reading goes on to MB_MAXIMO. Null when the
// user moved on (tok is no longer the page's token).
const MB_PRIMERO = 4;
const MB_MAXIMO = 256;

async function variablesDe(s, tok, alAvanzar) {
  const t = V.traza;
  const N = t.nodos;
  const n = t.nodoDe(s);
  const met = V.programa && V.programa.metodos.get(N.metodo.a[n]);
  const cab = met && RX.cabecera.exec(met.cabecera);
  const np = cab ? +cab[1] : 0;
  const nl = cab ? +cab[2] : 0;
  // the slot's table, from an assignment's "      Local " or "      Param " or a read's label
  const tablaDe = (x) => (x === TEXTOS_FIJOS.asignaLocal ? 'local' : x === TEXTOS_FIJOS.asignaParam ? 'param' : HUECOS.get(x).tabla);
  // slot -> { valor, paso, como: 'asigna' | 'lee' | 'inicial' | 'argumento' }
  const hallado = { local: new Map(), param: new Map() };
  // A local that no instruction of the method writes holds its initial value at every step:
  // the listing proves it, so it is not searched for. (A parameter never written holds its
  // argument, but a copied one is known only where it is read, so parameters are searched.)
  const escritos = met ? escritosDe(met) : null;
  const fijo = (tabla, k) => tabla === 'local' && !!escritos && !escritos.local.has(k);
  const faltan = () => {
    if (!cab) return 1;
    let f = 0;
    for (let k = 0; k < np; k++) if (!hallado.param.has(k) && !fijo('param', k)) f++;
    for (let k = 0; k < nl; k++) if (!hallado.local.has(k) && !fijo('local', k)) f++;
    return f;
  };
  let fin = s + 1 < t.numPasos ? t.offset(s + 1) : t.terminado ? t.file.size : t.leidos;
  if (t.cerrado(n) && N.cierre.a[n] >= 0) fin = Math.min(fin, N.cierre.a[n]);
  // The last step of a run stopped by an error: what follows its line may be the callers'
  // (a caller completes its instruction as the error unwinds it), which the trace without
  // standard error cannot tell apart from this frame's.
  if (s === t.numPasos - 1 && t.terminado && t.abierto >= 0) {
    const o = t.offset(s);
    const b = await t.leer(o, Math.min(fin, o + 65536));
    if (tok !== V.token) return null;
    const k = b.indexOf(10);
    fin = k >= 0 ? o + k + 1 : fin;
  }
  const inicio = N.iniOff.a[n];
  const kids = hijos(n).kids;

  // Backwards: the interpreter's own stretches, each [desde, hasta), latest first.
  let j = cotaInf(kids, fin, (k) => N.iniOff.a[k]) - 1;
  let hasta = fin;
  let leidos = 0;
  let primero = true;
  let llegoAlInicio = false;
  let cima = null; // the top item of the stack dump passed last, going back
  let dumpTras = null; // the stack dumped right after the line being looked at
  let previaItem = false;
  const mirar = (x, o) => {
    if (t.impresionEn(o) >= 0) return;
    const c = x.charCodeAt(0);
    if (c === 32) {
      if (RX.itemPila.test(x)) {
        if (!previaItem) cima = x;
        previaItem = true;
        return;
      }
      previaItem = false;
      if (RX.pila.test(x)) {
        dumpTras = cima;
        return;
      }
      const m = RX.asigna.exec(x);
      if (m) {
        const tabla = tablaDe(m[1]);
        if (!hallado[tabla].has(+m[2])) hallado[tabla].set(+m[2], { valor: m[3].trim(), paso: pasoPropio(n, o), como: 'asigna' });
      }
      dumpTras = null;
      return;
    }
    previaItem = false;
    if (c === 91) {
      const m = RX.pasoLectura.exec(x);
      if (m && dumpTras) {
        const tabla = tablaDe(m[1]);
        if (!hallado[tabla].has(+m[2])) hallado[tabla].set(+m[2], { valor: datoSinNombre(dumpTras), paso: t.pasoEn(o), como: 'lee' });
      }
    }
    dumpTras = null;
  };
  // What a slot still missing would be found by: its assignment's line (its first blanks left
  // out), or a step that reads it (the value is in the stack dumped after). A slice that holds
  // none of these is passed over, all but its first lines: the stack dumped there may belong
  // to a read in the slice before it.
  const agujas = () => {
    if (!cab) return null;
    const r = [];
    const fin = LECTURA.crlf ? '\r\n' : '\n';
    const faltantes = (tabla, cuantos, asigna, lee) => {
      for (let k = 0; k < cuantos; k++) if (!hallado[tabla].has(k) && !fijo(tabla, k)) r.push(asigna.trimStart() + k + TEXTOS_FIJOS.contiene, '] ' + lee + ' ' + k + fin);
    };
    faltantes('param', np, TEXTOS_FIJOS.asignaParam, ACCIONES[COD.parametro].etiqueta);
    faltantes('local', nl, TEXTOS_FIJOS.asignaLocal, ACCIONES[COD.local].etiqueta);
    return r;
  };
  while (hasta > inicio && faltan() > 0 && leidos < MB_MAXIMO << 20) {
    let desde = inicio;
    let salto = -1;
    if (j >= 0) {
      const k = kids[j--];
      desde = t.cerrado(k) && N.cierreFin.a[k] >= 0 ? Math.min(hasta, N.cierreFin.a[k]) : hasta;
      salto = N.iniOff.a[k];
    }
    let resto = ''; // a line cut at the start of the slice read last
    let z = hasta;
    // A call between two own lines: what was dumped after it is not the read's.
    cima = dumpTras = null;
    previaItem = false;
    // The slice before is asked for while this one is looked at. (Slices stay small: one
    // that must be read whole is split into lines at once, which a large one would make a
    // long pause of the page.)
    let siguiente = null;
    while (z > desde && faltan() > 0 && leidos < MB_MAXIMO << 20) {
      const a = Math.max(desde, z - MAX_REGION);
      const pedido = siguiente && siguiente.z === z ? siguiente.b : t.leer(a, z);
      siguiente = a > desde ? { z: a, b: t.leer(Math.max(desde, a - MAX_REGION), a) } : null;
      const b = await pedido;
      if (tok !== V.token) return null;
      leidos += z - a;
      const corte = a > desde ? sinAgujas(b, agujas(), resto) : -1;
      const l = lineasDeBytes(corte >= 0 ? b.subarray(0, corte) : b, false, a);
      if (corte >= 0) {
        // Passed over: only the lines up to its first step (the line cut at its end is not
        // among them, nor the rest of it carried from the slice after).
      } else if (resto && b.length && b[b.length - 1] === 10) {
        l.push(resto);
        l.offs.push(z);
      } else if (resto && l.length) l[l.length - 1] += resto;
      resto = a > desde && l.length ? l[0] : '';
      for (let i = l.length - 1; i >= (a > desde ? 1 : 0); i--) mirar(l[i], l.offs[i]);
      z = a;
      if (primero && alAvanzar && leidos >= MB_PRIMERO << 20 && faltan() > 0) {
        primero = false;
        alAvanzar(await filasDe(false, true));
        if (tok !== V.token) return null;
      }
    }
    if (z > desde) break;
    hasta = salto >= 0 ? salto : inicio;
    if (hasta <= inicio && z <= inicio) llegoAlInicio = true;
  }
  if (hasta <= inicio) llegoAlInicio = true;
  return filasDe(llegoAlInicio, false);

  async function filasDe(alInicio, sigue) {
    const args = alInicio && N.padre.a[n] >= 0 && N.ini.a[n] > 0 ? await argumentosListos(n) : null;
    const porDelante = faltan() > 0 && !sigue ? await lecturasDelante(s, n, fin, tok) : null;
    if (tok !== V.token) return null;
    const nombres = met ? nombresDe(met) : { local: new Map([[0, 'resultado']]), param: new Map() };
    const filas = [];
    const fila = (tabla, k) => {
      // The step that gave the value first; a read ahead shows one that came from before.
      let h = hallado[tabla].get(k);
      const inicial = !h && (alInicio || fijo(tabla, k)) ? valorInicial(tabla, k, args) : null;
      if (inicial && inicial.como !== 'desconocido') h = inicial;
      if (!h && porDelante) h = porDelante[tabla].get(k);
      if (!h) h = inicial;
      if (!h) {
        const mb = miles(Math.round(leidos / 1048576));
        const nota = sigue
          ? 'buscando m\u00e1s atr\u00e1s\u2026 (' + mb + ' MB le\u00eddos)'
          : alInicio
            ? 'desconocido: ' + (args === 'padre' ? 'llegó en la llamada al padre, y no se lee' : 'se copió en la llamada, y no se lee')
            : 'desconocido: ni se asigna ni se lee en los ' + mb + ' MB le\u00eddos';
        h = { valor: '', paso: -1, como: 'desconocido', nota };
      }
      const nombre = nombres[tabla].get(k) || (tabla === 'param' ? 'par\u00e1metro ' + k : 'local ' + k);
      filas.push(Object.assign({ tabla, k, nombre }, h));
    };
    const cuantos = (tabla, n0) => Math.max(n0, ...[...hallado[tabla].keys()].map((k) => k + 1));
    for (let k = 0; k < cuantos('param', np); k++) fila('param', k);
    for (let k = 0; k < cuantos('local', nl); k++) fila('local', k);
    filas.leidos = leidos;
    filas.sigue = sigue;
    return filas;
  }

  function valorInicial(tabla, k, args) {
    const llamada = N.ini.a[n] - 1;
    if (tabla === 'local') return { valor: 'booleano 0 (falso)', paso: -1, como: 'inicial' };
    if (!Array.isArray(args)) return null; // main, or a parent call: nothing on the stack says it
    if (k >= args.length) return { valor: 'booleano 0 (falso)', paso: -1, como: 'inicial' };
    const v = datoSinNombre(args[k]);
    const m = RX.dato.exec(v);
    if (m && (m[3] === 'entero' || m[3] === 'booleano')) return { valor: v, paso: llamada, como: 'argumento' };
    return { valor: '', paso: llamada, como: 'desconocido', nota: 'una copia de ' + valorCorto(v) + ' (su n\u00famero se ve cuando se lee)' };
  }
}

// Of a slice read backwards, whose last line goes on in resto: when none of the texts agujas
// is in it, the end of its first step or statement line after its first line (which may be
// cut), so that only the lines before are looked at; -1 when the slice must be read whole.
const DE_BYTES = new TextDecoder('latin1');
const PASAR_TROZOS = { si: true }; // the tests read every slice too, and compare
function sinAgujas(b, agujas, resto) {
  if (!agujas || !PASAR_TROZOS.si) return -1;
  // One character a byte, as fast as the browser decodes: the texts sought are ASCII, so the
  // windows-1252 reading of 0x80 to 0x9F does not matter here.
  const x = DE_BYTES.decode(b);
  const cola = x.slice(-256) + resto;
  for (const a of agujas) if (x.includes(a) || cola.includes(a)) return -1;
  const primera = x.indexOf('\n');
  if (primera < 0) return -1;
  const re = /\n[[-]/g;
  re.lastIndex = primera;
  const m = re.exec(x);
  const fin = m ? x.indexOf('\n', m.index + 1) : -1;
  return fin < 0 ? -1 : fin + 1;
}

// The slots that some instruction of the method writes: { local: Set, param: Set }.
function escritosDe(met) {
  if (met.escritos) return met.escritos;
  const r = { local: new Set(), param: new Set() };
  for (const c of met.codigo) {
    const m = !c.sentencia && RX.hueco.exec(c.texto.trim());
    const h = m && HUECOS.get(m[1]);
    if (h && h.asigna) r[h.tabla].add(+m[2]);
  }
  met.escritos = r;
  return r;
}

// A stack item without its indentation and the datum's name: "entero 3" of "            x = entero 3".
function datoSinNombre(item) {
  const m = RX.dato.exec(item);
  return m ? m[3] + ' ' + m[4] + m[5] : item.trim();
}

// The first read after the step of each slot not assigned before it, within a megabyte of
// the interpreter's own lines ahead: slot -> { valor, paso, como: 'lee' }.
async function lecturasDelante(s, n, desde, tok) {
  const t = V.traza;
  const N = t.nodos;
  const r = { local: new Map(), param: new Map() };
  const cerrados = { local: new Set(), param: new Set() };
  const fin = Math.min(t.cerrado(n) && N.cierre.a[n] >= 0 ? N.cierre.a[n] : t.terminado ? t.file.size : t.leidos, desde + MAX_REGION);
  if (fin <= desde) return r;
  const l = lineasDeBytes(await t.leer(desde, fin), false, desde);
  if (tok !== V.token) return r;
  const kids = hijos(n).kids;
  // The calls it made from there on, their lines stepped over; the first may hold desde.
  let j = Math.max(0, cotaInf(kids, desde, (k) => N.iniOff.a[k]) - 1);
  let lectura = null; // the slot the last own step read, waiting for the dump after it
  let cima = null;
  for (let i = 0; i < l.length; i++) {
    const o = l.offs[i];
    while (j < kids.length && t.cerrado(kids[j]) && N.cierreFin.a[kids[j]] <= o) j++;
    if (j < kids.length && N.iniOff.a[kids[j]] <= o) {
      if (!t.cerrado(kids[j])) return r; // the rest is that call's
      continue;
    }
    const x = l[i];
    if (t.impresionEn(l.offs[i]) >= 0) continue;
    if (RX.itemPila.test(x)) {
      cima = x;
      continue;
    }
    if (RX.pila.test(x)) {
      cima = null;
      continue;
    }
    const a = RX.asigna.exec(x);
    if (a) {
      cerrados[a[1] === TEXTOS_FIJOS.asignaLocal ? 'local' : 'param'].add(+a[2]);
      continue;
    }
    if (x.charCodeAt(0) !== 91 && !RX.sentencia.test(x)) continue;
    // A step: the dump before it closes the read before it.
    if (lectura && cima && !cerrados[lectura.tabla].has(lectura.k) && !r[lectura.tabla].has(lectura.k))
      r[lectura.tabla].set(lectura.k, { valor: datoSinNombre(cima), paso: lectura.paso, como: 'lee' });
    lectura = null;
    cima = null;
    const m = RX.pasoLectura.exec(x);
    if (m) lectura = { tabla: HUECOS.get(m[1]).tabla, k: +m[2], paso: t.pasoEn(o) };
    const w = RX.pasoAsignacion.exec(x);
    if (w) cerrados[HUECOS.get(w[1]).tabla].add(+w[2]);
  }
  return r;
}

function argumentosListos(n) {
  const t = V.traza;
  const c = t.nodos.ini.a[n] - 1;
  if (t.nodoDe(c) !== t.nodos.padre.a[n]) return Promise.resolve([]);
  return pilaYLineaLista(c).then(() => argumentosDe(n) || []);
}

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
  // main has no caller to go out to: it stays (the page says so).
  if (t.nodos.padre.a[n] < 0) return s;
  // A method the run never left (an error or a cut ended it): its end is the trace's.
  if (!t.cerrado(n)) return t.numPasos - 1;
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
