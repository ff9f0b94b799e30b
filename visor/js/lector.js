// The one reader of the trace's lines: what kind each line is, told from its bytes. The
// indexing worker (indexador.js), the console's worker (consola.js) and the page's panels
// (clasificar in traza.js) all ask it, so that a step line, a statement line or a stack item
// is the same thing to the three. A worker cannot load a script file from a file:// page, so
// each worker receives this function's source beside its own (see codigoDeTrabajo).
// T is the table of fixed texts (textos.js). The file's bytes are ISO-8859-1, or UTF-8 after
// a conversion (utf8); line ends are LF, or CR LF after a conversion (crlf). The page reads
// decoded strings, whose character codes are the ISO-8859-1 bytes: it asks a reader made with
// utf8 false, over the codes.
/* exported lectorDeTraza, codigoDeTrabajo */
function lectorDeTraza(T, utf8, crlf) {
  'use strict';
  const bytesDe = (t) => (utf8 ? new TextEncoder().encode(t) : Uint8Array.from(t, (c) => c.charCodeAt(0) & 0xff));
  const NUEVO = bytesDe(T.nuevo);
  const FIN = bytesDe(T.finInterprete);
  const ERROR = bytesDe(T.error);
  const BANDERA = bytesDe(T.banner);
  const PILA = bytesDe(T.pila);
  const SENTENCIA = bytesDe(T.sentencia);
  const IMPRIMIR = bytesDe(T.llamarImprimir);
  const LISTA = bytesDe(T.lista);
  const LOCAL = bytesDe(T.asignaLocal);
  const PARAM = bytesDe(T.asignaParam);
  const CONTIENE = bytesDe(T.contiene);
  const CONTIENEN = bytesDe(T.contienen);
  const TEXTO_DESTRUIDO = bytesDe(T.textoDestruido);
  const ENTE_DESTRUIDO = bytesDe(T.enteDestruido);
  const DESTRUIDO = bytesDe(T.destruido);
  // The statement marker is this many dashes and a blank.
  const GUIONES = 20;
  const ITEM = T.itemPila.length; // the blanks before a stack item's value

  // Does [i, fin) of b start with patron?
  function empieza(b, i, fin, patron) {
    if (fin - i < patron.length) return false;
    for (let k = 0; k < patron.length; k++) if (b[i + k] !== patron[k]) return false;
    return true;
  }
  const igual = (b, i, fin, patron) => fin - i === patron.length && empieza(b, i, fin, patron);
  // Length of the line end at k, 0 when there is none.
  const finDeLinea = (b, k) => (b[k] === 10 ? 1 : crlf && b[k] === 13 && b[k + 1] === 10 ? 2 : 0);
  // Where the digits (with an optional minus) from i end, or -1 when there are none.
  function finDeNumero(b, i, fin) {
    if (b[i] === 45) i++;
    const d = i;
    while (i < fin && b[i] >= 48 && b[i] <= 57) i++;
    return i > d ? i : -1;
  }
  // The number at i (at most ten digits), or -1.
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

  // An instruction run: "[position] instruction".
  function esPaso(b, i, fin) {
    if (b[i] !== 91) return false;
    const k = finDeNumero(b, i + 1, fin);
    return k > 0 && b[k] === 93 && b[k + 1] === 32 && k + 1 < fin;
  }
  // A statement marker: twenty dashes, a blank, the statement's text.
  function esSentencia(b, i, fin) {
    if (fin - i <= GUIONES) return false;
    for (let k = 0; k < GUIONES; k++) if (b[i + k] !== 45) return false;
    return b[i + GUIONES] === 32;
  }
  // What a pattern's \s takes for blank among the bytes.
  const blanco = (c) => c === 32 || (c >= 9 && c <= 13) || c === 0xa0;
  // A stack item: twelve blanks and the value.
  function esItem(b, i, fin) {
    if (fin - i <= ITEM) return false;
    for (let k = 0; k < ITEM; k++) if (b[i + k] !== 32) return false;
    return !blanco(b[i + ITEM]);
  }
  const esPila = (b, i, fin) => igual(b, i, fin, PILA);
  const esNuevo = (b, i, fin) => empieza(b, i, fin, NUEVO) && finDeNumero(b, i + NUEVO.length, fin) === fin;
  const esFin = (b, i, fin) => igual(b, i, fin, FIN);
  const esError = (b, i, fin) => empieza(b, i, fin, ERROR);
  const esRotulo = (b, i, fin) => igual(b, i, fin, BANDERA);
  // "      Local N contiene value" or "      Param N contiene value".
  function esAsigna(b, i, fin) {
    const p = empieza(b, i, fin, LOCAL) ? LOCAL : empieza(b, i, fin, PARAM) ? PARAM : null;
    const k = p ? finDeNumero(b, i + p.length, fin) : -1;
    return k > 0 && empieza(b, k, fin, CONTIENE);
  }
  // "      Lista N contiene:" and its elements below.
  function esLista(b, i, fin) {
    if (!empieza(b, i, fin, LISTA)) return false;
    const k = finDeNumero(b, i + LISTA.length, fin);
    return k > 0 && igual(b, k, fin, CONTIENEN);
  }
  function esDestruido(b, i, fin) {
    const p = empieza(b, i, fin, TEXTO_DESTRUIDO) ? TEXTO_DESTRUIDO : empieza(b, i, fin, ENTE_DESTRUIDO) ? ENTE_DESTRUIDO : null;
    const k = p ? finDeNumero(b, i + p.length, fin) : -1;
    return k > 0 && igual(b, k, fin, DESTRUIDO);
  }
  // A line that goes on the one above: a list's element, a long value's rest.
  function esContinua(b, i, fin) {
    if (fin - i > 6 && b[i] === 32 && b[i + 1] === 32 && b[i + 2] === 32 && b[i + 3] === 32 && b[i + 4] === 32 && b[i + 5] === 32)
      return !blanco(b[i + 6]) || (fin - i >= 9 && b[i + 6] === 32 && b[i + 7] === 32 && b[i + 8] === 32);
    return false;
  }

  // The kind of the line [i, fin), its line end left out.
  function tipo(b, i, fin) {
    const c = b[i];
    if (c === 32) {
      if (esPila(b, i, fin)) return 'pila';
      if (esItem(b, i, fin)) return 'item';
      if (esAsigna(b, i, fin)) return 'asigna';
      if (esLista(b, i, fin)) return 'lista';
      if (esDestruido(b, i, fin)) return 'destruido';
      if (esContinua(b, i, fin)) return 'continua';
      return 'salida';
    }
    if (c === 91) return esPaso(b, i, fin) ? 'paso' : esError(b, i, fin) ? 'error' : 'salida';
    if (c === 45) return esSentencia(b, i, fin) ? 'sentencia' : 'salida';
    if (c === 42) return esNuevo(b, i, fin) ? 'nuevo' : esFin(b, i, fin) ? 'fin' : 'salida';
    return 'salida';
  }

  return {
    P: { NUEVO, FIN, ERROR, BANDERA, PILA, SENTENCIA, IMPRIMIR, LISTA },
    bytesDe,
    empieza,
    finDeLinea,
    numero,
    esPaso,
    esSentencia,
    esItem,
    esPila,
    esNuevo,
    esFin,
    esError,
    esRotulo,
    esAsigna,
    esLista,
    esDestruido,
    tipo,
  };
}

// The source of a worker that runs trabajo(T, lectorDeTraza, ...resto): the reader's source
// goes with it, since a worker from a Blob URL shares nothing with the page.
function codigoDeTrabajo(trabajo, T, ...resto) {
  const args = [JSON.stringify(T), lectorDeTraza.toString()].concat(resto.map((x) => JSON.stringify(x)));
  return '(' + trabajo.toString() + ')(' + args.join(', ') + ')';
}
