// Made by herramientas/textos_visor.cpp from the program's own tables (the fixed texts
// of impresion/textos.h, the instructions of base/acciones.h, the type names of values):
// do not edit; the suite fails when this copy is stale. Characters stand for the
// ISO-8859-1 bytes the program writes (\xe9 is é). The worker receives TEXTOS_FIJOS as
// it is; the page builds its patterns from it (RX in traza.js).
/* exported TEXTOS_FIJOS, TEXTOS_PROGRAMA, ACCIONES */
'use strict';

// The texts in the shapes the viewer looks for.
const TEXTOS_FIJOS = {
  // trace of one interpreter
  nuevo: '************ NUEVO INTERPRETE, m\xe9todo ', // followed by the method's number
  finInterprete: '************ FIN DEL INTERPRETE ***************',
  error: '[Int\xe9rprete] ERROR: ', // written to standard error, followed by the message
  sentencia: '-------------------- ', // the statement marker, followed by its source text
  pila: '      Contenido de la pila:',
  itemPila: '            ', // a stack item: twelve blanks, then the value
  asignaLocal: '      Local ', // then "N contiene "
  asignaParam: '      Param ',
  contiene: ' contiene ',
  lista: '      Lista ', // then "N contiene:" and the list's elements (the list method anadir)
  // the calls, followed by their argument count; the second prints the result
  llamar: 'LLAMAR, PARAMETROS: ',
  llamarImprimir: 'LLAMAR E IMPRIMIR, PARAMETROS: ',
  // a value, as the listings print it: "name = type number" and the rest by type
  deCodigo: ', de c\xf3digo:', // after "metodo N" (or "metodo N (con padre P)"): its code follows
  conPadre: ' (con padre ',
  recibe: '(recibe ', // "(recibe N parametros, usa M locales)."
  parametrosUsa: ' parametros, usa ',
  locales: ' locales).',
  contienen: ' contiene:', // after ", lista N" or ", ente N": the elements or members follow
  listaDe: ', lista ',
  enteDe: ', ente ',
  listaMetodo: ': lista(', // a list's built-in method: ": lista(N).name"
  textoListado: 'Texto ', // "Texto N: " and the text, in the listing of texts
  // listing and banner
  textos: ' textos',
  datos: ' datos en m\xf3dulo',
  banner: '           ******* INTERPRETE *******',
  bannerBorde: '           **************************',
  // destruction lines
  textoDestruido: '    >> Texto ', // then "N destruido"
  enteDestruido: '      >> Ente ',
  destruido: ' destruido',
  // the compiler's report
  errorCompilacion: 'Error en "',
  incluido: '(en fichero inclu\xeddo en "',
  linea: '", linea ',
  // type names of a value as the listings print them
  tipos: ['entero', 'booleano', 'texto', 'lista', 'ref. ente', 'metodo', 'metodo implicito', 'm\xe9todo del sistema'],
  metodoInterno: 'm\xe9todo interno', // the type name of a built-in method value (random, a list's)
  tipoDesconocido: 'desconocido',
  metodoDesconocido: '(m\xe9todo desconocido)',
};

// Every fixed text of the program by its name, as it writes it.
const TEXTOS_PROGRAMA = {
  kTextos: ' textos\n',
  kTexto: 'Texto ',
  kDatosEnModulo: ' datos en m\xf3dulo\n',
  kRecibe: '   (recibe ',
  kParametrosUsa: ' parametros, usa ',
  kLocales: ' locales).\n',
  kConPadre: ' (con padre ',
  kDeCodigo: ', de c\xf3digo:\n',
  kMetodoInterno: 'm\xe9todo interno',
  kTipoDesconocido: 'desconocido',
  kMetodoDesconocido: '(m\xe9todo desconocido)',
  kRotuloInterprete: '\n           **************************\n           ******* INTERPRETE *******\n           **************************\n\n',
  kNuevoInterprete: '************ NUEVO INTERPRETE, m\xe9todo ',
  kFinInterprete: '************ FIN DEL INTERPRETE ***************\n',
  kSeparadorSentencia: '-------------------- ',
  kContenidoPila: '      Contenido de la pila:\n',
  kLocalContiene: '      Local ',
  kParamContiene: '      Param ',
  kContiene: ' contiene ',
  kListaContiene: '      Lista ',
  kDatoLista: ', lista ',
  kDatoEnte: ', ente ',
  kListaMetodo: ': lista(',
  kContienePuntos: ' contiene:\n',
  kListaInexistente: '   [Lista inexistente]\n',
  kEnteInexistente: '   [Ente inexistente]\n',
  kTextoDestruido: '    >> Texto ',
  kEnteDestruido: '      >> Ente ',
  kDestruido: ' destruido\n',
  kErrorEn: 'Error en "',
  kEnLinea: '", linea ',
  kFinCabeceraError: ':\n',
  kMarcaError: '^\n',
  kIncluidoEn: '(en fichero inclu\xeddo en "',
  kFinIncluido: ')\n',
  kErrorInterprete: '[Int\xe9rprete] ERROR: ',
};

