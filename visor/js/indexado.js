// Indexing a trace with several workers at once, each over its own range of the file.
//
// A range starts at a statement line (a line that starts with twenty dashes and a blank) and
// is read as if nothing were pending there: no printed value due or under way, a printing
// mode not yet known, some interpreters open whose results are not printed. The worker of the
// range before reads on until it reaches that line with nothing pending; when it cannot (the
// line was inside a printed value, or a value was due), it reads the next range as well,
// and the next worker's work is dropped. When the range before is done, the page knows what
// really held where the range starts and checks what the range took for granted; a range
// that fails the check is read again from its start, knowing it. The steps, interpreters and
// printed values are the single worker's, renumbered: steps and interpreters in a range count
// from 0, and the interpreters open at its start are named -2 (innermost), -3, ...
/* global LECTOR */
/* exported Indexado */
'use strict';

class Indexado {
  // o: { sinListado, lectura: { utf8, crlf }, partes, nuevoTrabajador(), alRecibir(m), alFallar(texto) }
  constructor(file, o) {
    this.file = file;
    this.o = o;
    this.partes = [];
    this.actual = 0;
    this.cadena = Promise.resolve();
    this.acabado = false;
    this.reparto = { partes: 1, releidas: 0, seguidas: 0 };
  }

  // Workers for a file of this size: one below 64 MB, where one is fast enough.
  static cuantas(tam) {
    if (tam < 64 << 20) return 1;
    return Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
  }

  async empezar() {
    const K = this.o.partes || Indexado.cuantas(this.file.size);
    this.t0 = performance.now();
    const fronteras = K > 1 ? await this.buscarFronteras(K) : [];
    if (this.acabado) return;
    const base = { P: 0, N: 0, pila: [], imprime: [], modo: 0, banner: this.o.sinListado ? 0 : -1, errores: 0, primerError: -1 };
    for (const desde of [0].concat(fronteras)) this.partes.push({ desde, cola: [] });
    this.partes[0].base = base;
    this.reparto.partes = this.partes.length;
    this.partes.forEach((p, k) => this.lanzar(k, k === 0 ? base : null));
  }

  // Where each range starts: the first statement line at or after each K-th of the file.
  async buscarFronteras(K) {
    const LEER = 1 << 20;
    const tam = this.file.size;
    const leidas = [];
    for (let k = 1; k < K; k++) {
      const b = Math.floor((tam * k) / K) - 1;
      leidas.push(
        this.file
          .slice(b, Math.min(tam, b + LEER))
          .arrayBuffer()
          .then((x) => {
            const buf = new Uint8Array(x);
            for (let i = buf.indexOf(10); i >= 0 && i + 22 <= buf.length; i = buf.indexOf(10, i + 1)) {
              if (LECTOR.esSentencia(buf, i + 1, buf.length)) return b + i + 1;
            }
            return -1;
          }),
      );
    }
    const r = [];
    for (const f of await Promise.all(leidas)) if (f > (r.length ? r[r.length - 1] : 0) && f < tam) r.push(f);
    return r;
  }

  // Starts the worker of range k; base: what holds at its start, when known.
  lanzar(k, base) {
    const p = this.partes[k];
    const w = this.o.nuevoTrabajador();
    p.w = w;
    p.leidos = p.desde;
    p.exacta = !!base;
    p.confirmada = !!base;
    w.onmessage = (e) => {
      this.cadena = this.cadena.then(() => this.tratar(p, k, e.data));
    };
    w.onerror = (e) => {
      e.preventDefault();
      if (!p.descartada) this.o.alFallar(e.message || 'error del lector');
    };
    const fronteras = this.partes.slice(k + 1).map((q) => q.desde);
    const externo = base ? { banner: base.banner, modo: base.modo, imprime: base.imprime } : null;
    const L = this.o.lectura;
    w.postMessage({ tipo: 'indexar', file: this.file, desde: p.desde, fronteras, externo, utf8: L.utf8, crlf: L.crlf });
  }

  terminar() {
    this.acabado = true;
    for (const p of this.partes) {
      p.descartada = true;
      if (p.w) p.w.terminate();
      p.w = null;
    }
  }

  async tratar(p, k, m) {
    if (p.descartada || this.acabado) return;
    if (m.tipo === 'fallo') return this.o.alFallar(m.mensaje);
    p.leidos = m.leidos;
    if (k !== this.actual || !p.confirmada) {
      p.cola.push(m);
      if (k === this.actual && m.tipo === 'fin') await this.comprobar(k);
      return;
    }
    this.aplicar(p, m);
    if (m.tipo === 'fin') await this.avanzar(k, m);
  }

