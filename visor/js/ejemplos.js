// Written by visor/herramientas/ejemplos.py from examples/ and docs/: do not edit.
/* exported EJEMPLOS */
'use strict';
const EJEMPLOS = [
{
"ficheros": {
"test.fc": "# A small tour of the language. Run it from this folder: the program reads test.fc.\n# Module data: an integer, a text, a list and an entity with methods.\nveces 3\nsaludo \"hola\"\ncolores <\"rojo\", \"verde\", \"azul\">\ncontador [\n  total 0\n  incrementa { total = total + 1 }\n  valor { = total }\n]\n\n# A method with a parameter and a selection.\ntamano $n {\n  segun n {\n    0: = \"nada\"\n    1..2: = \"poco\"\n    otro: = \"mucho\"\n  }\n}\n\nmain {\n  locales i, texto\n  texto = saludo + \",\"\n  cada c en colores: texto = texto + \" \" + c\n  texto\n  \"; multiplos de 3:\"\n  cada n en <1..10> donde n % 3 = 0 {\n    \" \"\n    n\n  }\n  \"; \"\n  i = 0\n  mientras i < veces {\n    i = i + 1\n    contador.incrementa\n  }\n  contador.valor\n  \" es \"\n  tamano(i)\n}\n"
},
"grupo": "examples/",
"nombre": "test.fc (recorrido del lenguaje)"
},
{
"ficheros": {
"test.fc": "# Factorials from 1 to 7, recursively. 8! no longer fits in 16 bits.\nfactorial $n {\n  si n < 2: devolver 1\n  = n * factorial(n - 1)\n}\nmain {\n  local i\n  i = 1\n  mientras i <= 7 {\n    factorial(i)\n    \" \"\n    i = i + 1\n  }\n}\n"
},
"grupo": "examples/",
"nombre": "factorial"
},
{
"ficheros": {
"test.fc": "# The first Fibonacci numbers with a loop, and one of them again by recursion.\nfib $n {\n  si n < 2: devolver n\n  = fib(n - 1) + fib(n - 2)\n}\nmain {\n  locales a, b, c, i\n  a = 0\n  b = 1\n  i = 0\n  mientras i < 12 {\n    a\n    \" \"\n    c = a + b\n    a = b\n    b = c\n    i = i + 1\n  }\n  \"/ \"\n  fib(6)\n}\n"
},
"grupo": "examples/",
"nombre": "fibonacci"
},
{
"ficheros": {
"test.fc": "# Keeps the even numbers of a list in a new list.\npares $l {\n  locales r, anadido\n  r = <>\n  cada x en l donde x % 2 = 0: anadido = r.anadir(x)\n  = r\n}\nnumeros <1..6>\nmain {\n  local l\n  l = pares(numeros)\n  cada x en l {\n    x\n    \" \"\n  }\n  l.num\n}\n"
},
"grupo": "examples/",
"nombre": "filtrar_lista"
},
{
"ficheros": {
"test.fc": "# A hierarchy of shapes: each kind adds to the description of the kind it comes from.\nfigura [\n  nombre \"figura\"\n  describe { = \"soy \" + nombre }\n  area { = 0 }\n]\nrectangulo es figura [\n  nombre \"rectangulo\"\n  ancho 3\n  alto 2\n  area { = ancho * alto }\n  describe { = ... + \" de cuatro lados\" }\n]\ncuadrado es rectangulo [\n  nombre \"cuadrado\"\n  ancho 2\n  alto 2\n  describe { = ... + \" iguales\" }\n]\nmain {\n  figura.describe\n  \"; \"\n  rectangulo.describe\n  \"; \"\n  cuadrado.describe\n  \"; areas \"\n  rectangulo.area\n  \" y \"\n  cuadrado.area\n}\n"
},
"grupo": "examples/",
"nombre": "jerarquia"
},
{
"ficheros": {
"test.fc": "# Joins the words of a list into one text, with commas between them.\nunir $palabras {\n  locales texto, n\n  texto = \"\"\n  n = 0\n  cada p en palabras {\n    si n > 0: texto = texto + \", \"\n    texto = texto + p\n    n = n + 1\n  }\n  = texto\n}\npalabras <\"uno\", \"dos\", \"tres\">\nmain {\n  unir(palabras)\n  \".\"\n}\n"
},
"grupo": "examples/",
"nombre": "texto_en_bucle"
},
{
"ficheros": {
"test.fc": "main { \"a\u00c3\u00b1o\" }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Save programs in ISO-8859-1",
"utf8": [
"test.fc"
]
},
{
"ficheros": {
"test.fc": "# Say hello and do a sum.\nmain {\n  \"hola, \"\n  2 + 3\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "A first program"
},
{
"ficheros": {
"test.fc": "# Nothing is declared here.\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "A first program (2)"
},
{
"ficheros": {
"test.fc": "main {\n  locales a   # a local variable\n  a = 1 + \\\n      2\n  a; \" \"; a * 2 : \" \"\n  a + 1\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Comments, separators and lines"
},
{
"ficheros": {
"test.fc": "main {\n  32767 + 1; \" \"\n  200 * 200; \" \"\n  40000; \" \"\n  -7 / 2; \" \"\n  -7 % 2; \" \"\n  5 / 0\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Numbers"
},
{
"ficheros": {
"test.fc": "main {\n  'it''s'; \" \"\n  \"say \\\"hi\\\"\"; \" \"\n  \"uno\n       dos\"; \" \"\n  \"tres\\\ncuatro\"; \" \"\n  \"a^b\\n\"\n  \"x\" + \"y\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Texts"
},
{
"ficheros": {
"test.fc": "main {\n  locales n\n  n = 6 * 7\n  \"n=\" + n; \" | \"\n  \"n=\"; n; \"\\n\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Texts (2)"
},
{
"ficheros": {
"test.fc": "main {\n  cierto\n  si 0: \"0 is true\"\n  si falso: \"never\" sino \" and falso is false\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Truth values"
},
{
"ficheros": {
"test.fc": "main {\n  locales n\n  n = [valor 5]\n  si n = falso: \"taken, though n is an entity; \"\n  si no n: \"never\" sino \"si no n sees the entity\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Truth values (2)"
},
{
"ficheros": {
"test.fc": "veces 3\nnombre \"mundo\"\notro_nombre nombre     # a copy of the text\nvacio texto\ncero entero\nmain {\n  \"hola \" + otro_nombre; \" \"\n  veces + cero; \" \"\n  vacio + \"(empty)\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Module data and constants"
},
{
"ficheros": {
"test.fc": "x 1\nx \"now a text\"\nsaluda { = \"hola\" }\nsaluda { = ... + \" otra vez\" }\nmain { x; \" \"; saluda }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Module data and constants (2)"
},
{
"ficheros": {
"test.fc": "dias <1..7>\ncuenta_atras <3..1>\nmezcla <1, 5..7, \"x\", <8, 9>>\nmain {\n  locales dentro\n  dias.num; \" \"\n  cuenta_atras.elemento(1); \" \"\n  mezcla.num; \" \"\n  dentro = mezcla.elemento(6)\n  dentro.elemento(2)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Lists"
},
{
"ficheros": {
"test.fc": "main {\n  locales l\n  l = <10, 20, 30>\n  l.anadir(40)\n  \" \"; l.num; \" \"\n  si l.contiene(20): \"has 20 \"\n  si l.eliminar(20): \"removed 20 \"\n  si no l.contiene(20): \"gone \"\n  l.elemento(2)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Lists (2)"
},
{
"ficheros": {
"test.fc": "main {\n  locales l, t\n  l = <>\n  cada n en <1..4>: t = l.anadir(n * n)\n  l.num; \" \"; l.elemento(4)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Lists (3)"
},
{
"ficheros": {
"test.fc": "main {\n  locales l, nueva, i, t\n  l = <10, 20, 30>\n  nueva = <>\n  i = 0\n  cada v en l {\n    i = i + 1\n    si i = 2: v = 99\n    t = nueva.anadir(v)\n  }\n  l = nueva\n  cada v en l: { v; \" \" }\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Lists (4)"
},
{
"ficheros": {
"test.fc": "main {\n  locales a, l\n  a = 5\n  l = <a, a * 2, (a > 3), a..8>\n  l.num; \" \"\n  l.elemento(2); \" \"\n  l.elemento(6)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Lists (5)"
},
{
"ficheros": {
"test.fc": "punto [\n  x 1\n  y 2\n  suma { = x + y }\n]\nmain {\n  punto.suma; \" \"\n  punto.x = 10\n  punto.suma; \" \"\n  punto.x\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Entities"
},
{
"ficheros": {
"test.fc": "contador [\n  n 0\n  mas { n = n + 1; = este }\n]\nmain {\n  contador.mas\n  contador.mas\n  contador.n\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "este"
},
{
"ficheros": {
"test.fc": "animal [\n  nombre \"animal\"\n  patas 4\n  habla { = nombre + \" hace ruido\" }\n]\nperro es animal [\n  nombre \"perro\"\n  habla { = ... + \" y ladra\" }\n]\npato [patas 9  es animal  patas 2]\nmain {\n  perro.habla; \" / \"\n  perro.patas; \" / \"\n  pato.patas\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Inheritance"
},
{
"ficheros": {
"test.fc": "config [tamano 10]\nconfig [color \"rojo\"  tamano 12]\nmain { config.tamano; \" \"; config.color }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Declaring an entity again"
},
{
"ficheros": {
"test.fc": "suma $a, $b { = a + b }\ndoble con x { devolver x * 2 }\nsigno {\n  parametro n\n  locales s\n  s = \"+\"\n  si n < 0: s = \"-\"\n  = s\n}\nmain {\n  suma(2,3); \" \"\n  doble(21); \" \"\n  signo(0-4)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Methods"
},
{
"ficheros": {
"test.fc": "saludo $n { = \"hola \" + n }\nsaludo $n { = ... + \"!\" }\ncuenta $n { = n }\ncuenta $n { ... }\nbase [v { = 1 }]\nhijo es base [v { = ... + 10 }]\nmain { saludo \"ana\"; \" \"; cuenta 7; \" \"; hijo.v }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Calling the method it replaces: ..."
},
{
"ficheros": {
"test.fc": "veces 0\ncuenta { veces = veces + 1; = veces }\nmain {\n  locales m, f\n  cuenta; \" \"\n  m = cuenta * 100\n  m; \" \"\n  f = { = \"run\" }\n  f\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Method values and when a method runs"
},
{
"ficheros": {
"test.fc": "x \"module x\"\nobj [\n  x \"member x\"\n  dime { = x }\n  dime_con $n { = x }\n]\nmain {\n  locales t\n  obj.dime; \" / \"; obj.dime_con(1); \" / \"\n  t = obj.dime\n  t + \"!\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Methods on entities"
},
{
"ficheros": {
"test.fc": "r [a 3; b 4\n  area { = a * b }]\nmain {\n  locales s\n  s = r.area\n  s + 1; \" \"\n  1 + r.area; \" \"\n  r.area + 1\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Methods on entities (2)"
},
{
"ficheros": {
"test.fc": "r [a 3; b 4\n  area { = a * b }\n  doble { locales s; s = este.area; = s * 2 }\n]\nh es r [a 10]\nk es r [a 10]\nk [este k]\nmain {\n  r.doble; \" \"; h.doble; \" \"; k.doble; \" \"; k.area\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Methods that use the other methods of their entity"
},
{
"ficheros": {
"test.fc": "clase $n {\n  si n < 0: = \"negativo\"\n  sino si n = 0: = \"cero\"\n  sino = \"positivo\"\n}\nmain {\n  clase(0-3); \" \"; clase(0); \" \"; clase(8)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "si / sino"
},
{
"ficheros": {
"test.fc": "talla $n {\n  segun n {\n    0: = \"nada\"\n    1..3: = \"poco\"\n    otro: = \"mucho\"\n  }\n}\nmain { talla(0); \" \"; talla(2); \" \"; talla(50) }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "segun"
},
{
"ficheros": {
"test.fc": "main {\n  locales k\n  k = 4\n  segun \"b\" { \"b\": \"b\"; otro: \"no text matches\" }\n  \" \"\n  segun 9 { 10..8: \"down\"; 8..10: \"up\" }\n  \" \"\n  segun 5 { k: \"k\"; k + 1: \"k + 1\" }\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "segun (2)"
},
{
"ficheros": {
"test.fc": "main {\n  locales i\n  i = 1\n  mientras i <= 5 {\n    i\n    i = i + 1\n  }\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "mientras"
},
{
"ficheros": {
"test.fc": "main {\n  cada n en <1..10> donde n % 3 = 0 {\n    n; \" \"\n  }\n  cada t en <\"a\", \"b\">: t\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "cada ... en ... donde"
},
{
"ficheros": {
"test.fc": "x \"module x\"\ndime { = x }\nmain {\n  cada x en <1, 2>: x\n  \" after: \"; x\n  cada x en <7>: { \" again: \"; x }\n  \" \"; dime; \" \"\n  cada n en <1..10> donde n % 3 = 0: n\n  \" \"; n\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "cada ... en ... donde (2)"
},
{
"ficheros": {
"test.fc": "main {\n  cada i en <1..3> {\n    cada j en <1..3> {\n      si j = 2: seguir\n      si i = 3: salir 2\n      i * 10 + j; \" \"\n    }\n  }\n  \"done\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "seguir and salir"
},
{
"ficheros": {
"test.fc": "suma $a, $b { = a + b }\nmain {\n  locales b\n  suma 1, 2; \" \"\n  suma(3,4); \" \"\n  b = (suma(1,1) > 1)\n  si b: \"bigger\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Assignments and calls"
},
{
"ficheros": {
"test.fc": "main {\n  10 - 3 - 2; \" \"\n  (10 - 3) - 2; \" \"\n  2 + 3 * 4; \" \"\n  si cierto o falso y falso: \"normal \" sino \"y is looser \"\n  si no (1 > 2): \"not \"\n  \"ab\" - 1\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Operators"
},
{
"ficheros": {
"test.fc": "main {\n  locales n\n  n = falso\n  si no n o n.valor > 3: \"none, or big\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Operators (2)"
},
{
"ficheros": {
"test.fc": "main {\n  locales n\n  n = falso\n  si no n: \"none\" sino si n.valor > 3: \"big\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Operators (3)"
},
{
"ficheros": {
"test.fc": "main {\n  locales p, q\n  p = [x 1; y 2]\n  q = nuevo p [z 3]\n  q.x + q.z; \" \"\n  q.x = 5\n  p.x\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Objects and lists built at run time"
},
{
"ficheros": {
"test.fc": "main {\n  locales r\n  r = random(6)\n  si r >= 0 y r < 6: \"in range\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "random"
},
{
"ficheros": {
"test.fc": "requiere \"util.fc\"\nmain { doble(21) }\n",
"util.fc": "# file: util.fc\ndoble $n { = n * 2 }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Including other files: requiere"
},
{
"ficheros": {
"test.fc": "suma $a, $b { = a + b }\nmain {\n  suma(1, 2)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "No blank before an argument of a call"
},
{
"ficheros": {
"test.fc": "suma $a, $b { = a + b }\nmain {\n  locales x\n  x = suma(1, 2)\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "No blank before an argument of a call (2)"
},
{
"ficheros": {
"test.fc": "doble $n { = n * 2 }\nmain {\n  locales n, x\n  n = 5\n  x = doble(n - 1); x; \" \"\n  x = doble(n-1); x; \" \"\n  x = doble(n -1); x; \" \"\n  x = n -1; x\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "No blank before an argument of a call (3)"
},
{
"ficheros": {
"test.fc": "largo $t { = t + \"!\" }\nmain { largo(\"hola\") }\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Arguments in parentheses must begin with a letter, a digit or _"
},
{
"ficheros": {
"test.fc": "repite $t, $n { = t }\nmain {\n  locales linea\n  linea = repite(5,\"-\")\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Arguments in parentheses must begin with a letter, a digit or _ (2)"
},
{
"ficheros": {
"test.fc": "largo $t { = t + \"!\" }\nmain {\n  largo 'hola'\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "A text argument of a call statement needs double quotes"
},
{
"ficheros": {
"test.fc": "main {\n  locales a\n  a = 1\n    + 2\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "An expression ends at the line end"
},
{
"ficheros": {
"test.fc": "main {\n  locales b\n  b = 2 > 1\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "An assignment takes no comparison without parentheses"
},
{
"ficheros": {
"test.fc": "main {\n  locales p\n  p = [x 1, y 2]\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Commas do not separate entity members"
},
{
"ficheros": {
"test.fc": "main {\n  si \"a\" = \"b\": \"always taken\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Comparing texts does not compare their letters"
},
{
"ficheros": {
"test.fc": "r [a 3; b 4\n  area { = a * b }]\nmain {\n  si r.area > 10: \"big\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "A method member runs on its entity only when it is used at once"
},
{
"ficheros": {
"test.fc": "main {\n  \"start \"\n  locales n\n  n = 1\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "locales belongs at the top of the body"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = 2\n  si no x = 1: \"taken \" sino \"skipped \"\n  si no (x = 1): \"taken\"\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "no takes only the value after it"
},
{
"ficheros": {
"test.fc": "main {\n  \"before \"\n  nadie\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Missing names are found only at run time"
},
{
"ficheros": {
"test.fc": "main {\n  \"uno \\\ndos \"\n  1 + \\\n    2\n}\n"
},
"grupo": "docs/lenguaje.md",
"nombre": "Line ends"
},
{
"ficheros": {
"test.fc": "f { = g }\ng { = 1 / nadie }\nmain { f }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Run-time errors"
},
{
"ficheros": {
"hola.fc": "# file: hola.fc\nmain { \"hola\" }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "No se puede leer el fichero"
},
{
"ficheros": {
"test.fc": "requiere \"opcional.fc\"\nmain { \"hola\" }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "No se puede leer el fichero (2)"
},
{
"ficheros": {
"test.fc": "5 veces\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se esperaba la declaraci\u00f3n de un dato."
},
{
"ficheros": {
"test.fc": "requiere util.fc\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Nombre de fichero incorrecto"
},
{
"ficheros": {
"grande.fc": "# file: grande.fc\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n# a comment of forty characters.......  # this line 1000 times\n",
"test.fc": "requiere \"grande.fc\"\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Fichero demasiado grande."
},
{
"ficheros": {
"test.fc": "limite -1\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Contenido del dato desconocido."
},
{
"ficheros": {
"test.fc": "acci\u00f3n 5\nmain { acci\u00f3n }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Contenido del dato desconocido. (2)"
},
{
"ficheros": {
"test.fc": "accion 5\nmain { accion; \" acci\u00f3n\" }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Contenido del dato desconocido. (3)"
},
{
"ficheros": {
"test.fc": "a\u00c3\u00b1o 2026\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Contenido del dato desconocido. (4)",
"utf8": [
"test.fc"
]
},
{
"ficheros": {
"test.fc": "tamano 12px\n"
},
"grupo": "docs/mensajes.md",
"nombre": "N\u00famero incorrecto."
},
{
"ficheros": {
"test.fc": "saludo \"hola\nmain { saludo }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Cadena no terminada."
},
{
"ficheros": {
"test.fc": "letras <'a'..'z'>\n"
},
"grupo": "docs/mensajes.md",
"nombre": "S\u00f3lo se permiten rangos con enteros."
},
{
"ficheros": {
"test.fc": "l <1 2>\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Falta separador en la lista."
},
{
"ficheros": {
"test.fc": "l <1,\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Lista no acabada correctamente."
},
{
"ficheros": {
"test.fc": "n 1\nv n.x\n"
},
"grupo": "docs/mensajes.md",
"nombre": "El operador . requiere un ente."
},
{
"ficheros": {
"test.fc": "e [x 1]\nv e.zz\n"
},
"grupo": "docs/mensajes.md",
"nombre": "M\u00e9todo desconocido."
},
{
"ficheros": {
"test.fc": "y 1\ne [x 1]\nv e.y\n"
},
"grupo": "docs/mensajes.md",
"nombre": "El ente no contiene este dato."
},
{
"ficheros": {
"test.fc": "vacio [ ]\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Error en definici\u00f3n de ente."
},
{
"ficheros": {
"test.fc": "e [a 1\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se esperaba signo ]."
},
{
"ficheros": {
"test.fc": "e es 5 []\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se requiere heredar de un ente."
},
{
"ficheros": {
"test.fc": "a [x 1]\ne es a\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se requiere ["
},
{
"ficheros": {
"test.fc": "f $5 { = 1 }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Nombre de par\u00e1metro incorrecto."
},
{
"ficheros": {
"test.fc": "f $a, $a { = a }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Nombre de par\u00e1metro repetido."
},
{
"ficheros": {
"test.fc": "f $a,$b,$c,$d,$e,$f,$g,$h,$i,$j,$k,$l,$m,$n,$o,$p,$q { = 1 }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Demasiados par\u00e1metros."
},
{
"ficheros": {
"test.fc": "f $a = a\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se esperaba {"
},
{
"ficheros": {
"test.fc": "main { locales 5 }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Nombre de dato local incorrecto."
},
{
"ficheros": {
"test.fc": "f $a { locales a; = a }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Nombre de dato local ya usado."
},
{
"ficheros": {
"test.fc": "main { locales a b }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Falta separador tras locales"
},
{
"ficheros": {
"test.fc": "main {\n  locales b\n  b = 2 > 1\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Falta separador"
},
{
"ficheros": {
"test.fc": "main {\n  \"hola\"\n"
},
"grupo": "docs/mensajes.md",
"nombre": "M\u00e9todo no terminado"
},
{
"ficheros": {
"test.fc": "main {\n  {\n    \"hola\"\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Grupo de sentencias acabado de forma incorrecta"
},
{
"ficheros": {
"test.fc": "main {\n  segun 1\n  1: \"uno\"\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se esperaba signo {"
},
{
"ficheros": {
"test.fc": "main {\n  ]\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se esperaba }"
},
{
"ficheros": {
"test.fc": "main {\n  cada x de <1, 2>: x\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se esperaba \"en\"."
},
{
"ficheros": {
"test.fc": "main {\n  cada x en <1, 2> x\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Falta separador tras sentencia \"cada\""
},
{
"ficheros": {
"test.fc": "main {\n  mientras cierto { salir 2x }\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "S\u00f3lo se admite un n\u00famero"
},
{
"ficheros": {
"test.fc": "main {\n  mientras cierto { salir 2 }\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Sentencia demasiado exterior."
},
{
"ficheros": {
"test.fc": "f $a, $b { = a + b }\nmain {\n  f(1, 2)\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Sentencia inv\u00e1lida."
},
{
"ficheros": {
"test.fc": "main {\n  locales p\n  p = [5 1]\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Identificador inv\u00e1lido"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = (1 + 2\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Par\u00e9ntesis no acabados"
},
{
"ficheros": {
"test.fc": "a [b $x { = x }]\nmain {\n  a. b(1) 2\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Texto extra tras llamada a un m\u00e9todo"
},
{
"ficheros": {
"test.fc": "f $a, $b { = a + b }\nmain {\n  locales x\n  x = f(1, 2)\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Caracter inv\u00e1lido"
},
{
"ficheros": {
"test.fc": "repite $t, $n { = t }\nmain {\n  locales linea\n  linea = repite(\"-\",5)\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Caracter inv\u00e1lido (2)"
},
{
"ficheros": {
"test.fc": "saludo $nombre { = \"hola \" + nombre }\nmain {\n  locales s\n  s = saludo(\"mundo\")\n  s\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Caracter inv\u00e1lido (3)"
},
{
"ficheros": {
"test.fc": "saludo $nombre { = \"hola \" + nombre }\nmain {\n  locales s, nombre\n  nombre = \"mundo\"\n  s = saludo(nombre)\n  s; \", \"\n  saludo \"amigo\"\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Caracter inv\u00e1lido (4)"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = 12ab\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "N\u00famero inv\u00e1lido"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = 1 +\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "S\u00edmbolo extra\u00f1o"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = x.\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Nombre de dato no v\u00e1lido"
},
{
"ficheros": {
"test.fc": "main {\n  locales p\n  p = [a 1\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Objeto no terminado"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = <1,,2>\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Elemento en blanco"
},
{
"ficheros": {
"test.fc": "main {\n  locales x\n  x = <1, 2\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Lista no terminada."
},
{
"ficheros": {
"test.fc": "l\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n<   # this line 1001 times\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Anidamiento excesivo."
},
{
"ficheros": {
"test.fc": "l <0..32767>\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Capacidad agotada."
},
{
"ficheros": {
"test.fc": "requiere \"test.fc\"\nrequiere \"test.fc\"\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Capacidad agotada. (2)"
},
{
"ficheros": {
"test.fc": "main {\n  nadie + 1\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Dato desconocido"
},
{
"ficheros": {
"test.fc": "main {\n  locales a\n  a = 1\n  locales b\n  b = 2\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Dato desconocido (2)"
},
{
"ficheros": {
"test.fc": "main {\n  nadie = 1\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Dato no asignable o existente"
},
{
"ficheros": {
"test.fc": "punto [x 1]\nmain {\n  punto.z\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "El ente no contiene el dato"
},
{
"ficheros": {
"test.fc": "main {\n  locales l\n  l = <1, 2>\n  l.largo\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Dato inv\u00e1lido para una lista"
},
{
"ficheros": {
"test.fc": "main {\n  locales n\n  n = 5\n  n.x\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "No es un ente"
},
{
"ficheros": {
"test.fc": "main { ... }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "M\u00e9todo sin padre"
},
{
"ficheros": {
"test.fc": "main {\n  locales l\n  l = <10, 20>\n  l.elemento(3)\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Elemento fuera de rango"
},
{
"ficheros": {
"test.fc": "main {\n  random\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se requiere un par\u00e1metro"
},
{
"ficheros": {
"test.fc": "main {\n  locales l\n  l = <1..'z'>\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Se requiere entero en rango"
},
{
"ficheros": {
"test.fc": "a [x 1]\nmain {\n  si a es a: \"yes\"\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Accion desconocida"
},
{
"ficheros": {
"test.fc": "main 5\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Fin de m\u00e9todo"
},
{
"ficheros": {
"test.fc": "f $n { = f(n) }\nmain { f(1) }\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Demasiadas llamadas anidadas"
},
{
"ficheros": {
"test.fc": "l <1..32767>\nmain {\n  l.anadir(0)\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Capacidad agotada"
},
{
"ficheros": {
"test.fc": "main {\n  locales t\n  t = \"x\"\n  mientras cierto { t = t + t }\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Capacidad agotada (2)"
},
{
"ficheros": {
"test.fc": "main {\n  locales l, m, i\n  i = 0\n  mientras i < 32600 {\n    l = <>\n    m = <l.elemento>\n    i = i + 1\n  }\n  \"done\"\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Capacidad agotada (3)"
},
{
"ficheros": {
"test.fc": "main {\n  locales lista, texto, t\n  \"Llenando: \"\n  lista = <>\n  texto = \"x\"\n  mientras cierto {\n    t = lista.anadir(texto)\n    si lista.num > 32759: { lista.num; \" \" }\n  }\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Capacidad agotada (4)"
},
{
"ficheros": {
"test.fc": "main {\n  locales t, l, i\n  t = \"x\"\n  i = 0\n  mientras i < 14 { t = t + t; i = i + 1 }   # 16384 characters\n  l = <t>\n  mientras cierto { l = <l, l> }             # twice as many texts at each turn\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "Memoria agotada"
},
{
"ficheros": {
"test.fc": "main {\n  locales i\n  i = 0\n  mientras i < 33000 { i = i + 1 }\n  i\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "A loop up to 33000 runs zero times"
},
{
"ficheros": {
"test.fc": "main {\n  locales vuelta, i\n  vuelta = 0\n  mientras vuelta < 33 {\n    i = 0\n    mientras i < 1000 { i = i + 1 }\n    vuelta = vuelta + 1\n  }\n  vuelta; \" veces \"; i\n}\n"
},
"grupo": "docs/mensajes.md",
"nombre": "A loop up to 33000 runs zero times (2)"
},
{
"ficheros": {
"test.fc": "a \"tab\tthere\"\nb \"line^end\"\n"
},
"grupo": "docs/traza.md",
"nombre": "The texts listing"
},
{
"ficheros": {
"test.fc": "l <1, <2, 3>>\ne [x 1\n  sub [y 2]]\nm {}\n"
},
"grupo": "docs/traza.md",
"nombre": "The module listing"
},
{
"ficheros": {
"test.fc": "main { cada x en <1,2>: x }\n"
},
"grupo": "docs/traza.md",
"nombre": "Method code"
},
{
"ficheros": {
"test.fc": "main { 2 + 3 }\n"
},
"grupo": "docs/traza.md",
"nombre": "The stack dump"
},
{
"ficheros": {
"test.fc": "f { = 1 / nadie }\nmain { f }\n"
},
"grupo": "docs/traza.md",
"nombre": "Error lines"
},
{
"ficheros": {
"test.fc": "animal [\n  nombre \"animal\"\n  habla { = nombre + \"!\" }\n]\nperro es animal [nombre \"perro\"]\ndoble $n { = n * 2 }\nmain {\n  locales l\n  l = <1, doble(2)>\n  l.anadir(3)\n  perro.habla\n}\n"
},
"grupo": "docs/traza.md",
"nombre": "A whole run, line by line"
}
];
