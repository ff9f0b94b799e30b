// From a message to its cause: each compile-time or run-time message the page shows (the
// compile error's report, the error lines in the playground's console) gets a link to its
// entry in the message guide, in the page's language, and the entry opens in the page itself.
// A page opened from disk, or the one file, can fetch no guide, and a .md file opened from
// disk shows as raw text and does not go to its anchor: the entries are in a script made
// from the guides (guia_mensajes.js, by herramientas/guia_mensajes.py).
/* global GUIA_MENSAJES, anclaDeMensaje, entradaDeMensaje, idiomaActual, tr, esc */
'use strict';

const GuiaEnPagina = (function () {
  const idioma = () => (typeof idiomaActual === 'function' ? idiomaActual() : 'es');
  const texto = (n, defecto) => (typeof tr === 'function' ? tr(n) : defecto);
  const escapar = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

  // The little Markdown the guide's entries use: headings, code blocks, lists, paragraphs,
  // `code`, **bold**, *emphasis* and links (to another entry, followed in the page).
  function enLinea(s) {
    return escapar(s)
      .replace(/`([^`]+)`/g, '<code>$1</code>')
      .replace(/\*\*([^*]+)\*\*/g, '<b>$1</b>')
      .replace(/(^|[^*\w])\*([^*\s][^*]*)\*/g, '$1<i>$2</i>')
      .replace(/\[([^\]]+)\]\(([^)\s]*)\)/g, (_, t, href) => {
        const m = /^(?:mensajes\.md)?#([a-z]+-[a-z0-9-]*)$/.exec(href);
        return m ? '<a href="#" data-entrada="' + m[1] + '">' + t + '</a>' : t;
      });
  }
  function aHtml(md) {
    const out = [];
    const l = md.split('\n');
    for (let i = 0; i < l.length; ) {
      const x = l[i];
      if (x.startsWith('```')) {
        const bloque = [];
        for (i++; i < l.length && !l[i].startsWith('```'); i++) bloque.push(l[i]);
        i++;
        out.push('<pre>' + escapar(bloque.join('\n')) + '</pre>');
      } else if (/^#{1,6} /.test(x)) {
        out.push('<h4>' + enLinea(x.replace(/^#+ /, '')) + '</h4>');
        i++;
      } else if (/^\s*[-*] /.test(x)) {
        const items = [];
        while (i < l.length && /^\s*[-*] /.test(l[i])) {
          let item = l[i++].replace(/^\s*[-*] /, '');
          while (i < l.length && /^\s{2,}\S/.test(l[i]) && !/^\s*[-*] /.test(l[i])) item += ' ' + l[i++].trim();
          items.push('<li>' + enLinea(item) + '</li>');
        }
        out.push('<ul>' + items.join('') + '</ul>');
      } else if (/^ {4}/.test(x)) {
        const bloque = [];
        while (i < l.length && (/^ {4}/.test(l[i]) || (!l[i].trim() && /^ {4}/.test(l[i + 1] || '')))) bloque.push(l[i++].slice(4));
        out.push('<pre>' + escapar(bloque.join('\n')) + '</pre>');
      } else if (!x.trim()) i++;
      else {
        const p = [];
        while (i < l.length && l[i].trim() && !/^(```|#{1,6} |\s*[-*] | {4})/.test(l[i])) p.push(l[i++].trim());
        out.push('<p>' + enLinea(p.join(' ')) + '</p>');
      }
    }
    return out.join('\n');
  }

  const entrada = (id) => {
    const g = typeof GUIA_MENSAJES !== 'undefined' ? GUIA_MENSAJES : null;
    return g && (g[idioma()][id] || null);
  };

  function mostrar(id) {
    const md = entrada(id);
    if (!md) return;
    let caja = document.getElementById('guiaEntrada');
    if (!caja) {
      caja = document.createElement('aside');
      caja.id = 'guiaEntrada';
      caja.innerHTML = '<div class="guia-cabeza"><b class="guia-titulo"></b> <button class="guia-cerrar"></button></div><div class="guia-cuerpo"></div>';
      document.body.appendChild(caja);
      caja.querySelector('.guia-cerrar').addEventListener('click', () => (caja.hidden = true));
      caja.addEventListener('click', (e) => {
        const a = e.target.closest('a[data-entrada]');
        if (!a) return;
        e.preventDefault();
        mostrar(a.dataset.entrada);
      });
      caja.addEventListener('keydown', (e) => {
        if (e.key === 'Escape') caja.hidden = true;
        e.stopPropagation();
      });
    }
    caja.querySelector('.guia-titulo').textContent = texto('guiaTitulo', 'Gu\u00eda de mensajes');
    caja.querySelector('.guia-cerrar').textContent = texto('guiaCerrar', 'Cerrar');
    caja.dataset.entrada = id;
    caja.dataset.idioma = idioma();
    caja.querySelector('.guia-cuerpo').innerHTML = aHtml(md);
    caja.hidden = false;
    caja.querySelector('.guia-cuerpo').scrollTop = 0;
  }

  // A link after the message, to its entry; the address is the guide's file beside the page
  // (for a new tab), the click opens the entry here.
  function enlace(tipo, mensaje) {
    const id = anclaDeMensaje(tipo, mensaje);
    if (!entrada(id)) return null;
    const a = document.createElement('a');
    a.className = 'guia-enlace';
    a.href = '../' + entradaDeMensaje(tipo, mensaje, idioma());
    a.dataset.entrada = id;
    // Its words are drawn by the style sheet: the console's text stays the program's output.
    a.dataset.texto = texto('guiaEnlace', 'qu\u00e9 significa');
    a.title = texto('guiaEnlaceT', '');
    a.addEventListener('click', (e) => {
      e.preventDefault();
      e.stopPropagation();
      mostrar(id);
    });
    return a;
  }

  const ERROR = /^\[Int\u00e9rprete\] ERROR: (.*)$/;
  function enlazar() {
    for (const p of document.querySelectorAll('#consolaValores .c-error:not([data-guia])')) {
      p.dataset.guia = '';
      const m = ERROR.exec(p.textContent.replace(/\n$/, ''));
      const a = m && enlace('ejecuta', m[1]);
      if (a) p.after(a);
    }
    for (const p of document.querySelectorAll('#compilacion .mensaje-error:not([data-guia])')) {
      p.dataset.guia = '';
      const linea = p.textContent.split('\n').map((x) => x.trim()).filter(Boolean).pop();
      const a = linea && enlace('compila', linea);
      if (a) p.after(a);
    }
  }

  // Links made in the other language follow the switch; an entry open is shown again.
  document.addEventListener('idioma', () => {
    for (const a of document.querySelectorAll('a.guia-enlace')) a.remove();
    for (const p of document.querySelectorAll('[data-guia]')) delete p.dataset.guia;
    enlazar();
    const caja = document.getElementById('guiaEntrada');
    if (caja && !caja.hidden) mostrar(caja.dataset.entrada);
  });
  for (const id of ['consolaValores', 'compilacion']) {
    const e = document.getElementById(id);
    if (e) new MutationObserver(enlazar).observe(e, { childList: true, subtree: true });
  }
  enlazar();
  return { mostrar, aHtml };
})();
