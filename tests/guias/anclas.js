// The page's way to a message's entry (visor/js/guia.js) against the message guides:
// - every entry of docs/mensajes.md and docs/es/mensajes.md announced by an id of a message
//   kind gets that id from its title;
// - the message read from real runs of ENTE (a compile error, one in an included file, a
//   run-time error after printed values, a missing test.fc) leads to an entry that both
//   guides hold.
// Usage: node anclas.js ENTE SOURCE_ROOT
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { spawnSync } = require('child_process');

const ente = path.resolve(process.argv[2]);
const raiz = process.argv[3];
const contexto = {};
vm.createContext(contexto);
vm.runInContext(fs.readFileSync(path.join(raiz, 'visor', 'js', 'guia.js'), 'utf8') +
  '\nthis.G = { anclaDeMensaje, entradaDeMensaje, mensajeDeSalida };', contexto);
const G = contexto.G;

let fallos = 0;
const falla = (texto) => { console.log('FAIL ' + texto); fallos++; };

const guias = { en: 'docs/mensajes.md', es: 'docs/es/mensajes.md' };
const ids = {};
for (const [idioma, guia] of Object.entries(guias)) {
  const lineas = fs.readFileSync(path.join(raiz, guia), 'utf8').split('\n');
  ids[idioma] = new Set();
  lineas.forEach((linea, i) => {
    const m = /^<a id="((compila|ejecuta|inicio)-[a-z0-9-]+)"><\/a>$/.exec(linea);
    if (!m) return;
    ids[idioma].add(m[1]);
    const titulo = (lineas[i + 1] || '').replace(/^### /, '');
    const calculada = G.anclaDeMensaje(m[2], titulo);
    if (calculada !== m[1]) falla(`${guia}:${i + 1}: "${titulo}" gives ${calculada}, the guide has ${m[1]}`);
  });
}

// Real runs: files (Latin-1), the kind and message expected, read back from the output.
const corridas = [
  { ficheros: { 'test.fc': 'saludo $nombre { = "hola " + nombre }\nmain {\n  locales s\n  s = saludo("mundo")\n}\n' },
    tipo: 'compila', mensaje: 'Caracter inválido' },
  { ficheros: { 'test.fc': 'requiere "b.fc"\n', 'b.fc': 'acción 5\n' },
    tipo: 'compila', mensaje: 'Contenido del dato desconocido.' },
  { ficheros: { 'test.fc': 'f { "antes "; = 1 / nadie }\nmain { f }\n' },
    tipo: 'ejecuta', mensaje: 'Dato desconocido' },
  { ficheros: {}, tipo: 'inicio', mensaje: 'No se puede leer el fichero' },
];
for (const c of corridas) {
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'anclas_'));
  try {
    for (const [nombre, texto] of Object.entries(c.ficheros)) {
      fs.writeFileSync(path.join(carpeta, nombre), Buffer.from(texto, 'latin1'));
    }
    const r = spawnSync(ente, [], { cwd: carpeta, maxBuffer: 64 << 20 });
    if (r.error) {
      falla(`${ente} does not run: ${r.error.message}`);
      continue;
    }
    const visto = G.mensajeDeSalida(r.stdout.toString('latin1'), r.stderr.toString('latin1'));
    if (!visto || visto.tipo !== c.tipo || visto.mensaje !== c.mensaje) {
      falla(`${c.mensaje}: read ${JSON.stringify(visto)} from the run`);
      continue;
    }
    for (const idioma of ['en', 'es']) {
      const entrada = G.entradaDeMensaje(visto.tipo, visto.mensaje, idioma);
      const [guia, id] = entrada.split('#');
      if (guia !== guias[idioma] || !ids[idioma].has(id)) falla(`${c.mensaje}: ${entrada} is no entry`);
    }
  } finally {
    fs.rmSync(carpeta, { recursive: true, force: true });
  }
}
if (G.mensajeDeSalida('hola\n', '') !== null) falla('a run without a message gives one');
console.log(`${ids.es.size} entries in Spanish, ${ids.en.size} in English, ${fallos} failures`);
process.exit(fallos ? 1 : 0);
