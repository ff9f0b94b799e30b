// What every part of the page shares: finding its elements, writing text as HTML, numbers
// with their thousands, the messages above the panels, the workers.
/* global trabajoDelVisor, TEXTOS_FIJOS, codigoDeTrabajo */
/* exported $, esc, nuevoTrabajador, aviso, estado, portada */
'use strict';

const $ = (id) => document.getElementById(id);

// Bytes 0x80 to 0x9F are control characters in Latin-1 and show as nothing, or as an empty
// box: they are drawn as \x85 and so on (the text itself keeps the character).
const ENTIDADES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

const esc = (s) =>
  s.replace(/[&<>"\u0080-\u009f]/g, (c) =>
    ENTIDADES[c] || '<span class="ctl" data-c="' + c.charCodeAt(0).toString(16).toUpperCase() + '">' + c + '</span>',
  );


function nuevoTrabajador() {
  const codigo = codigoDeTrabajo(trabajoDelVisor, TEXTOS_FIJOS);
  const url = URL.createObjectURL(new Blob([codigo], { type: 'text/javascript' }));
  return new Worker(url);
}

function aviso(texto, clase) {
  const a = $('aviso');
  a.textContent = texto;
  a.className = texto ? clase || 'info' : '';
}

function estado(texto) {
  $('estado').textContent = texto;
  $('estado').title = texto; // whole, when the bar has no room for it
}

function portada(html) {
  $('portada').innerHTML = html;
  $('portada').hidden = !html;
  $('principal').hidden = !!html;
}
