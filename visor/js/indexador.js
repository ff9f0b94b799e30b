// The worker's code. The page turns this function's source into a Blob URL and starts a
// worker from it, since worker script files and module workers are refused on file:// pages;
// the table of the program's fixed texts (textos.js) and the reader of the trace's lines
// (lector.js) are handed in as its arguments (codigoDeTrabajo).
// It never holds the trace as a string: it reads the File in slices and keeps only offsets.
/* exported trabajoDelVisor */
function trabajoDelVisor(T, lectorDeTraza) {
  'use strict';
  const TROZO = 4 << 20; // bytes read per slice
  const BLOQUE = 1 << 16; // steps per block handed to the page

  // The file's bytes: ISO-8859-1 as ente writes them, or UTF-8 after a conversion; line ends
  // LF, or CR LF after a conversion. Set by the page from the file's head.
  let utf8 = false;
  let crlf = false;
  let L = lectorDeTraza(T, false, false);
  let bytesDe = L.bytesDe;
  function leerComo(m) {
    utf8 = !!m.utf8;
    crlf = !!m.crlf;
    L = lectorDeTraza(T, utf8, crlf);
    bytesDe = L.bytesDe;
  }
  const latin1 = (b, i, fin) => {
    if (utf8) return new TextDecoder('utf-8').decode(b.subarray(i, fin));
    let s = '';
    for (let k = i; k < fin; k += 8192) s += String.fromCharCode.apply(null, b.subarray(k, Math.min(fin, k + 8192)));
    return s;
  };
  // Bytes the decoded text s takes in the file.
  const largo = (s) => {
    if (!utf8) return s.length;
    let n = s.length;
    for (let k = 0; k < s.length; k++) if (s.charCodeAt(k) >= 0x80) n += s.charCodeAt(k) >= 0x800 ? 2 : 1;
    return n;
  };
  const finDeLinea = (b, k) => L.finDeLinea(b, k);
  const reEsc = (x) => x.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&');
  // A stack item: an optional name, the type, the number, and what follows.
  const RX_ITEM = new RegExp('^ {12}(?:\\S+ = )?(' + T.tipos.concat([T.metodoInterno, T.tipoDesconocido]).map(reEsc).join('|') + ') (-?\\d+)(.*)$');
  const LISTA_METODO = new RegExp('^' + reEsc(T.listaMetodo) + '-?\\d+\\)\\.(\\w+)$');
  const VACIO = new Uint8Array(0);

  async function leer(file, a, b) {
    return new Uint8Array(await file.slice(a, b).arrayBuffer());
  }

  // ---- indexing -------------------------------------------------------------------------

  // m.desde: where to start, a line start; m.fronteras: later line starts where the run may
  // stop, the first one reached with nothing pending (no printed value due or under way).
  // m.externo: what holds at m.desde ({ banner, modo, imprime: one flag per open
  // interpreter, outermost first }), or null when it is not known: the range is then read
  // as if nothing were pending, a printing mode not yet known, and some interpreters open
  // whose results are not printed; what the reading took for granted is reported at the
  // end, for the page to check against the range before. Interpreters open at m.desde are
  // numbered -2 (innermost), -3, and so on; those opened here, from 0; steps, from 0.
  async function indexar(file, m) {
    const desde = m.desde || 0;
    const fronteras = m.fronteras || [];
    const ext = m.externo;
    let fr = 0;
    let limite = fronteras.length ? fronteras[0] : Infinity;
    const D = ext ? ext.imprime.length : Infinity; // interpreters open at desde
    let primerCambio = ''; // how the printing mode first changed from "not yet known"
    let maxUso = -1; // the outermost interpreter open at desde that this range used
    let maxCerrado = -1; // ... and closed, taking its result as not printed
    // Offsets of the step lines, per block of steps: the block's first offset, and each
    // step's distance from it in 32 bits (a block spans less than 4 GB). The interpreter of a
    // step is not kept per step: the page finds it from the interpreters' first and last steps.
    let off = new Uint32Array(BLOQUE);
    let base = -1;
    let enBloque = 0;
    let pasos = 0;
    let sent = new Uint32Array(BLOQUE); // step numbers of the statement lines
    let enSent = 0;
    let sentencias = 0;
    let bloquesListos = [];
    let sentListos = [];

    // Interpreter nodes, kept here too: closing one needs its parent.
    let padre = new Int32Array(1024);
    let cuenta = 0;
    let abierto = D > 0 ? -2 : -1;
    let nuevos = []; // packed records of nodes opened since the last report
    let cierres = [];

    // A file that lost its head (a tail of a trace) has no banner: its run starts at once.
    let banner = ext ? ext.banner : 0;
    let primerError = -1;
    let errores = 0;
    // Where the printed values are. A call statement writes its value to standard error and a
    // line end to standard output; in a merged file the value sits where it was written, so
    // its bytes can look like any line of the trace. They are never read as trace lines: what
    // will be printed is known from the trace itself (the stack dumped before the printing
    // instruction, or the result on the stack dumped by the called method's end), and those
    // bytes are stepped over. modo: 0 not yet known, 1 merged, 2 standard output alone.
    let modo = ext ? ext.modo : 0;
    function ponerModo(v, como) {
      if (modo === 0 && v !== 0 && !primerCambio) primerCambio = como;
      modo = v;
    }
    let impresiones = []; // pairs: offset, length of each printed value with its line end
    let espera = null; // a value due at a line start: { re, max, vacio }
    let desconocido = null; // inside a value whose bytes are not known: { hasta: continuations }
    let llamadaImprime = false; // the next interpreter's result is printed when it ends
    let imprime = new Uint8Array(1024); // per open interpreter: its result is printed
    // The last stack dump: its item lines, the last 64 of them, as (buffer, start, end).
    const ANILLO = 64;
    const anB = new Array(ANILLO);
    const anI = new Int32Array(ANILLO);
    const anF = new Int32Array(ANILLO);
    let enPila = 0; // items of the dump being read
    let pilaViva = false; // the lines since the dump's head are all its items
    const cacheRe = new Map();
    const NL = crlf ? '\\r\\n' : '\\n';

    function item(k) {
      // The item k places below the top of the last dump, as a string, or null.
      if (!pilaViva || k >= enPila || k >= ANILLO) return null;
      const j = (enPila - 1 - k) % ANILLO;
      return latin1(anB[j], anI[j], anF[j]);
    }

    // What a value prints, from its stack item: null when the item says nothing certain.
    function valorDe(s) {
      if (s == null) return { re: null, max: 0, vacio: true }; // an empty stack gives boolean false
      const m = RX_ITEM.exec(s);
      if (!m) return null;
      if (m[1] === 'entero') return { lit: bytesDe(m[2]), max: m[2].length, vacio: false };
      if (m[1] === 'texto') {
        const esc = m[3].slice(2, -1);
        if (esc.indexOf('\\') < 0) return { lit: bytesDe(esc), max: largo(esc), vacio: esc === '' };
        // \n and \xHH stand for a line end and a byte, or for themselves: a backslash is printed
        // as it is. Either reading may be the value.
        let re = cacheRe.get(esc);
        if (!re) {
          let p = '';
          for (let k = 0; k < esc.length; k++) {
            const c = esc[k];
            if (c === '\\' && esc[k + 1] === 'n') {
              p += '(?:' + NL + '|\\\\n)';
              k++;
            } else if (c === '\\' && esc[k + 1] === 'x' && /^[0-9A-F]{2}$/.test(esc.substr(k + 2, 2))) {
              p += '(?:\\x' + esc.substr(k + 2, 2) + '|\\\\x' + esc.substr(k + 2, 2) + ')';
              k += 3;
            } else p += reEsc(c);
          }
          re = new RegExp('^' + p + NL);
          if (cacheRe.size > 256) cacheRe.clear();
          cacheRe.set(esc, re);
        }
        return { re, max: esc.length * (utf8 ? 2 : 1), vacio: false };
      }
      return { lit: VACIO, max: 0, vacio: true };
    }

    // The value due here, at the line start i: bytes taken (value and line end), 0 when it is
    // not here, -1 when more of the file is needed to tell.
    function tomarValor(b, i, fin, eof) {
      const e = espera;
      if (e.antes) return 0;
      if (modo !== 2 && !e.vacio) {
        const n = e.max + 2;
        if (fin - i < n && !eof) return -1;
        let tomados = 0;
        if (e.re) {
          const m = e.re.exec(latin1(b, i, Math.min(fin, i + n)));
          if (m) tomados = largo(m[0]);
        } else {
          const L = e.lit.length;
          let k = 0;
          while (k < L && b[i + k] === e.lit[k]) k++;
          const f = k === L ? finDeLinea(b, i + L) : 0;
          if (f) tomados = L + f;
        }
        if (tomados) {
          espera = null;
          ponerModo(1, 'valor');
          return tomados;
        }
      }
      const f = finDeLinea(b, i);
      if (f) {
        // Only the line end: the value went elsewhere (or is empty).
        espera = null;
        if (!e.vacio && modo === 0) ponerModo(2, 'aparte');
        return f;
      }
      return 0;
    }

    // A value too long for a slice is stepped over by its length as the trace shows it.
    function esperar(v) {
      if (!v) {
        desconocido = { hasta: 'paso' };
        return;
      }
      espera = v;
    }

    // The step line "[n] LLAMAR E IMPRIMIR, PARAMETROS: p": what it will print.
    function alImprimir(b, i, fin) {
      let k = i + 1;
      while (k < fin && b[k] !== 93) k++;
      const IMPRIMIR = L.P.IMPRIMIR;
      if (!L.empieza(b, k + 2, fin, IMPRIMIR)) return;
      const p = Math.max(0, L.numero(b, k + 2 + IMPRIMIR.length, fin));
      const f = item(p);
      if (f == null && pilaViva && p < enPila) return esperar(null); // beyond the kept items
      const m = f && RX_ITEM.exec(f);
      const tipo = m ? m[1] : null;
      if (tipo === 'metodo') llamadaImprime = true;
      else if (tipo === T.metodoInterno) {
        const lm = LISTA_METODO.exec(m[3]);
        const nombre = lm ? lm[1] : '';
        if (nombre === 'anadir' && p > 0) {
          // The list's new content is printed first, then the value added.
          const v = valorDe(item(p - 1));
          if (v) v.antes = true;
          esperar(v);
        } else if (nombre === 'anadir') esperar({ lit: VACIO, max: 0, vacio: true });
        else if (nombre === 'eliminar' || nombre === 'contiene') esperar({ lit: VACIO, max: 0, vacio: true });
        else if (nombre === 'num' || (!lm && m[3] === ': ' + T.metodoDesconocido)) desconocido = { hasta: 'paso', entero: true };
        else desconocido = { hasta: 'paso' };
      } else esperar(valorDe(f));
    }

    // An interpreter open at desde is used here: the page checks that it was open.
    function usar() {
      if (abierto <= -2 && -2 - abierto > maxUso) maxUso = -2 - abierto;
    }

    function paso(o, esSent) {
      if (abierto === -1) abrir(-1, o, true); // steps outside any interpreter: a file cut at its head
      else usar();
      if (enBloque === 0) base = o;
      off[enBloque] = o - base;
      if (esSent) {
        sent[enSent++] = pasos;
        sentencias++;
        if (enSent === BLOQUE) {
          sentListos.push(sent);
          sent = new Uint32Array(BLOQUE);
          enSent = 0;
        }
      }
      pasos++;
      if (++enBloque === BLOQUE) {
        bloquesListos.push([off, base]);
        off = new Uint32Array(BLOQUE);
        enBloque = 0;
      }
    }

    function abrir(metodo, o, supuesto) {
      if (cuenta === padre.length) {
        const p = new Int32Array(padre.length * 2);
        p.set(padre);
        padre = p;
        const q = new Uint8Array(padre.length);
        q.set(imprime);
        imprime = q;
      }
      usar();
      padre[cuenta] = abierto;
      nuevos.push(abierto, metodo, pasos, o, supuesto ? 1 : 0);
      abierto = cuenta++;
    }

    // how: 1 its FIN DEL INTERPRETE line, 2 an error line
    function cerrar(lineaIni, lineaFin, como) {
      if (abierto === -1) return;
      usar();
      cierres.push(abierto, pasos - 1, lineaIni, lineaFin, cuenta - 1, como);
      let imp;
      const d = -2 - abierto;
      if (abierto >= 0) imp = imprime[abierto];
      else if (ext) imp = ext.imprime[D - 1 - d];
      else {
        imp = 0;
        if (d > maxCerrado) maxCerrado = d;
      }
      if (imp) {
        // The caller prints this method's result: the top of the stack its end dumped; after
        // an error, whatever the stack holds, up to the caller's own error line.
        if (como === 1) esperar(valorDe(item(0)));
        else desconocido = { hasta: 'error' };
      }
      abierto = abierto >= 0 ? padre[abierto] : d + 1 < D ? abierto - 1 : -1;
    }

    // Lines that may follow a value whose bytes were not known.
    function sigue(b, i, fin) {
      if (desconocido.hasta === 'error') return L.esError(b, i, fin);
      return L.esPaso(b, i, fin) || L.esError(b, i, fin) || L.esSentencia(b, i, fin) || L.esPila(b, i, fin);
    }

    function anotarImpresion(o, largo) {
      const n = impresiones.length;
      if (n && impresiones[n - 2] + impresiones[n - 1] === o) impresiones[n - 1] += largo;
      else impresiones.push(o, largo);
    }

    // One line [i, fin) of the buffer, at file offset o.
    function linea(b, i, fin, o) {
      const c = b[i];
      if (banner < 0) {
        if (L.esRotulo(b, i, fin)) banner = o;
        return;
      }
      if (desconocido) {
        const d = desconocido;
        if (d.primera !== false) {
          d.primera = false;
          if (!d.entero || /^-?\d*$/.test(latin1(b, i, Math.min(fin, i + 12)))) {
            if (fin > i && !modo) ponerModo(1, 'valor');
            if (d.entero) desconocido = null;
            anotarImpresion(o, fin - i + finDeLinea(b, fin));
            return;
          }
          desconocido = null;
        } else if (!sigue(b, i, fin)) {
          anotarImpresion(o, fin - i + finDeLinea(b, fin));
          return;
        } else desconocido = null;
      }
      if (c === 32) {
        if (espera && espera.antes && L.esLista(b, i, fin)) espera.antes = false;
        if (L.esPila(b, i, fin)) {
          enPila = 0;
          pilaViva = true;
        } else if (pilaViva && L.esItem(b, i, fin)) {
          const j = enPila++ % ANILLO;
          anB[j] = b;
          anI[j] = i;
          anF[j] = fin;
        } else pilaViva = false;
        return; // stack items, assignments, destructions: read when shown
      }
      if (c === 10 || fin === i) {
        pilaViva = false;
        return;
      }
      // Any other line is a line of the trace's frame: a value still due was not there.
      espera = null;
      if (c === 91) {
        if (L.esPaso(b, i, fin)) {
          paso(o, false);
          llamadaImprime = false;
          alImprimir(b, i, fin);
          pilaViva = false;
        } else if (L.esError(b, i, fin)) {
          errores++;
          if (primerError < 0) primerError = o;
          ponerModo(1, 'error');
          cerrar(o, o + (fin - i) + Math.max(1, finDeLinea(b, fin)), 2);
        }
        return;
      }
      if (c === 45) {
        if (L.esSentencia(b, i, fin)) paso(o, true);
        llamadaImprime = false;
        pilaViva = false;
        return;
      }
      if (c === 42) {
        if (L.esNuevo(b, i, fin)) {
          abrir(L.numero(b, i + L.P.NUEVO.length, fin), o, false);
          imprime[abierto] = llamadaImprime ? 1 : 0;
          llamadaImprime = false;
        } else if (L.esFin(b, i, fin)) cerrar(o, o + (fin - i) + Math.max(1, finDeLinea(b, fin)), 1);
      }
      pilaViva = false;
    }

    let ultimoInforme = 0;
    // What was found since the last report: the page keeps it all, the worker nothing.
    function informe(tipo, leidos, extra) {
      if (enBloque) bloquesListos.push([off.subarray(0, enBloque), base]);
      if (enSent) sentListos.push(sent.subarray(0, enSent));
      const msg = {
        tipo,
        leidos,
        desde,
        banner,
        pasos,
        cuenta,
        trozos: bloquesListos,
        sentTrozos: sentListos,
        nuevos: Float64Array.from(nuevos),
        cierres: Float64Array.from(cierres),
        impresiones: Float64Array.from(impresiones),
        primerError,
        errores,
        modo,
        primerCambio,
        abierto,
      };
      Object.assign(msg, extra || {});
      const transferir = [msg.nuevos.buffer, msg.cierres.buffer, msg.impresiones.buffer];
      for (const [a] of bloquesListos) transferir.push(a.buffer);
      for (const a of sentListos) transferir.push(a.buffer);
      postMessage(msg, transferir);
      bloquesListos = [];
      sentListos = [];
      if (enBloque) off = new Uint32Array(BLOQUE);
      if (enSent) sent = new Uint32Array(BLOQUE);
      enBloque = enSent = 0;
      nuevos = [];
      cierres = [];
      // The last printed value may still grow: it is sent again with the next report.
      impresiones = impresiones.length && desconocido ? impresiones.slice(-2) : [];
      ultimoInforme = Date.now();
    }

    const t0 = Date.now();
    let pos = desde; // file offset of buf[0]
    // The buffer the slices are looked at in, behind the unfinished line before them: made
    // once, whatever the file's size.
    const trabajo = new Uint8Array(2 * TROZO);
    const pedir = (a) => leer(file, a, Math.min(file.size, a + TROZO));
    let buf = trabajo.subarray(0, 0);
    let siguiente = desde < file.size ? pedir(desde) : null;
    let leidoHasta = Math.min(file.size, desde + TROZO);
    let primero = true;
    let lineaLarga = false; // inside a line longer than a slice, already classified
    let saltar = 0; // bytes of a printed value still to step over
    let parado = false; // stopped at a frontier
    while (siguiente && !parado) {
      const nuevo = await siguiente;
      siguiente = leidoHasta < file.size ? pedir(leidoHasta) : null;
      if (siguiente) leidoHasta = Math.min(file.size, leidoHasta + TROZO);
      // The unfinished line of the previous slice (at the start of trabajo) goes in front of
      // the new one.
      trabajo.set(nuevo, buf.length);
      buf = trabajo.subarray(0, buf.length + nuevo.length);
      let i = 0;
      const finDeFichero = !siguiente;
      for (;;) {
        if (saltar > 0) {
          const t = Math.min(saltar, buf.length - i);
          i += t;
          saltar -= t;
          if (saltar > 0) break;
        }
        // A frontier reached with nothing pending ends the range; one passed inside a printed
        // value, or with a value due, does not, and the next one is tried.
        while (limite <= pos + i) {
          if (limite === pos + i && !espera && !desconocido && !lineaLarga) {
            parado = true;
            break;
          }
          limite = ++fr < fronteras.length ? fronteras[fr] : Infinity;
        }
        if (parado) break;
        if (espera && !lineaLarga && i < buf.length) {
          if (espera.max + 1 > TROZO / 2) {
            // Too long to hold: stepped over by the length the dump shows.
            saltar = (espera.re ? espera.max : espera.lit.length) + (crlf ? 2 : 1);
            anotarImpresion(pos + i, saltar);
            espera = null;
            if (!modo) ponerModo(1, 'valor');
            continue;
          }
          const r = tomarValor(buf, i, buf.length, finDeFichero);
          if (r < 0) break;
          if (r > 0) {
            anotarImpresion(pos + i, r);
            saltar = r;
            continue;
          }
        }
        const nl = buf.indexOf(10, i);
        if (nl < 0) break;
        if (lineaLarga) {
          lineaLarga = false;
          if (desconocido) anotarImpresion(pos + i, nl - i + 1);
        } else linea(buf, i, crlf && nl > i && buf[nl - 1] === 13 ? nl - 1 : nl, pos + i);
        i = nl + 1;
      }
      if (parado) pos += i;
      else if (finDeFichero) {
        if (i < buf.length && !lineaLarga) linea(buf, i, buf.length, pos + i);
        pos += buf.length;
        buf = trabajo.subarray(0, 0);
      } else if (buf.length - i > TROZO) {
        // A line longer than a slice (a huge printed value): classify it by its head and
        // drop its bytes up to its end.
        if (!lineaLarga) linea(buf, i, buf.length, pos + i);
        else if (desconocido) anotarImpresion(pos + i, buf.length - i);
        lineaLarga = true;
        pos += buf.length;
        buf = trabajo.subarray(0, 0);
      } else {
        pos += i;
        trabajo.copyWithin(0, i, buf.length);
        buf = trabajo.subarray(0, buf.length - i);
      }
      if (!parado && (primero || Date.now() - ultimoInforme > 250)) {
        informe('progreso', pos);
        primero = false;
      }
    }
    // The interpreters still open: those opened here, outermost first, and the innermost of
    // those open at desde that is still open (-1: none).
    const pila = [];
    const pilaImprime = [];
    let resto = abierto;
    while (resto >= 0) {
      pila.unshift(resto);
      pilaImprime.unshift(imprime[resto]);
      resto = padre[resto];
    }
    const fin = { hasta: parado ? pos : file.size, pila, pilaImprime, resto, primerCambio, maxUso, maxCerrado, ms: Date.now() - t0 };
    if (!parado) {
      // How the file ends: a finished run prints the two destruction lines of the sentinels last.
      const cola = await leer(file, Math.max(0, file.size - 64), file.size);
      let s = '';
      for (const c of cola) s += String.fromCharCode(c);
      fin.completo = /\n {6}>> Ente 1 destruido\r?\n {4}>> Texto 1 destruido\r?\n$/.test('\n' + s);
      fin.cortadaLinea = file.size > 0 && cola[cola.length - 1] !== 10;
    }
    informe('fin', fin.hasta, fin);
  }

  // ---- search ---------------------------------------------------------------------------

  let busquedaActual = 0;
  const minus = new Uint8Array(256);
  for (let c = 0; c < 256; c++) minus[c] = c;
  for (let c = 65; c <= 90; c++) minus[c] = c + 32;
  for (let c = 0xc0; c <= 0xde; c++) if (c !== 0xd7) minus[c] = c + 32;

  // The other case of a small letter's byte, or -1.
  function mayus(c) {
    if (c >= 97 && c <= 122) return c - 32;
    if (!utf8 && c >= 0xe0 && c <= 0xfe && c !== 0xf7) return c - 32;
    return -1;
  }

  function hallarEn(b, patron, desde, hasta, atras) {
    const n = patron.length;
    const p0 = patron[0];
    if (!atras && !(utf8 && p0 >= 0x80)) {
      // Candidates by the first byte in either case, found by the native search; the next
      // place of each case is kept, so that a rare one is not searched for again and again.
      const otro = mayus(p0);
      let a = b.indexOf(p0, desde);
      let z = otro >= 0 ? b.indexOf(otro, desde) : -1;
      for (;;) {
        let i;
        if (a < 0 && z < 0) return -1;
        if (z < 0 || (a >= 0 && a < z)) {
          i = a;
          a = b.indexOf(p0, i + 1);
        } else {
          i = z;
          z = b.indexOf(otro, i + 1);
        }
        if (i + n > hasta) return -1;
        let k = 1;
        while (k < n && minus[b[i + k]] === patron[k]) k++;
        if (k === n) return i;
      }
    }
    if (!atras) {
      for (let i = desde; i + n <= hasta; i++) {
        if (minus[b[i]] !== p0) continue;
        let k = 1;
        while (k < n && minus[b[i + k]] === patron[k]) k++;
        if (k === n) return i;
      }
    } else {
      for (let i = hasta - n; i >= desde; i--) {
        if (minus[b[i]] !== p0) continue;
        let k = 1;
        while (k < n && minus[b[i + k]] === patron[k]) k++;
        if (k === n) return i;
      }
    }
    return -1;
  }

  // First hit at or after `desde` (forwards) or starting before `desde` (backwards), from
  // `minimo` on; ASCII and Latin-1 letters match in either case.
  // Hits that start in [desde, hasta) forwards, or in [minimo, desde) backwards: the page
  // splits a search among several workers, one range each.
  async function buscar(file, patron, desde, atras, minimo, id, hasta, parte) {
    // In UTF-8 a Latin-1 capital is C3 and a byte from 80 to 9E; its small letter, 20 more.
    if (utf8) {
      for (let c = 0xc0; c <= 0xde; c++) minus[c] = c;
      for (let c = 0x80; c <= 0x9e; c++) if (c !== 0x97) minus[c] = c + 32;
    }
    patron = patron.map((c) => minus[c]);
    const n = patron.length;
    if (!atras) {
      for (let a = desde; a < hasta; a += TROZO) {
        if (id !== busquedaActual) return;
        const b = await leer(file, a, Math.min(file.size, Math.min(hasta, a + TROZO) + n - 1));
        const i = hallarEn(b, patron, 0, b.length, false);
        if (i >= 0 && a + i < hasta) return postMessage({ tipo: 'hallado', id, parte, offset: a + i });
        postMessage({ tipo: 'buscando', id, parte, hecho: (a + TROZO - desde) / Math.max(1, hasta - desde) });
      }
    } else {
      for (let z = desde; z > minimo; z -= TROZO) {
        if (id !== busquedaActual) return;
        const a = Math.max(minimo, z - TROZO);
        const b = await leer(file, a, Math.min(file.size, z + n - 1));
        const i = hallarEn(b, patron, 0, Math.min(b.length, z - a + n - 1), true);
        if (i >= 0 && a + i < desde) return postMessage({ tipo: 'hallado', id, parte, offset: a + i });
        postMessage({ tipo: 'buscando', id, parte, hecho: (desde - a) / Math.max(1, desde - minimo) });
      }
    }
    postMessage({ tipo: 'hallado', id, parte, offset: -1 });
  }

  // A regular expression over the file's text, in slices that overlap by SOLAPE bytes (a hit
  // longer than that, across two slices, is not found). Hits that start in [desde, hasta)
  // forwards, or the last that starts in [minimo, desde) backwards; with contar, how many
  // start in [desde, hasta). Each hit: its byte offset and its length in bytes.
  const SOLAPE = 1 << 16;
  async function buscarRx(file, fuente, desde, atras, minimo, id, hasta, parte, contar) {
    const rx = new RegExp(fuente, 'gim');
    const lo = atras ? minimo : desde;
    const hi = atras ? desde : hasta;
    let cuenta = 0;
    const pasos = [];
    for (let a = lo; a < hi; a += TROZO) pasos.push(a);
    if (atras && !contar) pasos.reverse();
    for (const a of pasos) {
      if (id !== busquedaActual) return;
      // A little of what comes before, so that ^ and \b see where the slice starts.
      let ctx = Math.min(a, 256);
      const b = await leer(file, a - ctx, Math.min(file.size, Math.min(hi, a + TROZO) + SOLAPE));
      let ini = 0; // never inside a character
      if (utf8) while (ini < ctx && (b[ini] & 0xc0) === 0x80) ini++;
      ctx -= ini;
      const bb = ini ? b.subarray(ini) : b;
      const texto = latin1(bb, 0, bb.length);
      const antes = latin1(bb, 0, ctx).length;
      // Character index to byte offset from a: one to one unless the file is UTF-8.
      const aByte = utf8 ? (i) => largo(texto.slice(antes, i)) : (i) => i - ctx;
      const limite = Math.min(hi, a + TROZO) - a;
      rx.lastIndex = antes;
      let enTrozo = null;
      for (let m; (m = rx.exec(texto)); ) {
        if (m[0] === '') rx.lastIndex++;
        const o = aByte(m.index);
        if (o >= limite) break;
        if (contar) cuenta++;
        else if (!atras) return postMessage({ tipo: 'hallado', id, parte, offset: a + o, largo: Math.max(1, largo(m[0])) });
        else enTrozo = { offset: a + o, largo: Math.max(1, largo(m[0])) };
      }
      if (atras && enTrozo && !contar) return postMessage(Object.assign({ tipo: 'hallado', id, parte }, enTrozo));
      if (!contar) postMessage({ tipo: 'buscando', id, parte, hecho: (atras ? hi - a : a + TROZO - lo) / Math.max(1, hi - lo) });
    }
    if (contar) return postMessage({ tipo: 'contado', id, cuenta });
    postMessage({ tipo: 'hallado', id, parte, offset: -1 });
  }

  // How many times the text starts in [desde, hasta).
  async function contarTexto(file, patron, desde, hasta, id) {
    patron = patron.map((c) => minus[c]);
    const n = patron.length;
    let cuenta = 0;
    for (let a = desde; a < hasta; a += TROZO) {
      if (id !== busquedaActual) return;
      const b = await leer(file, a, Math.min(file.size, Math.min(hasta, a + TROZO) + n - 1));
      const fin = Math.min(hasta, a + TROZO) - a;
      for (let i = hallarEn(b, patron, 0, b.length, false); i >= 0 && i < fin; i = hallarEn(b, patron, i + 1, b.length, false)) cuenta++;
    }
    postMessage({ tipo: 'contado', id, cuenta });
  }

  self.onmessage = (e) => {
    const m = e.data;
    const fallo = (err) => postMessage({ tipo: 'fallo', id: m.id, mensaje: String((err && err.message) || err) });
    leerComo(m);
    if (m.tipo === 'indexar') indexar(m.file, m).catch(fallo);
    else if (m.tipo === 'buscar' && m.rx != null) {
      busquedaActual = m.id;
      buscarRx(m.file, m.rx, m.desde, m.atras, m.minimo || 0, m.id, m.hasta == null ? m.file.size : m.hasta, m.parte || 0, m.contar).catch(fallo);
    } else if (m.tipo === 'contar') {
      busquedaActual = m.id;
      if (utf8) {
        for (let c = 0xc0; c <= 0xde; c++) minus[c] = c;
        for (let c = 0x80; c <= 0x9e; c++) if (c !== 0x97) minus[c] = c + 32;
      }
      contarTexto(m.file, m.patron, m.desde, m.hasta, m.id).catch(fallo);
    } else if (m.tipo === 'buscar') {
      busquedaActual = m.id;
      buscar(m.file, m.patron, m.desde, m.atras, m.minimo || 0, m.id, m.hasta == null ? m.file.size : m.hasta, m.parte || 0).catch(fallo);
    }
  };
}
