// Where a message of the program is explained: its entry in the message guide
// (docs/mensajes.md in English, docs/es/mensajes.md in Spanish). Each entry carries an id
// made of the kind of message and its words, the same in both languages, so that a page can
// link a message to its entry with no table of its own (tests/guias/mensajes.py checks the
// guides against the program's sources, tests/guias/anclas.js this file against both).
/* exported anclaDeMensaje, entradaDeMensaje, mensajeDeSalida */
'use strict';

// Brackets are all that tells some messages apart ("Se esperaba {", "Se esperaba }").
const PALABRAS_DE_SIGNOS = {
  '{': ' abre-llave ', '}': ' cierra-llave ', '[': ' abre-corchete ', ']': ' cierra-corchete ', $: ' dolar ',
};

// tipo: 'compila' for the message that ends a compile error report, 'ejecuta' for one after
// "[Intérprete] ERROR: ", 'inicio' for a line of its own given before the program starts.
function anclaDeMensaje(tipo, mensaje) {
  const texto = Array.from(mensaje, (c) => PALABRAS_DE_SIGNOS[c] || c).join('')
    .toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  return tipo + '-' + (texto.match(/[a-z0-9]+/g) || []).join('-');
}

// The entry's address relative to the folder that holds docs/; Spanish unless idioma is 'en'.
function entradaDeMensaje(tipo, mensaje, idioma) {
  const guia = idioma === 'en' ? 'docs/mensajes.md' : 'docs/es/mensajes.md';
  return guia + '#' + anclaDeMensaje(tipo, mensaje);
}

// The message a run ended with, from its standard output and standard error as text (the
// program's bytes read as Latin-1): { tipo, mensaje }, or null after a run without one.
// The error line follows the values printed before it on the same line; every method that was
// running writes it, so the last one is taken (a printed value cannot come after it).
const ERROR_DE_EJECUCION = /\[Intérprete\] ERROR: ([^\n]*)/g;
const INFORME_DE_COMPILACION = /^Error en ".*", linea \d+:\n.*\n *\^\n(.*)$/m;
const LINEAS_DE_INICIO = ['No se puede leer el fichero', 'No se puede crear el hilo del programa'];
function mensajeDeSalida(salida, errores) {
  const inicio = LINEAS_DE_INICIO.find((m) => errores.startsWith(m));
  if (inicio) return { tipo: 'inicio', mensaje: inicio };
  const lineas = [...errores.matchAll(ERROR_DE_EJECUCION)];
  if (lineas.length) return { tipo: 'ejecuta', mensaje: lineas[lineas.length - 1][1] };
  const m = INFORME_DE_COMPILACION.exec(salida);
  if (m) return { tipo: 'compila', mensaje: m[1] };
  return null;
}
