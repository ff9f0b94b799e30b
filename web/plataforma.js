// The web half of the platform layer. The C++ program is the same as natively; what the
// platform does differently is here. Its source files are asked for one by one, by the
// bytes of their names, when the program opens them (base/plataforma_web.cpp), and its
// streams are devices whose writes reach a JavaScript function as bytes.
//
// Module.ejecutar(ficheros, opciones) runs the program once (a runtime runs only one
// program: its stores cannot be reset) and answers the exit status.
//   ficheros  either the program's folder, { 'test.fc': Uint8Array, 'sub/otro.fc': ... },
//             whose names are ISO-8859-1 (one character a byte) and are found as the
//             system finds a path (carpetaEnMemoria below); or a function abrir(nombre)
//             that opens a file itself: nombre is the bytes of the path the program asks
//             for (a Uint8Array), and it answers the file's bytes (a Uint8Array), or a
//             file that is read as the program asks for its bytes,
//             { longitud, leer(destino: Uint8Array, posicion) -> bytes read, cerrar() },
//             or one of the reasons in MOTIVOS for which it cannot be opened.
//   opciones  { descartar: true to make standard output the null device (the run for the
//               results alone), escribir(fd, bytes): each write of fd 1 or 2; bytes is a
//               view into the program's memory, valid only during the call; alPaso(n),
//               optional: called every 65536 instructions with the count so far;
//               carpeta, optional: the current folder's path (a text, or its bytes as a
//               Uint8Array), which messages name (default /programa);
//               alSentencias(json), optional: called once the program is compiled with
//               where each statement stands: {"ficheros": [names], "sentencias": [[file,
//               line, column] or null, by the number its marker names in the trace]};
//               hastaPaso, optional: the run stops after that many instructions (the
//               statement markers count, the end of a method's code does not), and
//               alEstado(json) is called with the machine's state there (every frame,
//               the stack, the module data, the live entities, lists and texts; see
//               interpr/descripcion.cpp); a run that ends before never calls it;
//               vigilar, optional: { ente, miembro, desde }, a watch on the member whose
//               identifier is miembro (its "id" in the state) of the entity numbered ente:
//               the run stops after the first step from desde on (counted from 0, as
//               hastaPaso counts) that gives it another value, with no state described;
//               Module._ente_vigia_hallado() then answers that step, and
//               Module._ente_vigia_ultimo() the last such step before desde (-1: none) }
// Module._ente_pasos() answers the number of instructions run.

// Why a file cannot be opened, with plataforma::Apertura's numbers (base/plataforma.h).
var MOTIVOS = {
  noExiste: 1, // neither the file nor, on the way to it, a folder
  carpetaCerrada: 2, // a folder on the way cannot be searched
  esCarpeta: 3,
  noNormal: 4, // a pipe, a device...
  sinPermiso: 5, // no permission to read the file itself
  fallo: 6,
};

function aTexto(bytes) {
  var t = '';
  for (var i = 0; i < bytes.length; i++) t += String.fromCharCode(bytes[i]);
  return t;
}

function aBytes(texto) {
  var b = new Uint8Array(texto.length);
  for (var i = 0; i < texto.length; i++) b[i] = texto.charCodeAt(i);
  return b;
}

