// The replay: the program run again in the page's engine (motor/ente.js) up to a step, to be
// told the machine's exact state there. A runtime runs one program only, so every replay
// takes a worker of its own, made ahead of time so that its engine is ready when asked.
// The run is the one for the results alone, and deterministic: it stops after hasta
// instructions, counted as the trace counts steps, so replaying to the viewer's step index s
// (from 0) gives the state just before that step runs (tests/repeticion_exacta.js checks it
// against every case's native trace).
//
// The worker speaks one protocol, every message with its tipo:
//   page -> worker   { tipo: 'repetir', ficheros, hasta, listado, vigilar }
//                    listado: also gather standard output up to the banner (the listing),
//                    the run traced; else the run discards it; vigilar: { ente, miembro,
//                    desde }, a watch on an entity's member (web/plataforma.js), with no
//                    state described
//   worker -> page   { tipo: 'sentencias', json }   once compiled: where each statement stands
//                    { tipo: 'estado', json }       the state after hasta instructions
//                    { tipo: 'fin', estado, listado: Uint8Array|null, fallo,
//                      vigia: { hallado, ultimo } with a watch }
//
//   Repeticion.disponible()                    true when motor/ente.js is loaded
//   Repeticion.repetir(ficheros, hasta, { listado, vigilar })
//     -> Promise<{ estado: object|null (null: the run ended before), sentencias: object|null,
//                  listado: Uint8Array|null, salida: exit status, fallo, ms,
//                  vigia: { hallado, ultimo } (steps from 0, -1 for none) with a watch }>
//   Repeticion.preparar()                      starts the next replay's worker ahead of time
/* global enteMotor */
/* exported Repeticion */
var Repeticion = (function () {
  'use strict';

  function trabajador() {
    var ente = null;
    var pendiente = null;
    var fallido = null;
    var BANNER = '           ******* INTERPRETE *******\n';

    function repetir(orden) {
      var sentencias = null;
      var estado = null;
      var trozos = [];
      var visto = ''; // the listing so far as text, to find the banner in
      var completo = !orden.listado;
      var salida = -1;
      var fallo = null;
      var PARAR = { parar: true };
      function escribir(fd, bytes) {
        if (completo || fd !== 1) return;
        var copia = bytes.slice();
        trozos.push(copia);
        for (var i = 0; i < copia.length; i++) visto += String.fromCharCode(copia[i]);
        if (visto.indexOf(BANNER) >= 0) completo = true;
      }
      try {
        salida = ente.ejecutar(orden.ficheros, {
          descartar: !orden.listado,
          escribir: escribir,
          hastaPaso: orden.hasta,
          vigilar: orden.vigilar,
          alSentencias: function (j) {
            sentencias = j;
            postMessage({ tipo: 'sentencias', json: j });
          },
          alEstado: function (j) {
            estado = j;
            postMessage({ tipo: 'estado', json: j });
          },
        });
      } catch (e) {
        if (e !== PARAR) fallo = String((e && e.message) || e);
      }
      var listado = null;
      if (orden.listado) {
        var k = visto.indexOf(BANNER);
        listado = new Uint8Array(k >= 0 ? k : visto.length);
        for (var i = 0; i < listado.length; i++) listado[i] = visto.charCodeAt(i);
      }
      var vigia = orden.vigilar && !fallo ? { hallado: ente._ente_vigia_hallado(), ultimo: ente._ente_vigia_ultimo() } : null;
      postMessage({ tipo: 'fin', estado: salida, listado: listado, fallo: fallo, vigia: vigia, hayEstado: estado != null, haySentencias: sentencias != null });
    }

    enteMotor()({}).then(function (m) {
      ente = m;
      if (pendiente) repetir(pendiente);
    }, function (e) {
      fallido = String((e && e.message) || e);
      if (pendiente) postMessage({ tipo: 'fin', estado: -1, listado: null, fallo: fallido });
    });
    onmessage = function (ev) {
      if (ev.data.tipo !== 'repetir') return;
      if (fallido) postMessage({ tipo: 'fin', estado: -1, listado: null, fallo: fallido });
      else if (ente) repetir(ev.data);
      else pendiente = ev.data;
    };
  }

  var url = null;
  var reserva = null;

  function disponible() {
    return typeof enteMotor === 'function';
  }

  function preparar() {
    if (reserva || !disponible()) return;
    if (!url) {
      var fuente = 'var enteMotor = ' + enteMotor.toString() + ';\n(' + trabajador.toString() + ')();\n';
      url = URL.createObjectURL(new Blob([fuente], { type: 'text/javascript' }));
    }
    reserva = new Worker(url);
  }

  function repetir(ficheros, hasta, opciones) {
    if (!disponible()) return Promise.reject(new Error('motor/ente.js is not loaded'));
    var inicio = performance.now();
    preparar();
    var w = reserva;
    reserva = null;
    preparar(); // the next replay's, made while this one runs
    return new Promise(function (listo) {
      var r = { estado: null, sentencias: null, listado: null, salida: -1, fallo: null, ms: 0 };
      w.onmessage = function (ev) {
        var m = ev.data;
        if (m.tipo === 'sentencias') r.sentencias = JSON.parse(m.json);
        else if (m.tipo === 'estado') r.estado = JSON.parse(m.json);
        else if (m.tipo === 'fin') {
          w.terminate();
          r.listado = m.listado;
          r.salida = m.estado;
          r.fallo = m.fallo;
          r.vigia = m.vigia || null;
          r.ms = performance.now() - inicio;
          listo(r);
        }
      };
      w.onerror = function (ev) {
        ev.preventDefault();
        w.terminate();
        r.fallo = ev.message || 'the engine failed';
        r.ms = performance.now() - inicio;
        listo(r);
      };
      w.postMessage({ tipo: 'repetir', ficheros: ficheros, hasta: hasta, listado: !!(opciones && opciones.listado), vigilar: (opciones && opciones.vigilar) || null });
    });
  }

  return { disponible: disponible, preparar: preparar, repetir: repetir };
})();
