// The worker's code. The page turns this function's source into a Blob URL and starts a
// worker from it, since worker script files and module workers are refused on file:// pages.
// It never holds the trace as a string: it reads the File in slices and keeps only offsets.
/* exported trabajoDelVisor */
function trabajoDelVisor() {
  'use strict';
  const TROZO = 16 << 20; // bytes read per slice
  const BLOQUE = 1 << 16; // steps per block handed to the page
  const SENT = 0x80000000; // top bit of a step's interpreter number: the step is a statement line

  const bytesDe = (t) => Uint8Array.from(t, (c) => c.charCodeAt(0) & 0xff);
  const NUEVO = bytesDe('************ NUEVO INTERPRETE, m\xe9todo ');
  const FIN = bytesDe('************ FIN DEL INTERPRETE');
  const ERROR = bytesDe('[Int\xe9rprete] ERROR: ');
  const BANDERA = bytesDe('           ******* INTERPRETE *******');
  const GUIONES = 20;

  function empieza(b, i, fin, patron) {
    if (fin - i < patron.length) return false;
    for (let k = 0; k < patron.length; k++) if (b[i + k] !== patron[k]) return false;
    return true;
  }

  async function leer(file, a, b) {
    return new Uint8Array(await file.slice(a, b).arrayBuffer());
  }

  // ---- indexing -------------------------------------------------------------------------

  async function indexar(file, sinListado) {
    const grande = file.size >= 0x100000000;
    const NuevoOff = grande ? Float64Array : Uint32Array;
    let off = new NuevoOff(BLOQUE);
    let intr = new Uint32Array(BLOQUE);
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
    let abierto = -1;
    let nuevos = []; // packed records of nodes opened since the last report
    let cierres = [];

    // A file that lost its head (a tail of a trace) has no banner: its run starts at once.
    let banner = sinListado ? 0 : -1;
    let primerError = -1;
    let errores = 0;
    // Lines of printed values. With standard output alone a printed value leaves only its line
    // end, so text here means both streams were merged.
    let impresas = 0;

    function paso(o, esSent) {
      if (abierto < 0) abrir(-1, o, true); // steps outside any interpreter: a file cut at its head
      off[enBloque] = o;
      intr[enBloque] = abierto | (esSent ? SENT : 0);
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
        bloquesListos.push([off, intr]);
        off = new NuevoOff(BLOQUE);
        intr = new Uint32Array(BLOQUE);
        enBloque = 0;
      }
    }

    function abrir(metodo, o, supuesto) {
      if (cuenta === padre.length) {
        const p = new Int32Array(padre.length * 2);
        p.set(padre);
        padre = p;
      }
      padre[cuenta] = abierto;
      nuevos.push(abierto, metodo, pasos, o, supuesto ? 1 : 0);
      abierto = cuenta++;
    }

    // how: 1 its FIN DEL INTERPRETE line, 2 an error line
    function cerrar(lineaIni, lineaFin, como) {
      if (abierto < 0) return;
      cierres.push(abierto, pasos - 1, lineaIni, lineaFin, cuenta - 1, como);
      abierto = padre[abierto];
    }

    function numero(b, i, fin) {
      let n = 0,
        signo = 1,
        vistos = 0;
      if (b[i] === 45) {
        signo = -1;
        i++;
      }
      while (i < fin && b[i] >= 48 && b[i] <= 57 && vistos < 10) {
        n = n * 10 + (b[i] - 48);
        i++;
        vistos++;
      }
      return vistos ? signo * n : -1;
    }

    // One line [i, fin) of the buffer, at file offset o.
    function linea(b, i, fin, o) {
      const c = b[i];
      if (banner < 0) {
        if (c === 32 && empieza(b, i, fin, BANDERA)) banner = o;
        return;
      }
      if (c === 32 || c === 10) return; // stack items, assignments, destructions: read when shown
      if (c === 91) {
        const d = b[i + 1];
        if (d >= 48 && d <= 57) paso(o, false);
        else if (empieza(b, i, fin, ERROR)) {
          errores++;
          if (primerError < 0) primerError = o;
          cerrar(o, o + (fin - i) + 1, 2);
        } else impresas++;
        return;
      }
      if (c === 45) {
        if (fin - i > GUIONES && b[i + GUIONES - 1] === 45 && b[i + GUIONES] === 32) paso(o, true);
        else impresas++;
        return;
      }
      if (c === 42) {
        if (empieza(b, i, fin, NUEVO)) abrir(numero(b, i + NUEVO.length, fin), o, false);
        else if (empieza(b, i, fin, FIN)) cerrar(o, o + (fin - i) + 1, 1);
        else impresas++;
        return;
      }
      if (fin > i) impresas++;
    }

    let ultimoInforme = 0;
    function informe(tipo, leidos, extra) {
      const msg = {
        tipo,
        leidos,
        total: file.size,
        banner,
        pasos,
        sentencias,
        bloques: bloquesListos,
        parcial: [off.slice(0, enBloque), intr.slice(0, enBloque)],
        sentBloques: sentListos,
        sentParcial: sent.slice(0, enSent),
        nuevos: Float64Array.from(nuevos),
        cierres: Float64Array.from(cierres),
        primerError,
        errores,
        junto: errores > 0 || impresas > 0,
        abierto,
        grande,
      };
      Object.assign(msg, extra || {});
      const transferir = [msg.parcial[0].buffer, msg.parcial[1].buffer, msg.sentParcial.buffer];
      transferir.push(msg.nuevos.buffer, msg.cierres.buffer);
      for (const [a, b] of bloquesListos) transferir.push(a.buffer, b.buffer);
      for (const a of sentListos) transferir.push(a.buffer);
      postMessage(msg, transferir);
      bloquesListos = [];
      sentListos = [];
      nuevos = [];
      cierres = [];
      ultimoInforme = Date.now();
    }

    const t0 = Date.now();
    let pos = 0; // file offset of buf[0]
    let buf = new Uint8Array(0);
    let siguiente = file.size > 0 ? leer(file, 0, Math.min(file.size, TROZO)) : null;
    let leidoHasta = Math.min(file.size, TROZO);
    let primero = true;
    let lineaLarga = false; // inside a line longer than a slice, already classified
    while (siguiente) {
      const nuevo = await siguiente;
      siguiente = leidoHasta < file.size ? leer(file, leidoHasta, Math.min(file.size, leidoHasta + TROZO)) : null;
      if (siguiente) leidoHasta = Math.min(file.size, leidoHasta + TROZO);
      // The unfinished line of the previous slice goes in front of the new one.
      if (buf.length) {
        const junto = new Uint8Array(buf.length + nuevo.length);
        junto.set(buf);
        junto.set(nuevo, buf.length);
        buf = junto;
      } else buf = nuevo;
      let i = 0;
      const finDeFichero = !siguiente;
      for (;;) {
        const nl = buf.indexOf(10, i);
        if (nl < 0) break;
        if (lineaLarga) lineaLarga = false;
        else linea(buf, i, nl, pos + i);
        i = nl + 1;
      }
      if (finDeFichero) {
        if (i < buf.length && !lineaLarga) linea(buf, i, buf.length, pos + i);
        pos += buf.length;
        buf = new Uint8Array(0);
      } else if (buf.length - i > TROZO) {
        // A line longer than a slice (a huge printed value): classify it by its head and
        // drop its bytes up to its end.
        if (!lineaLarga) linea(buf, i, buf.length, pos + i);
        lineaLarga = true;
        pos += buf.length;
        buf = new Uint8Array(0);
      } else {
        pos += i;
        buf = buf.slice(i);
      }
      if (primero || Date.now() - ultimoInforme > 250) {
        informe('progreso', pos);
        primero = false;
      }
    }
    // How the file ends: a finished run prints the two destruction lines of the sentinels last.
    const cola = await leer(file, Math.max(0, file.size - 64), file.size);
    let s = '';
    for (const c of cola) s += String.fromCharCode(c);
    const completo = /\n {6}>> Ente 1 destruido\n {4}>> Texto 1 destruido\n$/.test('\n' + s);
    const cortadaLinea = file.size > 0 && cola[cola.length - 1] !== 10;
    informe('fin', file.size, { completo, cortadaLinea, ms: Date.now() - t0 });
  }

  // ---- search ---------------------------------------------------------------------------

  let busquedaActual = 0;
  const minus = new Uint8Array(256);
  for (let c = 0; c < 256; c++) minus[c] = c;
  for (let c = 65; c <= 90; c++) minus[c] = c + 32;
  for (let c = 0xc0; c <= 0xde; c++) if (c !== 0xd7) minus[c] = c + 32;

  function hallarEn(b, patron, desde, hasta, atras) {
    const n = patron.length;
    const p0 = patron[0];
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
  async function buscar(file, patron, desde, atras, minimo, id) {
    patron = patron.map((c) => minus[c]);
    const n = patron.length;
    if (!atras) {
      for (let a = desde; a < file.size; a += TROZO) {
        if (id !== busquedaActual) return;
        const b = await leer(file, a, Math.min(file.size, a + TROZO + n - 1));
        const i = hallarEn(b, patron, 0, b.length, false);
        if (i >= 0) return postMessage({ tipo: 'hallado', id, offset: a + i });
        postMessage({ tipo: 'buscando', id, hecho: (a - desde) / Math.max(1, file.size - desde) });
      }
    } else {
      for (let z = desde; z > minimo; z -= TROZO) {
        if (id !== busquedaActual) return;
        const a = Math.max(minimo, z - TROZO);
        const b = await leer(file, a, Math.min(file.size, z + n - 1));
        const i = hallarEn(b, patron, 0, Math.min(b.length, z - a + n - 1), true);
        if (i >= 0 && a + i < desde) return postMessage({ tipo: 'hallado', id, offset: a + i });
        postMessage({ tipo: 'buscando', id, hecho: (desde - z) / Math.max(1, desde - minimo) });
      }
    }
    postMessage({ tipo: 'hallado', id, offset: -1 });
  }

  self.onmessage = (e) => {
    const m = e.data;
    const fallo = (err) => postMessage({ tipo: 'fallo', id: m.id, mensaje: String((err && err.message) || err) });
    if (m.tipo === 'indexar') indexar(m.file, m.sinListado).catch(fallo);
    else if (m.tipo === 'buscar') {
      busquedaActual = m.id;
      buscar(m.file, m.patron, m.desde, m.atras, m.minimo || 0, m.id).catch(fallo);
    }
  };
}
