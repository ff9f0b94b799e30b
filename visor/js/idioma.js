// The page's language: Spanish, as the program and its messages are, or English, chosen with
// the switch in the header and kept in localStorage. The page's modules write their labels and
// messages in Spanish; this file holds every such text in one table per language, by name, and
// puts the chosen language's text in place of the Spanish one wherever it shows (the HTML's
// text and its titles and placeholders, and what the modules write later, seen through a
// MutationObserver). A text with {1}, {2}... stands for the texts made with values in those
// places. The program's own output (the trace, the values it prints, its messages, the
// source) stays as it is, byte for byte: the parts of the page that show it are left alone.
/* exported idiomaActual, tr */
'use strict';

const TEXTOS_PAGINA = {
  es: {
    titVisor: 'visor de trazas de ente',
    titTaller: 'taller de ente',
    visor: 'visor',
    taller: 'taller',
    traza: 'Traza',
    erroresAparte: 'Errores aparte',
    abrirTraza: 'Abrir una traza guardada',
    escribir: 'Escribir y ejecutar un programa',
    primerPaso: 'Primer paso (Inicio)',
    pasoAnterior: 'Paso anterior (\u2190 o k)',
    pasoSiguiente: 'Paso siguiente (\u2192 o j)',
    saltarT: 'Saltar la llamada: siguiente paso de este m\u00e9todo (o, F10)',
    saltar: 'saltar',
    salirT: 'Salir al llamador (u, May\u00fas+F11)',
    salir: 'salir',
    vueltaT: 'De una llamada a su final y de vuelta (% o r)',
    errorT: 'Primer error (e)',
    error: 'error',
    volverT: 'Volver al paso de antes del \u00faltimo salto (b)',
    volver: '\u21b6 volver',
    ultimoT: '\u00daltimo paso (Fin)',
    paso: 'paso',
    de: 'de',
    irPasoT: 'Ir al paso N (g)',
    buscarP: 'buscar en la traza (/)',
    buscarT: 'Intro: siguiente, May\u00fas+Intro: anterior; n / N fuera del campo',
    resAnterior: 'Resultado anterior (N)',
    resSiguiente: 'Resultado siguiente (n)',
    regularT: 'Buscar una expresi\u00f3n regular de JavaScript (sin distinguir may\u00fasculas)',
    teclasT: 'Teclas (?)',
    ejecutar: '\u25b6 Ejecutar',
    ejecutarT: 'Compilar y ejecutar (Ctrl+Intro)',
    detener: '\u25a0 Detener',
    detenerT: 'Parar la ejecuci\u00f3n',
    trazaT: 'Sin traza solo se guardan los valores impresos: mucho m\u00e1s r\u00e1pido',
    trazaC: 'traza',
    limite: 'l\u00edmite',
    limiteT: 'Hasta 300 MB: la salida se guarda en la memoria de la p\u00e1gina',
    ejemplosT: 'Cargar un ejemplo (sustituye los ficheros)',
    ejemplos: 'Ejemplos\u2026',
    ficheroT: 'A\u00f1adir un fichero para requiere',
    fichero: '+ fichero',
    compartirT: 'Un enlace que lleva todos los ficheros',
    compartir: 'Compartir',
    fuentesT: 'Bajar los ficheros del programa',
    fuentes: '\u2193 fuentes',
    runT: 'Lo mismo que escribe ente > run.txt 2>&1',
    salidaT: 'Solo la salida est\u00e1ndar',
    salidaB: '\u2193 salida',
    erroresT: 'Solo la salida de error: los valores impresos',
    erroresB: '\u2193 errores',
    consola: 'Consola',
    portada1: 'Elija o suelte aqu\u00ed un fichero con la salida de ente, por ejemplo',
    portadaTaller: 'Escriba un programa arriba y pulse Ejecutar (Ctrl+Intro): la ejecuci\u00f3n se abre aqu\u00ed, paso a paso.',
    anchoT: 'Arrastrar para cambiar el ancho',
    pestPaso: 'Paso',
    pestPrograma: 'Programa',
    sentencia: 'Sentencia',
    codigoMetodo: 'C\u00f3digo del m\u00e9todo',
    locales: 'Par\u00e1metros y locales tras el paso',
    pila: 'Pila antes del paso',
    imprime: 'Lo que imprime el paso',
    alVolver: 'Al volver de la llamada',
    textoTraza: 'Texto de la traza',
    teclas: 'Teclas',
    a1: 'paso siguiente (entra en las llamadas)',
    a2: 'paso anterior',
    a3: 'saltar la llamada: siguiente paso del mismo m\u00e9todo',
    a4: 'lo mismo hacia atr\u00e1s',
    a5: 'salir al llamador',
    a6: 'de una llamada al final del m\u00e9todo llamado, y de vuelta a la llamada',
    a7: 'ir al paso N',
    a8: 'buscar; resultado siguiente y anterior',
    a9: 'primer error',
    a10: 'volver al paso de antes del \u00faltimo salto (g, b\u00fasqueda, clic, o, u, %, Inicio, Fin)',
    a11: 'en el taller: ejecutar; las teclas pasan entonces al visor',
    a12: 'en el editor o en un campo: salir de \u00e9l, para que las teclas vayan al visor',
    a13: 'primer y \u00faltimo paso',
    a14: 'abre y cierra esta ayuda',
    k1: 'May\u00fas+F11',
    k1u: 'u, May\u00fas+F11',
    k2: 'b Retroceso',
    k3: 'Ctrl+Intro',
    k4: 'Inicio Fin',
    p1: 'Sobre el paso, los llamadores: cada uno lleva al paso en que llam\u00f3. A la derecha, los par\u00e1metros y locales del int\u00e9rprete tras el paso, cada uno con el paso que le dio su valor.',
    p2a: 'Un paso es una instrucci\u00f3n ejecutada. La primera de cada sentencia es su marca, que la traza escribe como la l\u00ednea',
    p2b: 'con el texto de la sentencia; las dem\u00e1s, como',
    p3a: 'La direcci\u00f3n de la p\u00e1gina guarda el paso (',
    p3b: '): al recargar o al abrir un enlace, elija la misma traza y se vuelve a \u00e9l.',
    idiomaB: 'English',
    idiomaT: 'Show the page in English (the program\u2019s output stays as it is)',
    // the playground's messages
    sinMotor: 'sin motor: falta motor/ente.js (web/construir.sh)',
    empezando: 'empezando\u2026',
    ejecutando: 'ejecutando\u2026',
    progreso: '{1} instrucciones, {2} de traza',
    fin: '{1}, {2} s, {3}',
    detenida: 'detenida',
    cortadaLim: 'cortada en el l\u00edmite',
    sinTerminar: 'sin terminar',
    estadoN: 'estado {1}',
    deSalida: '{1} de salida',
    sinTraza: 'sin traza',
    detenidaMano: 'Ejecuci\u00f3n detenida a mano.',
    motorFallo: 'El motor de la p\u00e1gina fall\u00f3 ({1}): la ejecuci\u00f3n no termin\u00f3 como la del programa nativo.',
    alLimite: 'La traza lleg\u00f3 al l\u00edmite de {1} y se cort\u00f3 ah\u00ed: se ve hasta ese punto. Suba el l\u00edmite para verla entera.',
    alLimiteDet: 'Ejecuci\u00f3n detenida a mano. La traza lleg\u00f3 al l\u00edmite de {1} y se cort\u00f3 ah\u00ed: se ve hasta ese punto. Suba el l\u00edmite para verla entera.',
    limiteMax: 'El taller guarda la salida de una ejecuci\u00f3n en la memoria de la p\u00e1gina: su l\u00edmite es de {1} MB. Para una traza mayor, ejecute ente (ente > run.txt 2>&1) y abra run.txt en el visor.',
    sinTrazaPortada: 'Ejecuci\u00f3n sin traza: sus valores est\u00e1n en la consola. Marque \u00abtraza\u00bb para recorrerla paso a paso.',
    errorCompil: 'error de compilaci\u00f3n',
    ejecucionDe: 'ejecuci\u00f3n de {1}',
    noImprimio: '(no imprimi\u00f3 nada)',
    cargado: 'Cargado el ejemplo \u00ab{1}\u00bb en lugar de {2}.',
    recuperarAnterior: 'Recuperar lo anterior',
    recuperarMio: 'Recuperar mi programa de antes',
    sigueGuardado: 'Su programa de antes sigue guardado:',
    copiado: 'copiado',
    copielo: 'c\u00f3pielo con Ctrl+C',
    irAlPaso: 'paso {1}: ir al paso que lo imprimi\u00f3',
    deEnlace: 'Programa abierto desde el enlace: {1}.',
    noEjecuto: 'No se ejecut\u00f3: {1} tiene un car\u00e1cter que el programa no puede leer.',
    yaHay: 'Ya hay un fichero \u00ab{1}\u00bb.',
    motorFalta: 'Falta el motor de la p\u00e1gina, motor/ente.js: lo hace la compilaci\u00f3n normal cuando emscripten est\u00e1 instalado, o web/construir.sh (v\u00e9ase \u00abWeb build\u00bb en el README); luego recargue la p\u00e1gina.',
    // the viewer's messages
    errorDeCompilacion: 'Error de compilaci\u00f3n',
    noSeEjecuto: 'No se ejecut\u00f3 nada: la compilaci\u00f3n se detuvo en',
    linea: ', l\u00ednea',
    incluidoDesde: 'incluido desde',
    indexando: 'indexando\u2026',
    noIndexado: 'El paso {1} a\u00fan no est\u00e1 indexado: se ir\u00e1 cuando llegue.',
    sinSalto: 'No hay salto que deshacer: b vuelve al paso de antes de un salto.',
    sinError: 'No hay ning\u00fan error en esta traza.',
    sinErrorAun: 'No hay ning\u00fan error en esta traza (por ahora: a\u00fan se est\u00e1 indexando).',
    sinLlamador: 'El paso est\u00e1 en {1}, que no tiene llamador: no hay adonde salir.',
    direccion: 'La direcci\u00f3n pide el paso {1}: abra la traza para ir a \u00e9l.',
    noLeer: 'No se pudo leer el fichero: {1}',
    falloInterno: 'Fallo interno: {1}',
    aMitad: 'El fichero empieza a mitad de una ejecuci\u00f3n: falta el listado del programa, se muestra lo que hay.',
    buscando: 'buscando\u2026',
    buscandoP: 'buscando\u2026 {1} %',
    contando: '\u00b7 contando\u2026',
    vez: '\u00b7 {1} vez en la traza',
    veces: '\u00b7 {1} veces en la traza',
    noValida: 'expresi\u00f3n no v\u00e1lida: {1}',
    estadoIndice: '{1} pasos, {2} int\u00e9rpretes (indexado en {3} s)',
    estadoIndice1: '{1} pasos, {2} int\u00e9rprete (indexado en {3} s)',
    estadoIndiceP: 'indexando {1} %: {2} pasos, {3} int\u00e9rpretes',
    estadoIndiceP1: 'indexando {1} %: {2} pasos, {3} int\u00e9rprete',
    detenidaError: 'La ejecuci\u00f3n se detuvo por un error. Tecla e: ir al error.',
    detenidaErrorM: 'La ejecuci\u00f3n se detuvo por un error{1}. Tecla e: ir al error.',
    // the message guide in the page (guia_pagina.js)
    guiaEnlace: 'qu\u00e9 significa',
    guiaEnlaceT: 'La entrada de este mensaje en la gu\u00eda de mensajes',
    guiaCerrar: 'Cerrar',
    guiaTitulo: 'Gu\u00eda de mensajes',
    // stepping by statement, breakpoints and watches (depurar.js)
    paSent: 'sentencia siguiente y anterior, entrando en las llamadas',
    paMismo: 'sentencia siguiente y anterior del mismo m\u00e9todo (tras la \u00faltima, el llamador)',
    paParada: 'parada siguiente y anterior (una parada se pone pulsando el n\u00famero de una l\u00ednea de las fuentes)',
    paVigia: 'paso siguiente y anterior en que cambia el par\u00e1metro o local vigilado (se vigila pulsando su nombre)',
    avParadasFuentes: 'Las paradas necesitan los ficheros del programa (bot\u00f3n Fuentes).',
    avSinParadas: 'No hay paradas: pulse el n\u00famero de una l\u00ednea para poner una.',
    avParadaTras: 'Ninguna parada despu\u00e9s de este paso.',
    avParadaAntes: 'Ninguna parada antes de este paso.',
    avSinSentAnt: 'No hay sentencia anterior.',
    avSinSentSig: 'No hay m\u00e1s sentencias.',
    avSinVigia: 'No se vigila nada: pulse el nombre de un par\u00e1metro o local para vigilarlo.',
    avVigilando: 'Vigilando {1}: w y W van al paso siguiente y anterior en que cambia.',
    avNoCambiaTras: '{1} no cambia despu\u00e9s de este paso.',
    avNoCambiaAntes: '{1} no cambia antes de este paso.',
    utf8: 'Este ejemplo est\u00e1 guardado en UTF-8: el editor muestra sus bytes como los lee el programa, en ISO-8859-1 (\u00f1 es \u00c3\u00b1).',
    // the viewer's panels, tree, search and files
    cabMetPosNiv: '(m\u00e9todo {1}), posici\u00f3n {2} \u00b7 nivel {3}',
    cabMetNiv: '(m\u00e9todo {1}) \u00b7 nivel {2}',
    cabMetPos: '(m\u00e9todo {1}), posici\u00f3n {2}',
    cabMet: '(m\u00e9todo {1})',
    cabNivel: '\u00b7 nivel {1}',
    cabMarca: '(marca de sentencia)',
    profundidad: 'profundidad {1}:',
    profundidadT: 'profundidad',
    llamadasMas: '\u2026 {1} llamadas m\u00e1s \u2026',
    sinLocales: '(sin par\u00e1metros ni locales)',
    leyendoAtras: 'leyendo m\u00e1s atr\u00e1s en la traza\u2026',
    buscandoAtras: 'buscando m\u00e1s atr\u00e1s\u2026 ({1} MB le\u00eddos)',
    valorInicial: ', el valor inicial',
    descPadre: 'desconocido: lleg\u00f3 en la llamada al padre, y no se lee',
    descCopia: 'desconocido: se copi\u00f3 en la llamada, y no se lee',
    descNi: 'desconocido: ni se asigna ni se lee en los {1} MB le\u00eddos',
    unaCopia: 'una copia de {1} (su n\u00famero se ve cuando se lee)',
    pasoLee: 'el paso que lo lee',
    pasoDio: 'el paso que le dio el valor',
    repitiendo: 'repitiendo la ejecuci\u00f3n hasta el paso {1}\u2026',
    leyendoTraza: 'leyendo la traza\u2026',
    nada: '(nada)',
    pilaVacia: '(pila vac\u00eda)',
    finEjecucion: 'fin de la ejecuci\u00f3n',
    efAsigna: 'asignaci\u00f3n',
    efLista: 'lista',
    efDestruido: 'destrucci\u00f3n',
    efSalida: 'l\u00ednea impresa',
    efFin: 'fin del int\u00e9rprete',
    efNuevo: 'nuevo int\u00e9rprete',
    efPila: 'pila',
    lineaFinal: '(la l\u00ednea vac\u00eda con que termina toda ejecuci\u00f3n)',
    lineaVacia: '(l\u00ednea vac\u00eda)',
    finLineaErr: '(fin de l\u00ednea: el valor impreso fue a la salida de error)',
    errorAquiM: 'La ejecuci\u00f3n se detuvo aqu\u00ed por un error: \u00ab{1}\u00bb (de la salida de error).',
    errorAqui: 'La ejecuci\u00f3n se detuvo aqu\u00ed por un error (su mensaje est\u00e1 en la salida de error).',
    cortaAqui: 'La traza se corta aqu\u00ed.',
    sinCodigo: '(el listado no muestra el c\u00f3digo de este m\u00e9todo)',
    delCodigo: 'La instrucci\u00f3n es del c\u00f3digo de \u00ab{1}\u00bb, al que se vuelve desde esta sentencia.',
    cortadaEnN: 'La traza se corta aqu\u00ed: el fichero termina en el paso {1}, con {2} int\u00e9rpretes sin terminar (ejecuci\u00f3n interrumpida o salida recortada).{3}',
    cortadaEn1: 'La traza se corta aqu\u00ed: el fichero termina en el paso {1}, con {2} int\u00e9rprete sin terminar (ejecuci\u00f3n interrumpida o salida recortada).{3}',
    cortadaEn: 'La traza se corta aqu\u00ed: el fichero termina en el paso {1} (ejecuci\u00f3n interrumpida o salida recortada).{2}',
    lineaCortada: 'Su \u00faltima l\u00ednea est\u00e1 cortada a medias.',
    errorDeErrores: ': \u00ab{1}\u00bb (de la salida de error)',
    mensajeAparte: '(el mensaje fue a la salida de error: \u00e1bralo como segundo fichero)',
    ilegible: 'Este fichero no se puede leer bien: tiene pasos fuera de todo int\u00e9rprete, porque sus l\u00edneas \u00abNUEVO INTERPRETE\u00bb no son como las escribe ente (\u00bfotra codificaci\u00f3n, o l\u00edneas cambiadas?). El \u00e1rbol no es fiel.{1}',
    yaNoSeLee: 'El fichero {1} ya no se puede leer: ha cambiado o se ha borrado en el disco. \u00c1bralo de nuevo.',
    lecturaAmbas: 'El fichero est\u00e1 en UTF-8 (convertido, por ejemplo con iconv): se lee como el ISO-8859-1 original; sus l\u00edneas terminan en CR LF: se leen como LF.',
    lecturaUtf8: 'El fichero est\u00e1 en UTF-8 (convertido, por ejemplo con iconv): se lee como el ISO-8859-1 original.',
    lecturaCrlf: 'El fichero sus l\u00edneas terminan en CR LF: se leen como LF.',
    pedia: 'La direcci\u00f3n ped\u00eda el paso {1}, pero la traza tiene {2}.',
    antesDeEmpezar: 'La traza se corta antes de empezar la ejecuci\u00f3n (no llega al r\u00f3tulo INTERPRETE).',
    antesDeInstr: 'La traza se corta antes de ejecutar ninguna instrucci\u00f3n.',
    sinInstr: 'Se empez\u00f3 un int\u00e9rprete, pero no lleg\u00f3 a ejecutar ninguna instrucci\u00f3n.',
    sinMain: 'La ejecuci\u00f3n no tiene ning\u00fan paso: el programa no tiene un m\u00e9todo main.',
    arbMetodo: 'm\u00e9todo {1}',
    pasoN: 'paso {1}',
    fuentesL: 'Fuentes',
    fuentesLT: 'Los ficheros del programa (test.fc y los que incluye): con ellos, los valores de cada paso son los exactos, de repetir la ejecuci\u00f3n',
    arbPasos: ', {1} pasos',
    arbPadre: 'llamada al padre, con los par\u00e1metros de quien llama',
    arbArgs: 'llamado con ({1})',
    arbDetenido: '\u2716 detenido por un error',
    arbCortado: '\u2026 cortado',
    noLatin1: 'sin resultados: \u00ab{1}\u00bb no es texto Latin-1',
    busError: 'error: {1}',
    unico: '\u00fanico resultado: en el paso {1}',
    sinResultados: 'sin resultados',
    enPasoFinal: 'en el paso {1}, desde el final',
    enPasoPrincipio: 'en el paso {1}, desde el principio',
    enPaso: 'en el paso {1}',
    anadaFicheros: '(a\u00f1ada los ficheros del programa para ver sus listas, entes y textos)',
    sinMotorRep: 'Sin el motor de la p\u00e1gina (motor/ente.js) no se puede repetir la ejecuci\u00f3n.',
    faltaTest: 'Entre los ficheros a\u00f1adidos falta test.fc, el que ejecuta el programa (a\u00f1adidos: {1}).',
    comprobando: 'comprobando {1}\u2026',
    noSonDeTraza: 'Los ficheros a\u00f1adidos ({1}) no son los de esta traza: lo que compilan no es el listado que hay antes de la ejecuci\u00f3n en la traza{2}. Los paneles siguen mostrando solo lo que prueba la traza.',
    motorFalloRep: '(el motor fall\u00f3: {1})',
    sonDeTraza: 'Los ficheros son los de la traza: los valores de cada paso salen ahora de repetir la ejecuci\u00f3n.',
    noLlego: 'La repetici\u00f3n no lleg\u00f3 a este paso{1}.',
    repetida: '(repetida la ejecuci\u00f3n: {1} ms)',
    fueraDeFuentes: '(el paso no est\u00e1 en ninguna sentencia de las fuentes)',
    lineaColumna: '{1}, l\u00ednea {2}, columna {3}',
    grEntes: 'entes ({1})',
    grListas: 'listas ({1})',
    grTextos: 'textos ({1})',
    grMas: '(\u2026 y {1} m\u00e1s)',
    padres: 'padres',
    noGuardar: 'No se pudo guardar el programa en este navegador: {1}',
    recuperado: 'Recuperado el programa que hab\u00eda antes del enlace ({1}).',
    motorFallo2: 'El motor fall\u00f3: {1}',
    noLeerErr: 'No se pudo leer la salida de error: {1}',
    sinByte: 'Un fichero tiene caracteres sin byte en ISO-8859-1: corr\u00edjalo antes de bajarlo (ejecute para ver d\u00f3nde).',
    nombreMalo: 'Un nombre de fichero con caracteres de ISO-8859-1 y, para una carpeta, \u00ab/\u00bb entre nombres que no sean \u00ab.\u00bb ni \u00ab..\u00bb.',
    ficheroCarpeta: '\u00ab{1}\u00bb ser\u00eda a la vez un fichero y una carpeta.',
    enlaceMalo: 'El enlace no trae un programa legible ({1}).',
    vacio: 'El fichero \u00ab{1}\u00bb est\u00e1 vac\u00edo: no hay nada que mostrar.',
    noEsSalida: '\u00ab{1}\u00bb no parece una salida de ente: una salida empieza con la lista de textos (\u00abN textos\u00bb) o con un informe \u00abError en \u2026\u00bb de la compilaci\u00f3n.',
    primeras: 'Sus primeras l\u00edneas:',
    listadoRecortado: '(listado recortado)',
    recortado: '(recortado)',
    recortadoP: '(\u2026 recortado)',
    salidaErrorDe: 'Salida de error ({1})',
    valoresImpresos: 'Los valores impresos, en orden, sin su lugar en la traza.',
    nombreErrores: '{1} (salida de error)',
    noHayPaso: 'No hay paso {1}: los pasos van de 1 a {2}.',
    noNumero: '\u00ab{1}\u00bb no es un n\u00famero de paso: los pasos van de 1 a {2}.',
    porAhora: '{1} por ahora',
    primerosTrozos: '(la consola muestra los primeros {1} trozos; el resto est\u00e1 en la descarga)',
    primeros4: '(la consola muestra los primeros 4 MB de lo impreso; el resto est\u00e1 en la descarga)',
    enlaceSinTest: 'el enlace no trae un test.fc',
    enlaceNoTexto: 'el enlace trae un fichero que no es texto',
    nombreNuevo: 'Nombre del fichero nuevo (para requiere "nombre"):',
    quitarFicheroT: 'Quitar el fichero',
    quitarFichero: '\u00bfQuitar el fichero \u00ab{1}\u00bb?',
    caracterMalo: 'el car\u00e1cter \u00ab{1}\u00bb ({2}) no existe en ISO-8859-1, el juego de caracteres que lee el programa',
  },
  en: {
    titVisor: 'ente trace viewer',
    titTaller: 'ente playground',
    visor: 'viewer',
    taller: 'playground',
    traza: 'Trace',
    erroresAparte: 'Standard error apart',
    abrirTraza: 'Open a saved trace',
    escribir: 'Write and run a program',
    primerPaso: 'First step (Home)',
    pasoAnterior: 'Previous step (\u2190 or k)',
    pasoSiguiente: 'Next step (\u2192 or j)',
    saltarT: 'Step over the call: next step of this method (o, F10)',
    saltar: 'over',
    salirT: 'Out to the caller (u, Shift+F11)',
    salir: 'out',
    vueltaT: 'From a call to its end and back (% or r)',
    errorT: 'First error (e)',
    error: 'error',
    volverT: 'Back to the step before the last jump (b)',
    volver: '\u21b6 back',
    ultimoT: 'Last step (End)',
    paso: 'step',
    de: 'of',
    irPasoT: 'Go to step N (g)',
    buscarP: 'search the trace (/)',
    buscarT: 'Enter: next, Shift+Enter: previous; n / N outside the box',
    resAnterior: 'Previous result (N)',
    resSiguiente: 'Next result (n)',
    regularT: 'Search for a JavaScript regular expression (case-insensitive)',
    teclasT: 'Keys (?)',
    ejecutar: '\u25b6 Run',
    ejecutarT: 'Compile and run (Ctrl+Enter)',
    detener: '\u25a0 Stop',
    detenerT: 'Stop the run',
    trazaT: 'Without the trace only the printed values are kept: much faster',
    trazaC: 'trace',
    limite: 'cap',
    limiteT: 'Up to 300 MB: the output is kept in the page\u2019s memory',
    ejemplosT: 'Load an example (replaces the files)',
    ejemplos: 'Examples\u2026',
    ficheroT: 'Add a file for requiere',
    fichero: '+ file',
    compartirT: 'A link that carries all the files',
    compartir: 'Share',
    fuentesT: 'Download the program\u2019s files',
    fuentes: '\u2193 sources',
    runT: 'What ente > run.txt 2>&1 writes',
    salidaT: 'Standard output alone',
    salidaB: '\u2193 output',
    erroresT: 'Standard error alone: the printed values',
    erroresB: '\u2193 errors',
    consola: 'Console',
    portada1: 'Choose or drop here a file with the output of ente, for instance',
    portadaTaller: 'Write a program above and press Run (Ctrl+Enter): the run opens here, step by step.',
    anchoT: 'Drag to change the width',
    pestPaso: 'Step',
    pestPrograma: 'Program',
    sentencia: 'Statement',
    codigoMetodo: 'Code of the method',
    locales: 'Parameters and locals after the step',
    pila: 'Stack before the step',
    imprime: 'What the step prints',
    alVolver: 'On return from the call',
    textoTraza: 'Text of the trace',
    teclas: 'Keys',
    a1: 'next step (into calls)',
    a2: 'previous step',
    a3: 'step over the call: next step of the same method',
    a4: 'the same, backwards',
    a5: 'out to the caller',
    a6: 'from a call to the end of the called method, and back to the call',
    a7: 'go to step N',
    a8: 'search; next and previous result',
    a9: 'first error',
    a10: 'back to the step before the last jump (g, search, click, o, u, %, Home, End)',
    a11: 'in the playground: run; the keys then go to the viewer',
    a12: 'in the editor or a box: leave it, so that the keys go to the viewer',
    a13: 'first and last step',
    a14: 'opens and closes this help',
    k1: 'Shift+F11',
    k1u: 'u, Shift+F11',
    k2: 'b Backspace',
    k3: 'Ctrl+Enter',
    k4: 'Home End',
    p1: 'Above the step, the callers: each leads to the step where it called. On the right, the interpreter\u2019s parameters and locals after the step, each with the step that gave it its value.',
    p2a: 'A step is one instruction run. The first of each statement is its marker, which the trace writes as the line',
    p2b: 'with the statement\u2019s text; the others as',
    p3a: 'The page\u2019s address keeps the step (',
    p3b: '): on a reload or from a link, choose the same trace and it comes back to it.',
    idiomaB: 'Espa\u00f1ol',
    idiomaT: 'Mostrar la p\u00e1gina en espa\u00f1ol',
    sinMotor: 'no engine: motor/ente.js is missing (web/construir.sh)',
    empezando: 'starting\u2026',
    ejecutando: 'running\u2026',
    progreso: '{1} instructions, {2} of trace',
    fin: '{1}, {2} s, {3}',
    detenida: 'stopped',
    cortadaLim: 'cut at the cap',
    sinTerminar: 'not finished',
    estadoN: 'status {1}',
    deSalida: '{1} of output',
    sinTraza: 'no trace',
    detenidaMano: 'Run stopped by hand.',
    motorFallo: 'The page\u2019s engine failed ({1}): the run did not end as the native program\u2019s.',
    alLimite: 'The trace reached the cap of {1} and was cut there: it shows up to that point. Raise the cap to see it whole.',
    alLimiteDet: 'Run stopped by hand. The trace reached the cap of {1} and was cut there: it shows up to that point. Raise the cap to see it whole.',
    limiteMax: 'The playground keeps a run\u2019s output in the page\u2019s memory: its cap is {1} MB. For a larger trace, run ente (ente > run.txt 2>&1) and open run.txt in the viewer.',
    sinTrazaPortada: 'Run without the trace: its values are in the console. Tick \u201ctrace\u201d to walk through it step by step.',
    errorCompil: 'compile error',
    ejecucionDe: 'run of {1}',
    noImprimio: '(printed nothing)',
    cargado: 'Loaded the example \u201c{1}\u201d in place of {2}.',
    recuperarAnterior: 'Bring back what was there',
    recuperarMio: 'Bring back my program from before',
    sigueGuardado: 'Your program from before is still kept:',
    copiado: 'copied',
    copielo: 'copy it with Ctrl+C',
    irAlPaso: 'step {1}: go to the step that printed it',
    deEnlace: 'Program opened from the link: {1}.',
    noEjecuto: 'Not run: {1} has a character the program cannot read.',
    yaHay: 'There is already a file \u201c{1}\u201d.',
    motorFalta: 'The page\u2019s engine, motor/ente.js, is missing: the normal build makes it when emscripten is installed, or web/construir.sh does (see \u201cWeb build\u201d in the README); then reload the page.',
    errorDeCompilacion: 'Compile error',
    noSeEjecuto: 'Nothing ran: the compilation stopped in',
    linea: ', line',
    incluidoDesde: 'included from',
    indexando: 'indexing\u2026',
    noIndexado: 'Step {1} is not indexed yet: the page goes there when it is.',
    sinSalto: 'No jump to undo: b goes back to the step before a jump.',
    sinError: 'There is no error in this trace.',
    sinErrorAun: 'There is no error in this trace (so far: it is still being indexed).',
    sinLlamador: 'The step is in {1}, which has no caller: there is nowhere to go out to.',
    direccion: 'The address asks for step {1}: open the trace to go there.',
    noLeer: 'The file could not be read: {1}',
    falloInterno: 'Internal failure: {1}',
    aMitad: 'The file starts in the middle of a run: the program\u2019s listing is missing; what there is is shown.',
    buscando: 'searching\u2026',
    buscandoP: 'searching\u2026 {1} %',
    contando: '\u00b7 counting\u2026',
    vez: '\u00b7 {1} time in the trace',
    veces: '\u00b7 {1} times in the trace',
    noValida: 'invalid expression: {1}',
    estadoIndice: '{1} steps, {2} interpreters (indexed in {3} s)',
    estadoIndice1: '{1} steps, {2} interpreter (indexed in {3} s)',
    estadoIndiceP: 'indexing {1} %: {2} steps, {3} interpreters',
    estadoIndiceP1: 'indexing {1} %: {2} steps, {3} interpreter',
    detenidaError: 'The run stopped on an error. Key e: go to the error.',
    detenidaErrorM: 'The run stopped on an error{1}. Key e: go to the error.',
    guiaEnlace: 'what it means',
    guiaEnlaceT: 'This message\u2019s entry in the message guide',
    guiaCerrar: 'Close',
    guiaTitulo: 'Message guide',
    paSent: 'next and previous statement, into calls',
    paMismo: 'next and previous statement of the same method (after its last, the caller)',
    paParada: 'next and previous breakpoint hit (a click on a line number of the sources sets one)',
    paVigia: 'next and previous step where the watched parameter or local changes (a click on its name watches it)',
    avParadasFuentes: 'Breakpoints need the program\u2019s files (button Sources).',
    avSinParadas: 'No breakpoints: click a line number to set one.',
    avParadaTras: 'No breakpoint hit after this step.',
    avParadaAntes: 'No breakpoint hit before this step.',
    avSinSentAnt: 'No previous statement.',
    avSinSentSig: 'No more statements.',
    avSinVigia: 'Nothing watched: click the name of a parameter or local to watch it.',
    avVigilando: 'Watching {1}: w and W go to the next and previous step where it changes.',
    avNoCambiaTras: '{1} does not change after this step.',
    avNoCambiaAntes: '{1} does not change before this step.',
    utf8: 'This example is saved in UTF-8: the editor shows its bytes as the program reads them, in ISO-8859-1 (\u00f1 is \u00c3\u00b1).',
    cabMetPosNiv: '(method {1}), position {2} \u00b7 level {3}',
    cabMetNiv: '(method {1}) \u00b7 level {2}',
    cabMetPos: '(method {1}), position {2}',
    cabMet: '(method {1})',
    cabNivel: '\u00b7 level {1}',
    cabMarca: '(statement marker)',
    profundidad: 'depth {1}:',
    profundidadT: 'depth',
    llamadasMas: '\u2026 {1} more calls \u2026',
    sinLocales: '(no parameters or locals)',
    leyendoAtras: 'reading further back in the trace\u2026',
    buscandoAtras: 'searching further back\u2026 ({1} MB read)',
    valorInicial: ', the initial value',
    descPadre: 'unknown: it came in the call to the parent, and is not read',
    descCopia: 'unknown: it was copied in the call, and is not read',
    descNi: 'unknown: neither assigned nor read in the {1} MB read',
    unaCopia: 'a copy of {1} (its number shows when it is read)',
    pasoLee: 'the step that reads it',
    pasoDio: 'the step that gave it its value',
    repitiendo: 'replaying the run up to step {1}\u2026',
    leyendoTraza: 'reading the trace\u2026',
    nada: '(nothing)',
    pilaVacia: '(empty stack)',
    finEjecucion: 'end of the run',
    efAsigna: 'assignment',
    efLista: 'list',
    efDestruido: 'destruction',
    efSalida: 'printed line',
    efFin: 'end of the interpreter',
    efNuevo: 'new interpreter',
    efPila: 'stack',
    lineaFinal: '(the empty line every run ends with)',
    lineaVacia: '(empty line)',
    finLineaErr: '(end of line: the printed value went to standard error)',
    errorAquiM: 'The run stopped here on an error: \u201c{1}\u201d (from standard error).',
    errorAqui: 'The run stopped here on an error (its message is in standard error).',
    cortaAqui: 'The trace is cut here.',
    sinCodigo: '(the listing does not show this method\u2019s code)',
    delCodigo: 'The instruction belongs to the code of \u201c{1}\u201d, which this statement goes back to.',
    cortadaEnN: 'The trace is cut here: the file ends at step {1}, with {2} interpreters not finished (run interrupted or output cut short).{3}',
    cortadaEn1: 'The trace is cut here: the file ends at step {1}, with {2} interpreter not finished (run interrupted or output cut short).{3}',
    cortadaEn: 'The trace is cut here: the file ends at step {1} (run interrupted or output cut short).{2}',
    lineaCortada: 'Its last line is cut halfway.',
    errorDeErrores: ': \u201c{1}\u201d (from standard error)',
    mensajeAparte: '(the message went to standard error: open it as a second file)',
    ilegible: 'This file cannot be read well: it has steps outside any interpreter, because its \u201cNUEVO INTERPRETE\u201d lines are not as ente writes them (another encoding, or lines changed?). The tree is not faithful.{1}',
    yaNoSeLee: 'The file {1} can no longer be read: it changed or was deleted on the disk. Open it again.',
    lecturaAmbas: 'The file is in UTF-8 (converted, for instance with iconv): it is read as the original ISO-8859-1; its lines end in CR LF: they are read as LF.',
    lecturaUtf8: 'The file is in UTF-8 (converted, for instance with iconv): it is read as the original ISO-8859-1.',
    lecturaCrlf: 'The file\u2019s lines end in CR LF: they are read as LF.',
    pedia: 'The address asked for step {1}, but the trace has {2}.',
    antesDeEmpezar: 'The trace is cut before the run starts (it does not reach the INTERPRETE heading).',
    antesDeInstr: 'The trace is cut before any instruction runs.',
    sinInstr: 'An interpreter was started, but it ran no instruction.',
    sinMain: 'The run has no step: the program has no main method.',
    arbMetodo: 'method {1}',
    pasoN: 'step {1}',
    fuentesL: 'Sources',
    fuentesLT: 'The program\u2019s files (test.fc and those it includes): with them, each step\u2019s values are the exact ones, from replaying the run',
    arbPasos: ', {1} steps',
    arbPadre: 'call to the parent, with the caller\u2019s parameters',
    arbArgs: 'called with ({1})',
    arbDetenido: '\u2716 stopped by an error',
    arbCortado: '\u2026 cut',
    noLatin1: 'no results: \u201c{1}\u201d is not Latin-1 text',
    busError: 'error: {1}',
    unico: 'only result: at step {1}',
    sinResultados: 'no results',
    enPasoFinal: 'at step {1}, from the end',
    enPasoPrincipio: 'at step {1}, from the start',
    enPaso: 'at step {1}',
    anadaFicheros: '(add the program\u2019s files to see its lists, entities and texts)',
    sinMotorRep: 'Without the page\u2019s engine (motor/ente.js) the run cannot be replayed.',
    faltaTest: 'The files added lack test.fc, the one the program runs (added: {1}).',
    comprobando: 'checking {1}\u2026',
    noSonDeTraza: 'The files added ({1}) are not this trace\u2019s: what they compile is not the listing before the run in the trace{2}. The panels go on showing only what the trace proves.',
    motorFalloRep: '(the engine failed: {1})',
    sonDeTraza: 'The files are the trace\u2019s: each step\u2019s values now come from replaying the run.',
    noLlego: 'The replay did not reach this step{1}.',
    repetida: '(run replayed: {1} ms)',
    fueraDeFuentes: '(the step is in no statement of the sources)',
    lineaColumna: '{1}, line {2}, column {3}',
    grEntes: 'entities ({1})',
    grListas: 'lists ({1})',
    grTextos: 'texts ({1})',
    grMas: '(\u2026 and {1} more)',
    padres: 'parents',
    noGuardar: 'The program could not be saved in this browser: {1}',
    recuperado: 'Brought back the program there was before the link ({1}).',
    motorFallo2: 'The engine failed: {1}',
    noLeerErr: 'Standard error could not be read: {1}',
    sinByte: 'A file has characters with no byte in ISO-8859-1: correct it before downloading it (run it to see where).',
    nombreMalo: 'A file name with characters of ISO-8859-1 and, for a folder, \u201c/\u201d between names other than \u201c.\u201d and \u201c..\u201d.',
    ficheroCarpeta: '\u201c{1}\u201d would be a file and a folder at once.',
    enlaceMalo: 'The link carries no readable program ({1}).',
    vacio: 'The file \u201c{1}\u201d is empty: there is nothing to show.',
    noEsSalida: '\u201c{1}\u201d does not look like an output of ente: an output starts with the list of texts (\u201cN textos\u201d) or with a compile report \u201cError en \u2026\u201d.',
    primeras: 'Its first lines:',
    listadoRecortado: '(listing cut short)',
    recortado: '(cut short)',
    recortadoP: '(\u2026 cut short)',
    salidaErrorDe: 'Standard error ({1})',
    valoresImpresos: 'The printed values, in order, without their place in the trace.',
    nombreErrores: '{1} (standard error)',
    noHayPaso: 'There is no step {1}: the steps go from 1 to {2}.',
    noNumero: '\u201c{1}\u201d is not a step number: the steps go from 1 to {2}.',
    porAhora: '{1} so far',
    primerosTrozos: '(the console shows the first {1} pieces; the rest is in the download)',
    primeros4: '(the console shows the first 4 MB of what was printed; the rest is in the download)',
    enlaceSinTest: 'the link carries no test.fc',
    enlaceNoTexto: 'the link carries a file that is not text',
    nombreNuevo: 'Name of the new file (for requiere "name"):',
    quitarFicheroT: 'Remove the file',
    quitarFichero: 'Remove the file \u201c{1}\u201d?',
    caracterMalo: 'the character \u201c{1}\u201d ({2}) does not exist in ISO-8859-1, the character set the program reads',
  },
};

