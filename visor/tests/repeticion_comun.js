// What the replay tests under node share: a program's folder read into memory as the page
// hands it to the engine, and one replay in a fresh engine (a runtime runs one program).
'use strict';
const fs = require('node:fs');
const path = require('node:path');

// The program's folder in memory, as the page hands it to the engine.
function carpeta(dir, base = '', ficheros = {}) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    if (/^expected\./.test(e.name) || e.name === 'solo_descartado') continue;
    const ruta = path.join(dir, e.name);
    if (e.isDirectory()) carpeta(ruta, base + e.name + '/', ficheros);
    else if (e.isFile()) ficheros[Buffer.from(base + e.name).toString('latin1')] = new Uint8Array(fs.readFileSync(ruta));
  }
  return ficheros;
}

// The engine's state after `hasta` instructions (null when the run ended before) and where
// each statement stands. fabrica is what motor/ente.js exports.
async function repetir(fabrica, ficheros, hasta) {
  const ente = await fabrica()({});
  let estado = null;
  let sentencias = null;
  ente.ejecutar(ficheros, {
    descartar: true,
    escribir: () => {},
    hastaPaso: hasta,
    alSentencias: (j) => (sentencias = JSON.parse(j)),
    alEstado: (j) => (estado = JSON.parse(j)),
  });
  return { estado, sentencias };
}

// The programs of the folders grupos shared among PARTES processes of this same script (the
// one started with PARTE set does its share): probar(folder) answers a list of counts, which
// are summed over all and given to resumen.
const PARTES = 4;
function repartir(grupos, probar, resumen) {
  const programas = grupos.flatMap((g) => fs.readdirSync(g).sort().map((d) => path.join(g, d)));
  const parte = process.env.PARTE;
  if (parte == null) {
    const { spawn } = require('node:child_process');
    let fallos = 0;
    let quedan = PARTES;
    const suma = [];
    let hechos = 0;
    for (let i = 0; i < PARTES; i++) {
      const h = spawn(process.execPath, process.execArgv.concat(process.argv.slice(1)), { env: { ...process.env, PARTE: String(i) }, stdio: ['ignore', 'pipe', 'inherit'] });
      let salida = '';
      h.stdout.on('data', (d) => (salida += d));
      h.on('exit', (st) => {
        if (st !== 0) fallos++;
        else {
          const r = JSON.parse(salida);
          hechos += r.hechos;
          r.suma.forEach((x, k) => (suma[k] = (suma[k] || 0) + x));
        }
        if (--quedan === 0) {
          if (!fallos) console.log(resumen(suma[0] || 0, hechos, ...suma.slice(1)));
          process.exit(fallos ? 1 : 0);
        }
      });
    }
    return;
  }
  (async () => {
    const suma = [];
    let hechos = 0;
    for (let k = +parte; k < programas.length; k += PARTES) {
      const r = await probar(programas[k]);
      if (r[0]) hechos++;
      r.forEach((x, i) => (suma[i] = (suma[i] || 0) + x));
    }
    console.log(JSON.stringify({ suma, hechos }));
  })().catch((e) => {
    console.error(e.stack || e.message);
    process.exit(1);
  });
}

module.exports = { carpeta, repetir, repartir };
