// Small things a user meets: the help and Escape, step numbers typed by hand, a step asked
// for while indexing, the notices, the return box, control characters, long lines, and
// opening a second trace.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const C = require('./comun.js');
const { leerTraza, abrir, cargar, esperarPaso, pulsar, paso } = C;

const PROGRAMAS = {
  llamadas: `uno { = 1 }
main {
  locales a
  a = 1 + uno
  uno
  "\u00f1u\u0085"
  "${'x'.repeat(400)}"
}
`,
  error: 'c { = zz }\nmain {\n  c\n}\n',
};
const s = {};
before(async () => {
  await C.iniciar('visor-detalles-');
  for (const [n, f] of Object.entries(PROGRAMAS)) s[n] = C.ejecutar(n, f);
});
after(() => C.terminar());

async function escribirPaso(p, x) {
  await p.keyboard.press('g');
  await p.keyboard.type(x);
  await p.keyboard.press('Enter');
}

test('help closes with Escape', async () => {
  const p = await abrir(s.llamadas.junto);
  await p.keyboard.press('?');
  assert.strictEqual(await p.isVisible('#ayuda'), true);
  await p.keyboard.press('Escape');
  assert.strictEqual(await p.isHidden('#ayuda'), true);
  await p.close();
});

test('g takes step numbers only, and says when one is out of range', async () => {
  const tr = leerTraza(s.llamadas.junto);
  const p = await abrir(s.llamadas.junto);
  await pulsar(p, 'Home', 1);
  await pulsar(p, 'j', 2);
  for (const x of ['0', '-5', '1e2', String(tr.pasos.length + 1)]) {
    await escribirPaso(p, x);
    assert.strictEqual(await paso(p), 2, x + ' leaves the step');
    assert.strictEqual(await p.inputValue('#numPaso'), '2', x + ': the field shows the step');
    assert.match(await p.textContent('#aviso'), new RegExp('los pasos van de 1 a ' + tr.pasos.length), x);
  }
  await escribirPaso(p, '3');
  assert.strictEqual(await esperarPaso(p, 3), 3);
  await p.close();
});

test('a step asked for while indexing is dropped once the user moves', async () => {
  const tr = leerTraza(s.llamadas.junto);
  const p = await abrir(s.llamadas.junto);
  // As while indexing: the index not finished, so a step beyond it is kept for later.
  await p.evaluate(() => (window.visor.V.traza.terminado = false));
  await escribirPaso(p, String(tr.pasos.length + 5));
  assert.match(await p.textContent('#aviso'), /a\u00fan no est\u00e1 indexado/);
  await pulsar(p, 'End', tr.pasos.length);
  assert.strictEqual(await p.textContent('#aviso'), '', 'the notice goes with the request');
  assert.strictEqual(await p.evaluate(() => window.visor.V.pedido), null);
  await p.close();
});

test('the notice about standard error goes once that file is open', async () => {
  const p = await abrir(s.error.solo);
  assert.match(await p.textContent('#aviso'), /segundo fichero/);
  await p.setInputFiles('#ferrores', s.error.err);
  await p.waitForSelector('#errores:not([hidden])');
  await p.waitForFunction(() => !/segundo fichero/.test(document.getElementById('aviso').textContent));
  assert.match(await p.textContent('#aviso'), /Dato desconocido/);
  await p.close();
});

test('the return box only when the return printed something; control bytes and long lines shown', async () => {
  const tr = leerTraza(s.llamadas.junto);
  const p = await abrir(s.llamadas.junto);
  const llamadas = tr.pasos.map((x, i) => i).filter((i) => i + 1 < tr.pasos.length && tr.pasos[i + 1].nivel > tr.pasos[i].nivel);
  assert.strictEqual(llamadas.length, 2);
  await p.fill('#numPaso', String(llamadas[0] + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, llamadas[0] + 1);
  assert.strictEqual(await p.isHidden('#vueltaCaja'), true, 'a = 1 + uno: nothing on return');
  await p.fill('#numPaso', String(llamadas[1] + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, llamadas[1] + 1);
  assert.strictEqual(await p.isVisible('#vueltaCaja'), true, 'uno printed: its value on return');
  // The byte 0x85 is drawn as its code; the text keeps the character.
  const k = tr.pasos.findIndex((x) => x.texto.startsWith('[') && x.texto.includes('\u0085'));
  await p.fill('#numPaso', String(k + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, k + 1);
  assert.strictEqual(await p.textContent('#instruccion'), tr.pasos[k].texto);
  // Chromium gives the text the rule draws, Firefox the rule with its attr() unresolved.
  const dibujo = await p.$eval('#instruccion .ctl', (e) =>
    getComputedStyle(e, '::before').content.replace(/" attr\(data-c\)$/, () => e.dataset.c + '"'),
  );
  assert.strictEqual(dibujo, '"\\\\x85"');
  // A long instruction line wraps inside its pane.
  const larga = tr.pasos.findIndex((x) => x.texto.includes('x'.repeat(400)));
  await p.fill('#numPaso', String(larga + 1));
  await p.press('#numPaso', 'Enter');
  await esperarPaso(p, larga + 1);
  const [ancho, visible] = await p.$eval('#instruccion', (e) => [e.scrollWidth, e.clientWidth]);
  assert.ok(ancho <= visible + 1, 'no overflow: ' + ancho + ' > ' + visible);
  await p.close();
});

test('another trace opens at its own first step', async () => {
  const p = await abrir(s.llamadas.junto);
  await pulsar(p, 'End', leerTraza(s.llamadas.junto).pasos.length);
  await cargar(p, s.error.junto);
  assert.strictEqual(await esperarPaso(p, 1), 1);
  // The tree reads this trace's statements, none kept from the other.
  const f = await C.filas(p);
  assert.ok(f.some((x) => /^.c paso 1\b/.test(x)) && !f.some((x) => /uno/.test(x)), f.join(' | '));
  await p.close();
});

test('a trace removed from the disk while open is said to be unreadable, without a page error', async () => {
  const r = C.ejecutar('borrada', PROGRAMAS.llamadas);
  const p = await abrir(r.junto);
  require('node:fs').rmSync(r.junto);
  // A step far from the first screen needs a fresh read of the file.
  await p.keyboard.press('End');
  await p.waitForFunction(() => /ya no se puede leer/.test(document.getElementById('aviso').textContent), null, { timeout: 5000 });
  await new Promise((ok) => setTimeout(ok, 300)); // the delayed read of the locals panel
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