  // Range k is next and its worker is done: its reading is taken if what it took for granted
  // held, else it is read again.
  async comprobar(k) {
    const p = this.partes[k];
    const f = p.cola[p.cola.length - 1];
    if (!f || f.tipo !== 'fin') return;
    if (!Indexado.valida(p.base, f)) {
      p.cola = [];
      p.w.terminate();
      this.reparto.releidas++;
      this.lanzar(k, p.base);
      return;
    }
    p.confirmada = true;
    const cola = p.cola;
    p.cola = [];
    for (const m of cola) {
      if (this.acabado) return;
      this.aplicar(p, m);
      // The page answers keys between the reports it takes in.
      await new Promise((r) => setTimeout(r, 0));
    }
    await this.avanzar(k, f);
  }

  static valida(b, f) {
    const D = b.pila.length;
    if (b.banner < 0 || f.maxUso >= D) return false;
    for (let d = 0; d <= f.maxCerrado; d++) if (b.imprime[D - 1 - d]) return false;
    // A mode not yet known reads like merged output until a value is missing from its place.
    if (b.modo === 1 && f.primerCambio === 'aparte') return false;
    if (b.modo === 2 && f.primerCambio === 'valor') return false;
    return true;
  }

  modoDe(p, m) {
    return p.exacta || m.primerCambio ? m.modo : p.base.modo;
  }

  // A report of range p's worker, in the page's numbering.
  aplicar(p, m) {
    const b = p.base;
    const D = b.pila.length;
    // -2 - D and beyond: every interpreter open at the start has closed.
    const mapa = (x) => (x >= 0 ? x + b.N : x === -1 || -2 - x >= D ? -1 : b.pila[D - 1 - (-2 - x)]);
    const nuevos = m.nuevos;
    for (let k = 0; k < nuevos.length; k += 5) {
      nuevos[k] = mapa(nuevos[k]);
      nuevos[k + 2] += b.P;
    }
    const cierres = m.cierres;
    for (let k = 0; k < cierres.length; k += 6) {
      cierres[k] = mapa(cierres[k]);
      cierres[k + 1] += b.P;
      cierres[k + 4] += b.N;
    }
    const ultimo = m.tipo === 'fin' && m.hasta >= this.file.size;
    let hecho = 0;
    for (const q of this.partes) if (!q.descartada) hecho += Math.max(0, q.leidos - q.desde);
    this.o.alRecibir({
      tipo: ultimo ? 'fin' : 'progreso',
      trozos: m.trozos,
      sentTrozos: m.sentTrozos,
      primerPaso: b.P,
      nuevos,
      cierres,
      impresiones: m.impresiones,
      banner: p.exacta ? m.banner : b.banner,
      leidos: m.leidos,
      hecho: ultimo ? this.file.size : Math.min(this.file.size, hecho),
      total: this.file.size,
      primerError: b.primerError >= 0 ? b.primerError : m.primerError,
      errores: b.errores + m.errores,
      junto: this.modoDe(p, m) === 1,
      abierto: mapa(m.abierto),
      completo: m.completo,
      cortadaLinea: m.cortadaLinea,
      ms: Math.round(performance.now() - this.t0),
      reparto: this.reparto,
    });
  }

  // Range k is all in: what holds where it stopped is the base of the range that starts there.
  async avanzar(k, f) {
    const p = this.partes[k];
    const b = p.base;
    if (p.w) p.w.terminate();
    p.w = null;
    if (f.hasta >= this.file.size) {
      this.terminar();
      return;
    }
    const quedan = f.resto === -1 ? 0 : b.pila.length - (-2 - f.resto);
    const e = {
      P: b.P + f.pasos,
      N: b.N + f.cuenta,
      pila: b.pila.slice(0, quedan).concat(f.pila.map((x) => x + b.N)),
      imprime: b.imprime.slice(0, quedan).concat(Array.from(f.pilaImprime)),
      modo: this.modoDe(p, f),
      banner: p.exacta ? f.banner : b.banner,
      errores: b.errores + f.errores,
      primerError: b.primerError >= 0 ? b.primerError : f.primerError,
    };
    let j = k + 1;
    while (this.partes[j].desde !== f.hasta) {
      // Read by range k already.
      const q = this.partes[j++];
      this.reparto.seguidas++;
      q.descartada = true;
      if (q.w) q.w.terminate();
      q.w = null;
    }
    this.partes[j].base = e;
    this.actual = j;
    await this.comprobar(j);
  }
}
