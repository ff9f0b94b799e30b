// The engine of the playground: runs a program with the web build of ente in a worker and
// gathers what it writes, byte for byte, as Blobs. The build (motor/ente.js, made by
// web/construir.sh) must be loaded first by its own <script> tag; it defines enteMotor(),
// whose source text starts each worker from a Blob URL, which is what a page opened from
// disk can do. The output is never decoded: it travels as bytes, gathered in the worker
// into batches that are handed to the page, where they become Blobs.
//
//   Motor.disponible()             true when motor/ente.js is loaded
//   Motor.falta                    what to tell the user when it is not (ejecutar throws
//                                  an Error with this message then)
//   Motor.preparar()               starts a worker ahead of the first run (optional; each
//                                  run starts the one for the next as it begins)
//   Motor.ejecutar({ ficheros: { 'test.fc': Uint8Array, ... }, traza: true|false,
//                    limite: bytes, alProgreso: ({ instrucciones, bytes }) => {} })
//     -> { detener(), hecho: Promise<{ combinada, salida, errores: Blob, estado: number,
//                                      cortada, detenida: bool, ms: number, fallo }> }
//
// ficheros are the program's folder (a name may hold '/': a subfolder); test.fc runs. A
// name is ISO-8859-1, one byte a character, and the program finds it by those bytes as it
// finds a file natively (web/plataforma.js).
// combinada is what `ente > run.txt 2>&1` writes, salida and errores the two streams apart.
// traza: false is the run for the results alone (standard output is the null device, so
// the program formats no trace). limite bounds combinada (absent or 0: no bound): a run
// that would write more is cut at exactly that many bytes, with cortada. detener() ends the run at once (the worker is terminated); what
// was gathered until then is kept. estado is the exit status (0, 1 after a compile error,
// 2 after a run-time error), -1 when the run did not end by itself. fallo is null, or the
// message of an engine that broke down (such as the JavaScript stack running out).
// alProgreso is called about every tenth of a second, and once at the end; bytes counts
// combinada so far, instrucciones the instructions run. (For measurements only: lote is
// the size of the worker's batches, intervalo the milliseconds between reports.)
//
// Stop must act at once even while the trace pours in at hundreds of MB a second: the page's
// thread, which runs the click, only turns each batch into Blobs. So the batches are small
// (each one a short task between which a click gets its turn) and the worker, not the page,
// splits a batch into its two streams.
var Motor = (function () {
  'use strict';

  var LOTE = 4 << 20; // bytes gathered in the worker before they go to the page
  var INTERVALO = 100; // milliseconds between progress reports
  var FALTA = 'The engine visor/motor/ente.js is missing. Build it with web/construir.sh ' +
    '(emscripten is needed: sudo apt-get install emscripten), or with the normal CMake ' +
    'build, which makes it whenever emcc is installed.';

  // Runs in the worker, after enteMotor's source. The engine is made at once, so that a
  // worker started ahead of time is ready when a run is asked for.
  function trabajador() {
    var CORTE = { corte: true };
    var ente = null;
    var pendiente = null;
    var fallido = null;

    function correr(orden) {
      var limite = orden.limite;
      var lote = new Uint8Array(orden.lote);
      var usado = 0;
      // Each stream's bytes of the batch apart, as the page keeps them; made only once the
      // batch holds both streams (until then the batch is that one stream).
      var propio = { 1: null, 2: null };
      var usadoDe = { 1: 0, 2: 0 };
      var solo = 0; // the one stream of the batch so far, 0 when it holds both or none
      var total = 0;
      var cortada = false;
      var instrucciones = 0;
      var ultimoAviso = performance.now();

      // The batch goes to the page as it is (its memory handed over, not copied).
      function volcar(progreso) {
        var m = { tipo: progreso ? 'progreso' : 'trozo', instrucciones: instrucciones, bytes: total };
        if (usado > 0) {
          m.lote = lote.buffer;
          m.usado = usado;
          var pasar = [m.lote];
          if (solo) m.solo = solo;
          else {
            m.salida = propio[1].buffer;
            m.usadoSalida = usadoDe[1];
            m.errores = propio[2].buffer;
            m.usadoErrores = usadoDe[2];
            pasar.push(m.salida, m.errores);
          }
          postMessage(m, pasar);
          lote = new Uint8Array(orden.lote);
          usado = 0;
          propio = { 1: null, 2: null };
          usadoDe = { 1: 0, 2: 0 };
          solo = 0;
        } else {
          postMessage(m);
        }
        if (progreso) ultimoAviso = performance.now();
      }

      function guardar(fd, bytes) {
        if (bytes.length > lote.length - usado) volcar(false);
        if (bytes.length > lote.length) lote = new Uint8Array(bytes.length);
        if (usado === 0) solo = fd;
        else if (solo && solo !== fd) {
          // The second stream comes in: what came so far was all the first one's.
          propio[1] = new Uint8Array(lote.length);
          propio[2] = new Uint8Array(lote.length);
          propio[solo].set(lote.subarray(0, usado));
          usadoDe[solo] = usado;
          solo = 0;
        }
        lote.set(bytes, usado);
        usado += bytes.length;
        if (!solo) {
          propio[fd].set(bytes, usadoDe[fd]);
          usadoDe[fd] += bytes.length;
        }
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
    }

    enteMotor()({}).then(function (m) {
      ente = m;
      if (pendiente) correr(pendiente);
    }, function (e) {
      fallido = String((e && e.message) || e);
      if (pendiente) postMessage({ tipo: 'fin', estado: -1, fallo: fallido, instrucciones: 0, bytes: 0 });
    });
    onmessage = function (ev) {
      if (fallido) postMessage({ tipo: 'fin', estado: -1, fallo: fallido, instrucciones: 0, bytes: 0 });
      else if (ente) correr(ev.data);
      else pendiente = ev.data;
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

  // A worker whose engine is being made or is ready: one program per worker, since the
  // program's stores cannot be reset. Each run takes it and starts the next one.
  var reserva = null;
  function preparar() {
    if (!reserva && disponible()) reserva = new Worker(urlTrabajador());
  }

  // The page's side of a batch: one Blob in write order and one for each stream in it,
  // already split by the worker.
  function repartir(m, todo, salida, errores) {
    var blob = new Blob([new Uint8Array(m.lote, 0, m.usado)]);
    todo.push(blob);
    if (m.solo) (m.solo === 1 ? salida : errores).push(blob);
    else {
      if (m.usadoSalida) salida.push(new Blob([new Uint8Array(m.salida, 0, m.usadoSalida)]));
      if (m.usadoErrores) errores.push(new Blob([new Uint8Array(m.errores, 0, m.usadoErrores)]));
    }
  }

  function ejecutar(opciones) {
    if (!disponible()) throw new Error(FALTA);
    var inicio = performance.now();
    var alProgreso = opciones.alProgreso || function () {};
    var todo = [];
    var salida = [];
    var errores = [];
    var acabado = false;
    var resolver;
    var hecho = new Promise(function (r) { resolver = r; });
    preparar();
    var w = reserva;
    reserva = null;
    preparar(); // the next run's, made while this one runs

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
      if (m.lote) repartir(m, todo, salida, errores);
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
      intervalo: opciones.intervalo || INTERVALO,
    });
    return {
      detener: function () { acabar({ estado: -1, detenida: true }); },
      hecho: hecho,
    };
  }

  return {
    disponible: disponible,
    preparar: preparar,
    ejecutar: ejecutar,
    falta: FALTA,
  };
})();
