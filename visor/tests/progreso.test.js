// While a trace is indexed the page shows how far it got; when done, a lasting note gives its
// steps and the time taken, and every total on the page is the current one.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const C = require('./comun.js');

before(() => C.iniciar('visor-progreso-'));
after(() => C.terminar());

// 40 000 turns: about 23 MB, more than one slice of the reader.
const PROGRAMA = `main {
  locales j, i
  j = 0
  mientras j < 40 {
    j = j + 1
    i = 0
    mientras i < 1000 {
      i = i + 1
    }
  }
}
`;

const numero = (s) => +s.replace(/\u202f/g, '');

test('progress while indexing, then a lasting note; the totals are current', async () => {
  const r = C.ejecutar('progreso', PROGRAMA);
  const texto = fs.readFileSync(r.solo).toString('latin1');
  const pasos = (texto.match(/^(\[\d+\] |-{20} )/gm) || []).length;
  assert.ok(fs.statSync(r.solo).size > 16 << 20, 'the trace spans more than one slice');
  const p = await C.abrir(null);
  // Every text of the state line, as it changes.
  await p.evaluate(() => {
    window.estados = [];
    new MutationObserver(() => window.estados.push(document.getElementById('estado').textContent)).observe(
      document.getElementById('estado'),
      { childList: true, characterData: true, subtree: true },
    );
  });
  await C.cargar(p, r.solo);
  const estados = await p.evaluate(() => window.estados);
  assert.ok(estados.some((x) => /^indexando \d+ %: [\d\u202f]+ pasos/.test(x)), 'progress shown: ' + estados.join(' | '));
  // The note stays once indexing is done.
  await p.waitForTimeout(700);
  const final = await p.textContent('#estado');
  const m = /^([\d\u202f]+) pasos?, [\d\u202f]+ int\u00e9rpretes? \(indexado en \d+\.\d s\)$/.exec(final);
  assert.ok(m, 'lasting note: ' + final);
  assert.strictEqual(numero(m[1]), pasos);
  assert.strictEqual(await p.isHidden('#progreso'), true);
  // No key pressed since the first screen: the totals are those of the whole index.
  assert.strictEqual(numero(await p.textContent('#totalPasos')), pasos);
  assert.strictEqual(numero(await p.textContent('#cabPaso .total')), pasos);
  assert.match(await p.textContent('#arbolFilas'), new RegExp('main m\u00e9todo \\d+, ' + m[1] + ' pasos'));
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
  fs.rmSync(r.solo);
  fs.rmSync(r.junto);
});
