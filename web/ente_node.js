#!/usr/bin/env node
// Runs the web build of the program under node as the native program runs: opens test.fc
// and each file it includes from the file system when the program asks for it, by the
// bytes of the name, relative to the current folder; writes standard output and standard
// error; exits with the program's status. With standard output on the null device it is the run
// for the results alone, as natively. Usage: node ente_node.js [ENGINE]  (default: the
// engine that web/construir.sh puts in visor/motor/ente.js)
'use strict';
const fs = require('fs');
const path = require('path');

const motor = process.argv[2] || path.join(__dirname, '..', 'visor', 'motor', 'ente.js');

// A source file by the bytes of its path (a Buffer path is passed to the system as it is,
// never decoded), with the reasons the native program gives when it cannot be opened.
function abrir(nombre) {
  const ruta = Buffer.from(nombre.buffer, nombre.byteOffset, nombre.length);
  let st;
  try {
    st = fs.statSync(ruta);
  } catch (e) {
    if (e.code === 'ENOENT' || e.code === 'ENOTDIR') return 'noExiste';
    return e.code === 'EACCES' ? 'carpetaCerrada' : 'fallo';
  }
  if (st.isDirectory()) return 'esCarpeta';
  if (!st.isFile()) return 'noNormal';
  let fd;
  try {
    fd = fs.openSync(ruta, 'r');
  } catch (e) {
    return e.code === 'EACCES' ? 'sinPermiso' : 'fallo';
  }
  return {
    longitud: fs.fstatSync(fd).size,
    leer: (destino, posicion) => fs.readSync(fd, destino, 0, destino.length, posicion),
    cerrar: () => fs.closeSync(fd),
  };
}

// The current folder as the system names it (getcwd), in bytes.
function carpeta() {
  try {
    return new Uint8Array(fs.realpathSync.native('.', { encoding: 'buffer' }));
  } catch (e) {
    return '.';
  }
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

require(path.resolve(motor))()({}).then((ente) => {
  process.exitCode = ente.ejecutar(abrir, {
    descartar: esNula(1),
    escribir: escribirTodo,
    carpeta: carpeta(), // the folder the program's messages name
  });
});