// A folder held in memory, under the path carpeta (bytes as characters), as a file system
// would show it: a path is taken part by part from the current folder or, starting with
// '/', from the top; '.' and empty parts stay, '..' goes up (the top is its own parent);
// every part but the last must be a folder, and so must the last when a '/' ends the path.
// Names are compared byte for byte, never normalised.
function carpetaEnMemoria(ficheros, carpeta) {
  var archivos = {};
  var carpetas = { '': true };
  var base = carpeta.replace(/\/+$/, '');
  Object.keys(ficheros).forEach(function (nombre) {
    var ruta = base + '/' + nombre;
    archivos[ruta] = ficheros[nombre];
    for (var i = ruta.indexOf('/', 1); i > 0; i = ruta.indexOf('/', i + 1)) carpetas[ruta.slice(0, i)] = true;
  });
  return function (nombre) {
    var ruta = aTexto(nombre);
    if (!ruta) return 'noExiste';
    var actual = ruta[0] === '/' ? '' : base;
    var partes = ruta.split('/');
    for (var i = 0; i < partes.length; i++) {
      var parte = partes[i];
      if (parte === '' || parte === '.') continue;
      if (parte === '..') {
        actual = actual.slice(0, Math.max(0, actual.lastIndexOf('/')));
        continue;
      }
      var siguiente = actual + '/' + parte;
      if (Object.prototype.hasOwnProperty.call(archivos, siguiente)) {
        return i === partes.length - 1 ? archivos[siguiente] : 'noExiste';
      }
      if (!Object.prototype.hasOwnProperty.call(carpetas, siguiente)) return 'noExiste';
      actual = siguiente;
    }
    return 'esCarpeta';
  };
}

// The files the program has open, by the number the C++ side holds.
var abiertas = [];
var abrirFichero = null;
var carpetaActual = null;

// A file that fails to open or to read is as a file the system fails to open or to read.
Module['abrirFuente'] = function (nombre) {
  var f;
  try {
    f = abrirFichero(nombre);
  } catch (e) {
    f = 'fallo';
  }
  if (typeof f === 'string') return -(MOTIVOS[f] || MOTIVOS.fallo);
  if (f instanceof Uint8Array) {
    var bytes = f;
    f = {
      longitud: bytes.length,
      leer: function (destino, posicion) {
        var parte = bytes.subarray(posicion, posicion + destino.length);
        destino.set(parte);
        return parte.length;
      },
      cerrar: function () {},
    };
  }
  var n = abiertas.indexOf(null);
  if (n < 0) n = abiertas.length;
  abiertas[n] = { f: f, posicion: 0 };
  return n;
};
Module['longitudFuente'] = function (n) {
  return abiertas[n].f.longitud;
};
Module['leerFuente'] = function (n, destino) {
  var a = abiertas[n];
  var hecho = 0;
  try {
    while (hecho < destino.length) {
      var leidos = a.f.leer(destino.subarray(hecho), a.posicion);
      if (!(leidos > 0)) break;
      hecho += leidos;
      a.posicion += leidos;
    }
  } catch (e) {
    // what was read stands
  }
  return hecho;
};
Module['cerrarFuente'] = function (n) {
  var a = abiertas[n];
  abiertas[n] = null;
  try {
    a.f.cerrar();
  } catch (e) {
    // closed all the same
  }
};
Module['carpetaActual'] = function () {
  return carpetaActual;
};

Module['ejecutar'] = function (ficheros, opciones) {
  var carpeta = opciones.carpeta || '/programa';
  carpetaActual = typeof carpeta === 'string' ? aBytes(carpeta) : carpeta;
  abrirFichero = typeof ficheros === 'function' ? ficheros : carpetaEnMemoria(ficheros, aTexto(carpetaActual));
  Module['alPaso'] = opciones.alPaso;
  Module['alSentencias'] = opciones.alSentencias;
  Module['alEstado'] = opciones.alEstado;
  if (opciones.hastaPaso !== undefined) Module['_ente_parar_en'](opciones.hastaPaso);
  var v = opciones.vigilar;
  if (v) Module['_ente_vigilar'](v.ente, v.miembro, v.desde);

  function dispositivo(nombre, fd) {
    var id = FS.makedev(64, fd);
    FS.registerDevice(id, {
      read: function () {
        return 0;
      },
      write: function (stream, buffer, offset, length) {
        opciones.escribir(fd, new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length));
        return length;
      },
    });
    FS.mkdev('/dev/' + nombre, id);
  }
  dispositivo('ente_salida', 1);
  dispositivo('ente_errores', 2);
  // The lowest free descriptor is taken: 1, then 2.
  FS.close(FS.getStream(1));
  FS.close(FS.getStream(2));
  FS.open(opciones.descartar ? '/dev/null' : '/dev/ente_salida', 'w');
  FS.open('/dev/ente_errores', 'w');
  return callMain([]);
};
