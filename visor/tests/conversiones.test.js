// Files that went through other tools: CR LF line ends, UTF-8 from iconv, both. They read as
// the original did, with a note saying so; what cannot be read is said plainly.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const C = require('./comun.js');
const { leerTraza, abrir, esperarPaso, pulsar, filas } = C;

let dir;
before(async () => {
  dir = await C.iniciar('visor-conversiones-');
});
after(() => C.terminar());

const PROGRAMA = `pide $x { = "a\u00f1o " + x }
main {
  locales l
  pide "\u00e9l"
  l = <1, 2>
  l.num
  zz
}
`;

const CONVERSIONES = {
  crlf: { nota: /CR LF/, hacer: (b) => Buffer.from(b.toString('latin1').replace(/\n/g, '\r\n'), 'latin1') },
  utf8: { nota: /UTF-8/, hacer: (b) => Buffer.from(b.toString('latin1'), 'utf8') },
  ambas: { nota: /UTF-8.*CR LF/, hacer: (b) => Buffer.from(b.toString('latin1').replace(/\n/g, '\r\n'), 'utf8') },
};

async function ir(p, k) {
  await p.fill('#numPaso', String(k + 1));
  await p.press('#numPaso', 'Enter');
  return esperarPaso(p, k + 1);
}

test('CR LF and UTF-8 traces read as the original, with a note', async () => {
  const r = C.ejecutar('original', PROGRAMA);
  const tr = leerTraza(r.solo);
  const original = fs.readFileSync(r.junto);
  const llamada = tr.pasos.findIndex((x) => /LLAMAR E IMPRIMIR, PARAMETROS: 1/.test(x.texto));
  const muestra = [0, llamada, llamada + 1, Math.floor(tr.pasos.length / 2), tr.pasos.length - 1];
  for (const [nombre, conv] of Object.entries(CONVERSIONES)) {
    const f = path.join(dir, nombre + '.txt');
    fs.writeFileSync(f, conv.hacer(original));
    const p = await abrir(f);
    assert.match(await p.textContent('#lectura'), conv.nota, nombre);
    assert.strictEqual(await p.evaluate(() => window.visor.V.traza.numPasos), tr.pasos.length, nombre);
    for (const k of muestra) {
      assert.strictEqual(await ir(p, k), k + 1, nombre);
      assert.strictEqual(await p.textContent('#instruccion'), tr.pasos[k].texto, nombre + ' step ' + (k + 1));
      assert.strictEqual(await p.textContent('#pila'), tr.pila(k), nombre + ' stack of step ' + (k + 1));
    }
    // The value printed on return of the call, with its Latin-1 letters.
    await ir(p, llamada);
    assert.match(await p.textContent('#vuelta'), /a\u00f1o \u00e9l/, nombre);
    assert.match(await p.textContent('#aviso'), /se detuvo por un error/, nombre);
    const rows = await filas(p);
    assert.match(rows[0], /^.main m\u00e9todo \d+/, nombre);
    assert.ok(rows.some((x) => /^.pide m\u00e9todo/.test(x)), nombre + ': the call is named');
    // Search: an accented word, either case, lands on the same step as in the original.
    await pulsar(p, 'Home', 1);
    await p.fill('#busqueda', 'A\u00d1O');
    await p.press('#busqueda', 'Enter');
    const esperado = tr.pasos.findIndex((x, i) => i > 0 && (x.texto + tr.pila(i)).includes('a\u00f1o')) + 1;
    assert.strictEqual(await esperarPaso(p, esperado), esperado, nombre + ': search');
    assert.strictEqual(await p.textContent('#instruccion mark, #pila mark'), 'a\u00f1o', nombre);
    assert.deepStrictEqual(p.fallos, [], nombre);
    await p.close();
  }
  // The original has no note.
  const p = await abrir(r.junto);
  assert.strictEqual(await p.isHidden('#lectura'), true);
  await p.close();
});

test('what cannot be read is said plainly', async () => {
  const r = C.ejecutar('ilegible', PROGRAMA);
  const original = fs.readFileSync(r.junto).toString('latin1');
  // UTF-16, as some editors save: not read as a trace at all.
  const u16 = path.join(dir, 'utf16.txt');
  fs.writeFileSync(u16, Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(original, 'utf16le')]));
  let p = await abrir(u16);
  assert.match(await p.textContent('#portada'), /no parece una salida de ente/);
  await p.close();
  // Interpreter lines changed by hand: steps would hang outside any interpreter.
  const cambiado = path.join(dir, 'cambiado.txt');
  fs.writeFileSync(cambiado, Buffer.from(original.replace(/NUEVO INTERPRETE/g, 'NEW INTERPRETER'), 'latin1'));
  p = await abrir(cambiado);
  assert.match(await p.textContent('#aviso'), /no se puede leer bien/);
  assert.deepStrictEqual(p.fallos, []);
  await p.close();
});
