// Which step printed each value. The merged stream is standard output with the bytes of
// standard error put in where they were written; walking it line by line beside standard
// output alone tells the two apart, and counting the step lines of standard output on the way
// gives the step each piece of standard error belongs to. Runs in a worker: it reads the three
// streams in slices. The table of fixed texts and the reader of trace lines (lector.js) are
// handed in (codigoDeConsola).
/* global codigoDeTrabajo, TEXTOS_FIJOS */
/* exported trabajoDeConsola, codigoDeConsola */
'use strict';

function trabajoDeConsola(T, lectorDeTraza) {
  const L = lectorDeTraza(T, false, false);
  const TROZO = 1 << 20;
  const MAX_TEXTO = 4 << 20; // characters of printed values kept for the console

  // A stream read forward in slices, with room to look ahead.
  class Flujo {
    constructor(blob) {
      this.blob = blob;
      this.buf = new Uint8Array(0);
      this.ini = 0; // where buf starts in the blob
      this.p = 0; // the reading position in buf
    }
    fin() {
      return this.ini + this.p >= this.blob.size;
    }
    hay() {
      return this.buf.length - this.p;
    }
    // Makes n bytes from the position readable (fewer at the end of the blob).
    async tener(n) {
      if (this.hay() >= n) return;
      const resto = this.buf.subarray(this.p);
      const desde = this.ini + this.buf.length;
      const trozo = new Uint8Array(await this.blob.slice(desde, desde + Math.max(n - resto.length, TROZO)).arrayBuffer());
      const nuevo = new Uint8Array(resto.length + trozo.length);
      nuevo.set(resto);
      nuevo.set(trozo, resto.length);
      this.ini += this.p;
      this.buf = nuevo;
      this.p = 0;
    }
    // The length of the line at the position, its line end included.
    async linea() {
      let desde = this.p;
      for (;;) {
        const i = this.buf.indexOf(10, desde);
        if (i >= 0) return i - this.p + 1;
        const antes = this.hay();
        await this.tener(antes + TROZO);
        if (this.hay() === antes) return antes;
        desde = this.p + antes;
      }
    }
  }

  // Do the n bytes of b at its position equal those of a at its position plus desp? The
  // synchronous form answers null when a has not read that far yet.
  function igualesYa(a, desp, b, n) {
    if (a.hay() < desp + n) return null;
    const x = a.buf;
    const y = b.buf;
    const i0 = a.p + desp;
    const j0 = b.p;
    for (let i = 0; i < n; i++) if (x[i0 + i] !== y[j0 + i]) return false;
    return true;
  }

  async function iguales(a, desp, b, n) {
    if (a.hay() < desp + n) await a.tener(desp + n);
    return igualesYa(a, desp, b, n) === true;
  }

  async function prefijoComun(a, b) {
    let n = 0;
    for (;;) {
      if (a.hay() <= n) await a.tener(n + TROZO);
      if (b.hay() <= n) await b.tener(n + TROZO);
      if (a.hay() <= n || b.hay() <= n || a.buf[a.p + n] !== b.buf[b.p + n]) return n;
      n++;
    }
  }

  // The line of n bytes at p, its line end included: a step (an instruction or a statement
  // marker), or the banner before the run.
  const finSin = (buf, p, n) => (n > 0 && buf[p + n - 1] === 10 ? p + n - 1 : p + n);
  const esPaso = (buf, p, n) => L.esPaso(buf, p, finSin(buf, p, n)) || L.esSentencia(buf, p, finSin(buf, p, n));
  const esRotulo = (buf, p, n) => L.esRotulo(buf, p, finSin(buf, p, n));

  async function repartir(combinada, salida, errores) {
    const C = new Flujo(combinada);
    const S = new Flujo(salida);
    const E = new Flujo(errores);
    const piezas = []; // { paso, bytes }
    let guardado = 0;
    let paso = -1;
    let enEjecucion = false;
    const guardar = (n) => {
      const cuanto = Math.min(n, MAX_TEXTO - guardado);
      if (cuanto > 0) {
        const ult = piezas[piezas.length - 1];
        const bytes = E.buf.slice(E.p, E.p + cuanto);
        if (ult && ult.paso === paso) ult.bytes.push(bytes);
        else piezas.push({ paso, bytes: [bytes] });
        guardado += cuanto;
      }
      E.p += n;
    };
    while (!S.fin() && !C.fin()) {
      // Awaiting only when a slice must be read keeps the walk over the common case fast.
      const fin = S.buf.indexOf(10, S.p);
      const n = fin >= 0 ? fin - S.p + 1 : await S.linea();
      let igual = igualesYa(C, 0, S, n);
      if (igual === null) igual = await iguales(C, 0, S, n);
      if (igual) {
        if (enEjecucion) {
          if (esPaso(S.buf, S.p, n)) paso++;
        } else if (esRotulo(S.buf, S.p, n)) enEjecucion = true;
        C.p += n;
        S.p += n;
        continue;
      }
      // Standard error was written here: the longest piece of it after which standard output
      // goes on.
      const comun = await prefijoComun(C, E);
      if (comun === 0) break; // the streams do not fit together; keep what is known
      let l = comun;
      while (l > 0 && !(await iguales(C, l, S, n))) l--;
      if (l === 0) l = comun;
      await E.tener(l);
      guardar(l);
      C.p += l;
      if (guardado >= MAX_TEXTO) break;
    }
    // Whatever standard error holds after standard output ended.
    while (guardado < MAX_TEXTO && !E.fin()) {
      await E.tener(TROZO);
      guardar(Math.min(E.hay(), TROZO));
    }
    const cortado = guardado >= MAX_TEXTO && E.ini + E.p < errores.size;
    return { piezas, cortado, pasos: paso + 1 };
  }

  self.onmessage = async (e) => {
    const { combinada, salida, errores } = e.data;
    try {
      self.postMessage({ tipo: 'hecho', ...(await repartir(combinada, salida, errores)) });
    } catch (err) {
      self.postMessage({ tipo: 'fallo', mensaje: String((err && err.message) || err) });
    }
  };
}

// The source of the console's worker.
function codigoDeConsola() {
  return codigoDeTrabajo(trabajoDeConsola, TEXTOS_FIJOS);
}
