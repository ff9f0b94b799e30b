#!/usr/bin/env node
// Runs the web build of the program under node as the native program runs: reads test.fc
// and the other files of the current folder, writes standard output and standard error,
// exits with the program's status. With standard output on the null device it is the run
// for the results alone, as natively. Usage: node ente_node.js [ENGINE]  (default: the
// engine that web/construir.sh puts in visor/motor/ente.js)
'use strict';
const fs = require('fs');
const path = require('path');

const motor = process.argv[2] || path.join(__dirname, '..', 'visor', 'motor', 'ente.js');

// Every file below the current folder, by its path relative to it.
function leerCarpeta(dir, prefijo, ficheros) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const ruta = path.join(dir, e.name);
    if (e.isDirectory()) leerCarpeta(ruta, prefijo + e.name + '/', ficheros);
    else if (e.isFile()) ficheros[prefijo + e.name] = new Uint8Array(fs.readFileSync(ruta));
  }
  return ficheros;
}

function esNula(fd) {
  try {
    const a = fs.fstatSync(fd);
    const b = fs.statSync('/dev/null');
    return a.isCharacterDevice() && a.dev === b.dev && a.ino === b.ino;
  } catch (e) {
    return false;
  }
}

// A descriptor shared with a non-blocking reader may refuse a write for a while.
function escribirTodo(fd, bytes) {
  let hecho = 0;
  while (hecho < bytes.length) {
    try {
      hecho += fs.writeSync(fd, bytes, hecho, bytes.length - hecho);
    } catch (e) {
      if (e.code !== 'EAGAIN') throw e;
    }
  }
}

const ficheros = leerCarpeta('.', '', {});
require(path.resolve(motor))()({}).then((ente) => {
  process.exitCode = ente.ejecutar(ficheros, { descartar: esNula(1), escribir: escribirTodo });
});