const IDIOMA_GUARDADO = 'ente.idioma';

function idiomaActual() {
  try {
    return localStorage.getItem(IDIOMA_GUARDADO) === 'en' ? 'en' : 'es';
  } catch (e) {
    return 'es';
  }
}

// A text of the table in the page's language, with its values in place of {1}, {2}...
function tr(nombre, ...valores) {
  const t = TEXTOS_PAGINA[idiomaActual()][nombre] || TEXTOS_PAGINA.es[nombre] || nombre;
  return t.replace(/\{(\d)\}/g, (_, i) => String(valores[i - 1]));
}

const Idioma = (function () {
  // Where the program's own output and source show: never translated.
  const DEL_PROGRAMA = '#consolaValores, #crudo, #instruccion, #sentencia, #codigo, #pila, #efectos, #vuelta, #programa, #editor, #variables, #arbolFilas, #migas, #guiaEntrada .guia-cuerpo, pre, code, .fuente, .mensaje-error, textarea, script, style';
  // The page's own words inside those parts: notes, labels of what a step does, the tree's
  // counts and ends, the links to steps; the values they carry stay as they are.
  const PROPIOS = '.gris, .nota, .desconocido, .efecto > .tipo, .efecto i, .args, .fin, #variables a[data-paso], .fich-cerrar';
  const ATRIBUTOS = ['title', 'placeholder'];
  const junto = (s) => s.replace(/\s+/g, ' ').trim();

  // The Spanish texts, the exact ones by their words and those with values as patterns.
  const exactos = new Map();
  const patrones = [];
  for (const [nombre, texto] of Object.entries(TEXTOS_PAGINA.es)) {
    if (/\{\d\}/.test(texto)) {
      const partes = texto.split(/\{(\d)\}/);
      const orden = [];
      let rx = '';
      partes.forEach((p, i) => {
        if (i % 2) {
          orden.push(+p);
          rx += '(.*?)';
        } else rx += p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
      });
      patrones.push({ nombre, rx: new RegExp('^' + rx + '$', 's'), orden });
    } else if (!exactos.has(junto(texto))) exactos.set(junto(texto), nombre);
  }

  // What the text says in English, or null when it is none of the table's texts.
  function traducir(texto) {
    const j = junto(texto);
    if (!j) return null;
    const n = exactos.get(j);
    let r = null;
    if (n) r = TEXTOS_PAGINA.en[n];
    else {
      for (const p of patrones) {
        const m = p.rx.exec(j);
        if (!m) continue;
        const valores = [];
        p.orden.forEach((k, i) => (valores[k - 1] = traducirValor(m[i + 1])));
        r = TEXTOS_PAGINA.en[p.nombre].replace(/\{(\d)\}/g, (_, i) => valores[i - 1]);
        break;
      }
    }
    if (r == null) return null;
    const lead = /^\s*/.exec(texto)[0];
    const trail = /\s*$/.exec(texto)[0];
    return lead + r + trail;
  }
  // A value inside a text may be one of the table's texts itself ("detenida" in the run's
  // end); a shorter text each time, so this ends.
  function traducirValor(v) {
    const t = traducir(v);
    return t == null ? v : t;
  }

  const originales = new WeakMap(); // node -> its Spanish text; element -> { attribute: text }
  let ingles = false;

  function fuera(nodo) {
    const e = nodo.nodeType === 1 ? nodo : nodo.parentElement;
    if (!e) return true;
    if (!e.closest(DEL_PROGRAMA)) return false;
    // A link to a step says which in its title, also where its text is a method's name.
    if (nodo.nodeType === 1 && e.matches('a[data-paso], .prof')) return false;
    const p = e.closest(PROPIOS);
    return !p || !!p.closest('pre, code, .fuente, .mensaje-error, textarea');
  }

  function textoDe(n) {
    if (!ingles) return;
    const t = traducir(n.nodeValue);
    if (t == null || t === n.nodeValue) return;
    originales.set(n, n.nodeValue);
    n.nodeValue = t;
  }

  function atributosDe(e) {
    if (!ingles) return;
    for (const a of ATRIBUTOS) {
      const v = e.getAttribute(a);
      if (v == null) continue;
      const t = traducir(v);
      if (t == null || t === v) continue;
      const o = originales.get(e) || {};
      o[a] = v;
      originales.set(e, o);
      e.setAttribute(a, t);
    }
  }

  function recorrer(raiz) {
    if (raiz.nodeType === 3) {
      if (!fuera(raiz)) textoDe(raiz);
      return;
    }
    if (raiz.nodeType !== 1) return;
    const dentro = (n) => n.matches(DEL_PROGRAMA) && !n.querySelector(PROPIOS + ', a[data-paso], .prof');
    if (!fuera(raiz)) atributosDe(raiz);
    else if (dentro(raiz)) return;
    const w = document.createTreeWalker(raiz, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
      acceptNode: (n) => (n.nodeType === 1 && dentro(n) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
    });
    for (let n = w.nextNode(); n; n = w.nextNode()) {
      if (fuera(n)) continue;
      if (n.nodeType === 3) textoDe(n);
      else atributosDe(n);
    }
  }

  // Back to Spanish: every text put in place goes back to what it was.
  function deshacer() {
    const w = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let n = w.currentNode; n; n = w.nextNode()) {
      const o = originales.get(n);
      if (o == null) continue;
      if (n.nodeType === 3) n.nodeValue = o;
      else for (const [a, v] of Object.entries(o)) n.setAttribute(a, v);
      originales.delete(n);
    }
  }

  function titulo() {
    const t = ingles ? traducir(document.title) : null;
    if (t != null && t !== document.title) document.title = t;
  }

  const observador = new MutationObserver((cambios) => {
    if (!ingles) return;
    for (const c of cambios) {
      if (c.type === 'childList') c.addedNodes.forEach(recorrer);
      else if (c.type === 'characterData') {
        if (!fuera(c.target)) textoDe(c.target);
      } else if (c.type === 'attributes' && !fuera(c.target)) atributosDe(c.target);
    }
    titulo();
  });

  function boton() {
    let b = document.getElementById('bIdioma');
    if (!b) {
      b = document.createElement('button');
      b.id = 'bIdioma';
      b.lang = 'en';
      const h1 = document.querySelector('header h1');
      if (h1) h1.after(b);
      else document.body.prepend(b);
      b.addEventListener('click', () => poner(ingles ? 'es' : 'en'));
    }
    // The switch names the other language in that language: it is never translated.
    b.textContent = ingles ? TEXTOS_PAGINA.en.idiomaB : TEXTOS_PAGINA.es.idiomaB;
    b.title = ingles ? TEXTOS_PAGINA.en.idiomaT : TEXTOS_PAGINA.es.idiomaT;
    b.dataset.idioma = ingles ? 'en' : 'es';
  }

  function poner(idioma, guardar) {
    ingles = idioma === 'en';
    if (guardar !== false) {
      try {
        localStorage.setItem(IDIOMA_GUARDADO, idioma);
      } catch (e) {
        /* kept for this page only */
      }
    }
    document.documentElement.lang = ingles ? 'en' : 'es';
    document.body.dataset.idioma = ingles ? 'en' : 'es';
    if (ingles) {
      recorrer(document.body);
      document.title = traducir(document.title) || document.title;
    } else {
      deshacer();
      const t = document.body.classList.contains('modo-taller');
      document.title = t ? TEXTOS_PAGINA.es.titTaller : TEXTOS_PAGINA.es.titVisor;
    }
    boton();
    document.dispatchEvent(new CustomEvent('idioma', { detail: idioma }));
  }

  observador.observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true, attributeFilter: ATRIBUTOS });
  poner(idiomaActual(), false);
  // The title is set by the playground's mode as the page starts.
  new MutationObserver(titulo).observe(document.querySelector('title') || document.head, { childList: true, subtree: true, characterData: true });
  return { poner, traducir };
})();
