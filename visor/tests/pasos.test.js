// One meaning of "step": an executed instruction, the statement marker included. The page
// counts and labels steps so, and the guides say the same.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');
const { leerTraza, abrir, esperarPaso, pulsar } = C;

before(() => C.iniciar('visor-pasos-'));
after(() => C.terminar());

test('a step is an executed instruction; a statement step is the marker at its position', async () => {
  const r = C.ejecutar('pasos', 'doble $x { = x * 2 }\nmain {\n  locales a\n  a = doble(4)\n  a\n}\n');
  const tr = leerTraza(r.junto);
  const marcas = tr.pasos.filter((x) => /^-{20} /.test(x.texto)).length;
  const instrucciones = tr.pasos.length - marcas;
  assert.ok(marcas >= 3 && instrucciones > marcas);
  const p = await abrir(r.junto);
  assert.strictEqual(await p.evaluate(() => window.visor.V.traza.numPasos), marcas + instrucciones);
  await pulsar(p, 'Home', 1);
  assert.match(await p.textContent('#cabPaso'), /posici\u00f3n 0 \(marca de sentencia\)/);
  // The second statement of main: its marker stands at the position the listing gives it.
  const k = tr.pasos.findIndex((x) => x.texto === '-------------------- a' && x.nivel === 0);
  assert.strictEqual(await pulsar(p, 'End', tr.pasos.length), tr.pasos.length);
  await p.fill('#numPaso', String(k + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, k + 1);
  const sig = /^\[(\d+)\]/.exec(tr.pasos[k + 1].texto)[1];
  assert.match(await p.textContent('#cabPaso'), new RegExp('posici\u00f3n ' + (sig - 1) + ' \\(marca de sentencia\\)'));
  assert.strictEqual(await p.textContent('#codigo .actual'), '-------------------- a');
  await pulsar(p, 'j', k + 2);
  assert.doesNotMatch(await p.textContent('#cabPaso'), /marca de sentencia/);
  // The help says what a step is, as the guides do.
  await p.keyboard.press('?');
  assert.match(await p.textContent('#quePaso'), /Un paso es una instrucci\u00f3n ejecutada/);
  await p.close();
  const raiz = path.resolve(__dirname, '..', '..');
  for (const guia of ['README.md', 'docs/traza.md']) {
    const texto = fs.readFileSync(path.join(raiz, guia), 'utf8').replace(/\s+/g, ' ');
    assert.match(texto, /A step is one executed instruction: each `\[pos\]` line/, guia + ' defines a step as the page does');
  }
});
