// The engine of the playground: runs a program with the web build of ente in a worker and
// gathers what it writes, byte for byte, as Blobs. The build (motor/ente.js, made by
// web/construir.sh) must be loaded first by its own <script> tag; it defines enteMotor(),
// whose source text starts each worker from a Blob URL, which is what a page opened from
// disk can do. The output is never decoded: it travels as bytes, gathered in the worker
// into batches that become Blobs.
//
//   Motor.disponible()             true when motor/ente.js is loaded
//   Motor.falta                    what to tell the user when it is not
//   Motor.ejecutar({ ficheros: { 'test.fc': Uint8Array, ... }, traza: true|false,
//                    limite: bytes, alProgreso: ({ instrucciones, bytes }) => {} })
//     -> { detener(), hecho: Promise<{ combinada, salida, errores: Blob, estado: number,
//                                      cortada, detenida: bool, ms: number, fallo }> }
//
// combinada is what `ente > run.txt 2>&1` writes, salida and errores the two streams apart.
// traza: false is the run for the results alone (standard output is the null device, so
// the program formats no trace). limite bounds combinada: a run that would write more is
// cut there, with cortada. detener() ends the run at once (the worker is terminated); what
// was gathered until then is kept. estado is the exit status (0, 1 after a compile error,
// 2 after a run-time error), -1 when the run did not end by itself. fallo is null, or the
// message of an engine that broke down (such as the JavaScript stack running out).
// alProgreso is called about every tenth of a second, and once at the end.
var Motor = (function () {
  'use strict';

  var LOTE = 4 << 20; // bytes gathered in the worker before they become a Blob
  var INTERVALO = 100; // milliseconds between progress reports (and Blobs)

  // Runs in the worker, after enteMotor's source.
  function trabajador() {
    var CORTE = { corte: true };
    var fabrica = enteMotor();

    onmessage = function (ev) {
      var orden = ev.data;
      var limite = orden.limite;
      var lote = new Uint8Array(orden.lote);
      var usado = 0;
      var tramos = []; // [fd, start, length] of the batch, in order
      var total = 0;
      var cortada = false;
      var instrucciones = 0;
      var ultimoAviso = performance.now();

      // The batch becomes one Blob in write order and, when both streams are in it, one
      // for each: slices of the first while they are few, copies otherwise.
      function volcar(progreso) {
        var m = { tipo: progreso ? 'progreso' : 'trozo', instrucciones: instrucciones, bytes: total };
        if (usado > 0) {
          var todo = new Blob([lote.subarray(0, usado)]);
          m.todo = todo;
          var de1 = tramos.filter(function (t) { return t[0] === 1; });
          var de2 = tramos.filter(function (t) { return t[0] === 2; });
          var parte = function (ts) {
            if (ts.length === tramos.length) return todo;
            return new Blob(ts.map(function (t) {
              return tramos.length <= 64 ? todo.slice(t[1], t[1] + t[2]) : lote.subarray(t[1], t[1] + t[2]);
            }));
          };
          if (de1.length) m.salida = parte(de1);
          if (de2.length) m.errores = parte(de2);
          usado = 0;
          tramos = [];
        }
        postMessage(m);
        if (progreso) ultimoAviso = performance.now();
      }

      function guardar(fd, bytes) {
        if (bytes.length > lote.length - usado) volcar(false);
        if (bytes.length > lote.length) lote = new Uint8Array(bytes.length);
        lote.set(bytes, usado);
        var t = tramos[tramos.length - 1];
        if (t && t[0] === fd) t[2] += bytes.length;
        else tramos.push([fd, usado, bytes.length]);
        usado += bytes.length;
      }

      function escribir(fd, bytes) {
        var resto = limite - total;
        var cabe = bytes.length <= resto;
        var parte = cabe ? bytes : bytes.subarray(0, resto);
        if (parte.length) guardar(fd, parte);
        total += parte.length;
        if (!cabe) {
          cortada = true;
          throw CORTE; // unwinds the program: nothing after it runs
        }
        if (performance.now() - ultimoAviso >= orden.intervalo) volcar(true);
      }

      function alPaso(n) {
        instrucciones = n;
        if (performance.now() - ultimoAviso >= orden.intervalo) volcar(true);
      }

      fabrica({}).then(function (ente) {
        var estado = -1;
        var fallo = null;
        try {
          estado = ente.ejecutar(orden.ficheros, { descartar: !orden.traza, escribir: escribir, alPaso: alPaso });
        } catch (e) {
          if (e !== CORTE) fallo = String((e && e.message) || e);
          estado = -1;
        }
        try {
          instrucciones = ente._ente_pasos();
        } catch (e) {
          // the count stays at the last report
        }
        volcar(false);
        postMessage({ tipo: 'fin', estado: estado, cortada: cortada, fallo: fallo,
                      instrucciones: instrucciones, bytes: total });
      }, function (e) {
        postMessage({ tipo: 'fin', estado: -1, cortada: false, fallo: String((e && e.message) || e),
                      instrucciones: 0, bytes: 0 });
      });
    };
  }

  var url = null;
  function urlTrabajador() {
    if (!url) {
      var fuente = 'var enteMotor = ' + enteMotor.toString() + ';\n(' + trabajador.toString() + ')();\n';
      url = URL.createObjectURL(new Blob([fuente], { type: 'text/javascript' }));
    }
    return url;
  }

  function disponible() {
    return typeof enteMotor === 'function';
  }

  function ejecutar(opciones) {
    var inicio = performance.now();
    var alProgreso = opciones.alProgreso || function () {};
    var todo = [];
    var salida = [];
    var errores = [];
    var acabado = false;
    var resolver;
    var hecho = new Promise(function (r) { resolver = r; });
    var w = new Worker(urlTrabajador());

    function acabar(r) {
      if (acabado) return;
      acabado = true;
      w.terminate();
      resolver({
        combinada: new Blob(todo), salida: new Blob(salida), errores: new Blob(errores),
        estado: r.estado, cortada: !!r.cortada, detenida: !!r.detenida,
        ms: performance.now() - inicio, fallo: r.fallo || null,
      });
    }

    w.onmessage = function (ev) {
      var m = ev.data;
      if (acabado) return;
      if (m.todo) todo.push(m.todo);
      if (m.salida) salida.push(m.salida);
      if (m.errores) errores.push(m.errores);
      if (m.tipo !== 'trozo') alProgreso({ instrucciones: m.instrucciones, bytes: m.bytes });
      if (m.tipo === 'fin') acabar(m);
    };
    w.onerror = function (ev) {
      ev.preventDefault();
      acabar({ estado: -1, fallo: ev.message || 'the engine failed' });
    };
    w.postMessage({
      ficheros: opciones.ficheros,
      traza: opciones.traza !== false,
      limite: opciones.limite > 0 ? opciones.limite : Infinity,
      lote: opciones.lote || LOTE,
      intervalo: INTERVALO,
    });
    return {
      detener: function () { acabar({ estado: -1, detenida: true }); },
      hecho: hecho,
    };
  }

  return {
    disponible: disponible,
    ejecutar: ejecutar,
    falta: 'The engine visor/motor/ente.js is missing. Build it with web/construir.sh ' +
      '(emscripten is needed: sudo apt-get install emscripten), or with the normal CMake ' +
      'build, which makes it whenever emcc is installed.',
  };
})();
