// The web half of the platform layer. The C++ program is the same as natively: it reads its
// files from the current folder and writes its streams with write(2). Here the folder is in
// memory and the streams are devices whose writes reach a JavaScript function as bytes.
//
// Module.ejecutar(ficheros, opciones) runs the program once (a runtime runs only one
// program: its stores cannot be reset) and answers the exit status.
//   ficheros  { 'test.fc': Uint8Array, 'otro.fc': Uint8Array, ... }
//   opciones  { descartar: true to make standard output the null device (the run for the
//               results alone), escribir(fd, bytes): each write of fd 1 or 2; bytes is a
//               view into the program's memory, valid only during the call; alPaso(n),
//               optional: called every 65536 instructions with the count so far }
// Module._ente_pasos() answers the number of instructions run.
Module['ejecutar'] = function (ficheros, opciones) {
  var carpeta = '/programa';
  FS.mkdir(carpeta);
  Object.keys(ficheros).forEach(function (nombre) {
    var partes = nombre.split('/');
    var ruta = carpeta;
    for (var i = 0; i < partes.length - 1; i++) {
      ruta += '/' + partes[i];
      if (!FS.analyzePath(ruta).exists) FS.mkdir(ruta);
    }
    FS.writeFile(carpeta + '/' + nombre, ficheros[nombre]);
  });
  FS.chdir(carpeta);
  Module['alPaso'] = opciones.alPaso;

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
