// What learners still found in the playground: Stop with the trace on let the run go on for
// a fifth of a second (hundreds of MB more), and the guide's example saved in UTF-8 lost its
// point, since the page wrote it in ISO-8859-1. Needs the page's engine; skipped without it.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');

const HAY_MOTOR = fs.existsSync(path.join(__dirname, '..', 'motor', 'ente.js'));
const SALTAR = HAY_MOTOR ? false : 'missing the engine, visor/motor/ente.js';

before(() => !SALTAR && C.iniciar('visor-taller-restos-'));
after(() => C.terminar());

async function taller() {
  const p = await C.abrir(null, { hash: '?taller' });
  await p.waitForSelector('body[data-motor=listo]');
  return p;
}

// Clicked as a person clicks (one input event at the button) while the trace pours in, at
// three sizes, Stop stops the run and keeps what was written whole: both streams, the values
// in order. How soon it acts is a speed goal, measured by visor/bench/detener.js.
test('Stop with the trace pouring in stops the run and keeps what was written whole', { skip: SALTAR }, async () => {
  for (const umbral of [20, 60, 100]) {
    const p = await taller();
    await p.evaluate(() =>
      window.taller.editor.poner({ 'test.fc': 'main {\n  locales i\n  i = 0\n  mientras cierto {\n    i = i + 1\n    i; " "\n  }\n}\n' }, 'test.fc'),
    );
    await p.fill('#limite', '300');
    const caja = await p.locator('#bDetener').boundingBox();
    await p.click('#bEjecutar');
    await p.waitForFunction(
      (umbral) => {
        const m = /([\d.]+) MB de traza/.exec(document.getElementById('tallerProgreso').textContent);
        return m && +m[1] > umbral;
      },
      umbral,
      { timeout: 60000, polling: 5 },
    );
    await p.mouse.click(caja.x + caja.width / 2, caja.y + caja.height / 2);
    await p.waitForFunction(() => ['detenida', 'cortada', 'terminada', 'fallo'].includes(document.body.dataset.ejecucion), null, { timeout: 60000 });
    assert.strictEqual(await p.evaluate(() => document.body.dataset.ejecucion), 'detenida');
    // What was kept is whole: the merged output is both streams, the values in order.
    const r = await p.evaluate(async () => {
      const u = window.taller.T.ultima.r;
      return [u.combinada.size, u.salida.size + u.errores.size, await u.errores.slice(0, 6).text()];
    });
    assert.strictEqual(r[0], r[1]);
    assert.strictEqual(r[2], '1 2 3 ');
    await p.close();
  }
});

// The guides' examples saved in UTF-8 show what the program makes of a file saved that way:
// `año` comes out as its two bytes, `aÃ±o`; written by the page in ISO-8859-1, the example
// printed `año`, which is what it warns is not so.
test('the guides\' examples saved in UTF-8 run in the playground as the guides say', { skip: SALTAR }, async () => {
  const p = await taller();
  const casos = [
    { etiqueta: 'Save programs in ISO-8859-1', grupo: 'docs/lenguaje.md', consola: 'a\u00c3\u00b1o' },
    { etiqueta: 'Contenido del dato desconocido. (4)', grupo: 'docs/mensajes.md', compilacion: 'a\u00c3\u00b1o 2026' },
  ];
  for (const c of casos) {
    const valor = await p.evaluate(({ etiqueta, grupo }) => {
      const g = [...document.querySelectorAll('#ejemplos optgroup')].find((x) => x.label === grupo);
      return [...g.querySelectorAll('option')].find((o) => o.textContent === etiqueta).value;
    }, c);
    await p.selectOption('#ejemplos', valor);
    await p.evaluate(() => delete document.body.dataset.ejecucion);
    await p.click('#bEjecutar');
    await p.waitForFunction(() => !['corriendo', undefined].includes(document.body.dataset.ejecucion), null, { timeout: 30000 });
    const r = await p.evaluate(async () => {
      const u = window.taller.T.ultima.r;
      const bytes = (b) => b.arrayBuffer().then((x) => Array.from(new Uint8Array(x)));
      return { estado: u.estado, combinada: await bytes(u.combinada), errores: await bytes(u.errores) };
    });
    const texto = Buffer.from(r.combinada).toString('latin1');
    if (c.consola) {
      await p.waitForSelector('body[data-consola=lista]');
      assert.strictEqual((await p.textContent('#consolaValores .c-texto')).trim(), c.consola, c.etiqueta);
      assert.strictEqual(Buffer.from(r.errores).toString('latin1'), c.consola, c.etiqueta);
    } else {
      assert.strictEqual(r.estado, 1, c.etiqueta);
      assert.ok(texto.includes('\n' + c.compilacion + '\n ^\nContenido del dato desconocido.'), c.etiqueta + ': ' + texto.slice(0, 200));
    }
  }
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
