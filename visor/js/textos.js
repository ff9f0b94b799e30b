// Every fixed text of ente's output that the viewer recognises, in one table, so that it can
// be checked against the program's own list of output texts. Characters stand for the
// ISO-8859-1 bytes the program writes (\xe9 is é). The worker receives this table as it is;
// the page builds its patterns from it (RX in traza.js).
/* exported TEXTOS_FIJOS */
'use strict';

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
  // the instruction that prints a value: the call's result goes to standard error
  llamarImprimir: 'LLAMAR E IMPRIMIR, PARAMETROS: ',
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
  // type names of a value as the listings print them
  tipos: ['entero', 'booleano', 'texto', 'lista', 'ref. ente', 'metodo', 'metodo implicito', 'm\xe9todo del sistema'],
  metodoInterno: 'm\xe9todo interno', // the type name of a built-in method value (random, a list's)
  tipoDesconocido: 'desconocido',
  metodoDesconocido: '(m\xe9todo desconocido)',
};