// The instructions by action code: the listing's label, what the operand means and
// how a listing line shows it, and whether running it may start a method.
const ACCIONES = [
  { nombre: 'ACC_DEBUG', etiqueta: 'DEBUG', operando: 'linea', muestra: 'numero', llama: false },
  { nombre: 'ACC_LOCAL', etiqueta: 'LOCAL', operando: 'local', muestra: 'numero', llama: false },
  { nombre: 'ACC_PARAMETRO', etiqueta: 'PARAMETRO', operando: 'parametro', muestra: 'numero', llama: false },
  { nombre: 'ACC_ENTERO', etiqueta: 'ENTERO', operando: 'entero', muestra: 'numero', llama: false },
  { nombre: 'ACC_TEXTO', etiqueta: 'TEXTO', operando: 'texto', muestra: 'texto', llama: false },
  { nombre: 'ACC_BOOLEANO', etiqueta: 'BOOLEANO', operando: 'entero', muestra: 'numero', llama: false },
  { nombre: 'ACC_IDENTIFICADOR', etiqueta: 'IDENTIFICADOR', operando: 'identificador', muestra: 'nombre', llama: false },
  { nombre: 'ACC_METODO', etiqueta: 'METODO', operando: 'metodo', muestra: 'numero', llama: false },
  { nombre: 'ACC_SUMAR', etiqueta: 'SUMAR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_RESTAR', etiqueta: 'RESTAR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_MULTIP', etiqueta: 'MULTIP', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_DIVIDIR', etiqueta: 'DIVIDIR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_MOD', etiqueta: 'MOD', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_DATO', etiqueta: 'DATO', operando: 'identificador', muestra: 'nombre', llama: false },
  { nombre: 'ACC_FIN', etiqueta: 'FIN', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_ASIGNAR_PARAMETRO', etiqueta: 'ASIGNAR A PARAMETRO', operando: 'parametro', muestra: 'numero', llama: true },
  { nombre: 'ACC_ASIGNAR_LOCAL', etiqueta: 'ASIGNAR A LOCAL', operando: 'local', muestra: 'numero', llama: true },
  { nombre: 'ACC_ASIGNAR', etiqueta: 'ASIGNAR A', operando: 'identificador', muestra: 'nombre', llama: true },
  { nombre: 'ACC_ASIGNAR_DATO', etiqueta: 'ASIGNAR A DATO', operando: 'identificador', muestra: 'nombre', llama: true },
  { nombre: 'ACC_SI_FALSO_SALTAR', etiqueta: 'SI FALSO, SALTAR A', operando: 'posicion', muestra: 'numero', llama: false },
  { nombre: 'ACC_SALTAR', etiqueta: 'SALTAR A', operando: 'posicion', muestra: 'numero', llama: false },
  { nombre: 'ACC_LLAMAR', etiqueta: 'LLAMAR, PARAMETROS:', operando: 'cuenta', muestra: 'numero', llama: true },
  { nombre: 'ACC_LLAMAR_IMPRIMIR', etiqueta: 'LLAMAR E IMPRIMIR, PARAMETROS:', operando: 'cuenta', muestra: 'numero', llama: true },
  { nombre: 'ACC_ANADIR_LISTA', etiqueta: 'A\xd1ADIR A LISTA, ELEMENTOS:', operando: 'cuenta', muestra: 'numero', llama: false },
  { nombre: 'ACC_ANADIR_OBJETO', etiqueta: 'A\xd1ADIR A OBJETO, ELEMENTOS:', operando: 'cuenta', muestra: 'numero', llama: false },
  { nombre: 'ACC_ANADIR_HEREDEROS', etiqueta: 'A\xd1ADIR HEREDEROS:', operando: 'cuenta', muestra: 'numero', llama: false },
  { nombre: 'ACC_IGUAL', etiqueta: 'IGUAL', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_DISTINTO', etiqueta: 'DISTINTO', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_MAYOR', etiqueta: 'MAYOR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_MENOR', etiqueta: 'MENOR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_NO_MAYOR', etiqueta: 'NO MAYOR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_NO_MENOR', etiqueta: 'NO MENOR', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_ES', etiqueta: 'ES', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_Y', etiqueta: 'Y', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_O', etiqueta: 'O', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_IGUAL_SIN_DESCARTAR', etiqueta: 'IGUAL (SIN DESCARTAR)', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_MAYOR_IGUAL_SIN_DESCARTAR', etiqueta: 'MAYOR O IGUAL (SIN DESCARTAR)', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_MENOR_IGUAL_SIN_DESCARTAR', etiqueta: 'MENOR O IGUAL (SIN DESCARTAR)', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_CREAR_OBJETO', etiqueta: 'CREAR NUEVO OBJETO', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_CREAR_LISTA', etiqueta: 'CREAR NUEVA LISTA', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_CREAR_RANGO', etiqueta: 'CREAR RANGO EN LISTA', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_LLAMAR_PADRE', etiqueta: 'LLAMAR AL PADRE', operando: 'ninguno', muestra: 'nada', llama: true },
  { nombre: 'ACC_NEGAR', etiqueta: 'NEGAR', operando: 'ninguno', muestra: 'nada', llama: false },
  { nombre: 'ACC_DESCARTAR', etiqueta: 'DESCARTAR', operando: 'ninguno', muestra: 'nada', llama: false },
];
