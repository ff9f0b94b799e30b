#!/usr/bin/env python3
"""Random programs of the language, for comparing runs of the program.

    generador.py [--mode llamadas] SEED FOLDER   writes test.fc (and the files it includes)
    generador.py --mode cadenas INDEX FOLDER     writes program INDEX of the member-chain set

The same seed always gives the same files. The mode "llamadas" writes programs of member
chains, implicit calls and operands that reenter their methods (see GeneradorLlamadas); the
set "cadenas" is every pair of eight member operands under six operators (see cadena). A program mixes module data of every kind,
entities that inherit and extend their parents' methods with "...", methods with parameters
and locals, every statement, list methods, random, ranges, texts, 16-bit arithmetic and
included files. Most programs compile and run; some stop with a run-time error (in main or
in a method its callers go on after), a few do not compile, and now and then one goes to a
limit: calls nested past 10000 or without end, constructs nested about 1000 deep, a full
list, text, table of entities or of list-method values.

Every program ends quickly: a loop counts a counter it alone writes, "cada" walks lists of
known size, and a method calls only methods declared before it, within a budget of steps, so
that most traces stay under a megabyte. A program whose trace would be enormous (calls
nested thousands deep print a stack that grows with the depth) starts with the line
MARCA_SOLO_DESCARTADO: it is meant to be run with the trace discarded only.
"""
import os
import random
import sys

MARCA_SOLO_DESCARTADO = "# generador: solo con la traza descartada"

PALABRAS = ["hola", "uno", "dos", "x", "", "año", "Ñandú", "é", "fin", "  "]
# The ways of writing a text literal, and how often each is chosen: both quotes, the
# escapes, the two marks of a line end, a doubled quote, and a text over a line end
# (joined with a space, or with nothing after a backslash).
FORMAS_DE_TEXTO = ['"%s"', "'%s'", '"%s\\n"', '"a^b%s"', "'it''s %s'", '"say \\"%s\\""',
                   '"%s\n      dos"', '"%s\\\nuno"', '"%s\\\\"']
PESOS_DE_TEXTO = [55, 15, 10, 5, 5, 3, 2, 2, 3]

# Steps a method may take, counting its calls; a program's total stays near PRESUPUESTO.
PRESUPUESTO = 1500


class Metodo:
    """A method the program declares: its name as called, its parameters, its cost."""

    def __init__(self, nombre, params, tipo, coste, rango):
        self.nombre = nombre
        # Where its name was first declared: a body calls only names of a lower rank, so
        # that a method declared again cannot be reached from the methods it calls.
        self.rango = rango
        self.params = params
        self.tipo = tipo  # what it returns: "num", "txt" or "nada"
        self.coste = coste


class Ambito:
    """What the statements being written can see: typed locals, loops, the budget."""

    def __init__(self, locales, params, miembros=None, padre=None, tope=PRESUPUESTO):
        self.locales = dict(locales)  # name -> kind ("num", "txt", "lis", "ent", "bol")
        self.params = list(params)
        self.miembros = miembros or {}
        self.padre = padre  # the Metodo that "..." calls, if any
        self.tope = tope  # the most steps the method may take
        self.contadores = []  # free counters of "mientras"
        self.reservados = set()  # every counter: only its own loop writes it
        self.bucles = 0
        self.tamanos = {}  # list local -> most elements it can hold
        self.minimos = {}  # list local -> fewest elements it can hold
        self.recorridas = []  # lists walked by the loops around: never grown inside them
        self.coste = 0  # steps taken so far, each counted as often as its loops turn
        self.factor = 1  # turns of the loops around the statement being written


class Generador:
    def __init__(self, semilla):
        self.r = random.Random(semilla)
        self.n = 0
        self.modulo = {}  # module datum -> kind
        self.listas_fijas = {}  # module list -> elements (walked by "cada", never grown)
        self.bolsas = []  # module lists that grow (never walked)
        self.tamano_bolsa = {}
        self.entes = {}  # entity -> {member: kind}
        self.metodos_ente = {}  # entity -> {method member: Metodo}
        self.metodos = []  # module methods, in order
        self.solo_descartado = False
        self.partes = []  # module declarations, in order
        self.rango = 0  # the rank of the body being written
        self.rango_ente = {}  # entity -> rank of its declaration

    # --- small pieces -------------------------------------------------------------------

    def nombre(self, prefijo):
        self.n += 1
        return "%s%d" % (prefijo, self.n)

    def escrito(self, nombre):
        """Names are the same in any case: now and then write one differently."""
        if self.r.random() < 0.08:
            return nombre.upper()
        return nombre

    def numero(self, en_metodo=True):
        r = self.r.random()
        if r < 0.6:
            v = self.r.randint(0, 20)
        elif r < 0.85:
            v = self.r.randint(0, 1000)
        else:
            v = self.r.choice([127, 128, 255, 256, 1000, 16384, 32767, 32768, 40000, 65535, 65536, 99999])
        if en_metodo and self.r.random() < 0.15:
            return "-%d" % v
        return str(v)

    def texto_literal(self):
        w = self.r.choice(PALABRAS)
        return self.r.choices(FORMAS_DE_TEXTO, PESOS_DE_TEXTO)[0] % w

    # --- expressions --------------------------------------------------------------------

    def vars_de(self, amb, tipo):
        v = [n for n, t in amb.locales.items() if t == tipo]
        if tipo == "num":
            v += amb.params
        v += [n for n, t in amb.miembros.items() if t == tipo]
        v += [n for n, t in self.modulo.items() if t == tipo]
        return v

    def llamada(self, amb, tipo, en_sentencia=False):
        """A call of an earlier method within the budget, or None."""
        cand = [m for m in self.metodos
                if m.tipo == tipo and m.rango < self.rango and amb.coste + m.coste * amb.factor < amb.tope]
        if not cand:
            return None
        m = self.r.choice(cand)
        amb.coste += (m.coste + 1) * amb.factor
        de_mas = 1 if self.r.random() < 0.1 else 0  # one more than it takes, now and then
        args = [self.argumento(amb) for _ in range(self.r.randint(0, len(m.params) + de_mas))]
        nombre = self.escrito(m.nombre)
        if not args:
            return nombre
        if en_sentencia and self.r.random() < 0.4:
            return nombre + " " + self.r.choice([", ", " "]).join(args)
        return "%s(%s)" % (nombre, ",".join(args))

    def argumento(self, amb):
        """An argument in parentheses: no blank first, and a letter or digit to begin."""
        v = self.vars_de(amb, "num")
        r = self.r.random()
        if v and r < 0.4:
            a = self.r.choice(v)
            return a if self.r.random() < 0.6 else "%s %s %s" % (a, self.r.choice("+-*"), self.r.randint(1, 9))
        if r < 0.5:
            t = self.vars_de(amb, "txt")
            if t:
                return self.r.choice(t)
        return str(self.r.randint(0, 30))

    def num(self, amb, prof=0):
        r = self.r.random()
        if prof > 3 or r < 0.3:
            v = self.vars_de(amb, "num")
            if v and self.r.random() < 0.7:
                return self.escrito(self.r.choice(v))
            return self.numero()
        if r < 0.6:
            op = self.r.choice(["+", "-", "*", "/", "%", "+", "-"])
            junta = " \\\n      " if prof == 0 and self.r.random() < 0.05 else " "
            return "%s %s%s%s" % (self.num(amb, prof + 1), op, junta, self.num(amb, prof + 1))
        if r < 0.68:
            return "(%s)" % self.num(amb, prof + 1)
        if r < 0.74:
            c = self.llamada(amb, "num")
            if c:
                return c
        if r < 0.8:
            return "random(%d)" % self.r.randint(1, 50)
        if r < 0.88:
            listas = [n for n, t in amb.locales.items() if t == "lis"] + list(self.listas_fijas) + self.bolsas
            if listas:
                l = self.r.choice(listas)
                if self.r.random() < 0.5:
                    return l + ".num"
                tam = amb.minimos.get(l, self.listas_fijas.get(l, self.tamano_bolsa.get(l, 1)))
                if tam < 1:
                    return l + ".num"
                return "%s.elemento(%d)" % (l, self.r.randint(1, max(1, tam)))
        if r < 0.95:
            for e in self.r.sample(list(self.entes), len(self.entes)):
                ms = [m for m in self.metodos_ente.get(e, {}).values()
                      if self.rango_ente[e] < self.rango and amb.coste + m.coste * amb.factor < amb.tope]
                if ms and self.r.random() < 0.15:
                    # A method member in an expression runs on its entity only when
                    # nothing is evaluated between reading it and using it.
                    m = self.r.choice(ms)
                    amb.coste += (m.coste + 1) * amb.factor
                    return self.r.choice(["%s.%s", "(%s.%s)", "%s.%s(1)"]) % (e, m.nombre)
                nums = [m for m, t in self.entes[e].items() if t == "num"]
                if nums:
                    return "%s.%s" % (e, self.r.choice(nums))
        return self.numero()

    def txt(self, amb, prof=0):
        r = self.r.random()
        if prof > 2 or r < 0.35:
            return self.texto_literal()
        if r < 0.6:
            v = self.vars_de(amb, "txt")
            if v:
                return self.escrito(self.r.choice(v))
            return self.texto_literal()
        if r < 0.85:
            return "%s + %s" % (self.txt(amb, prof + 1), self.txt(amb, prof + 1))
        if r < 0.93:
            c = self.llamada(amb, "txt")
            if c:
                return c
        # A text plus a number gives the text; a number plus a text, the number.
        return "%s + %s" % (self.txt(amb, prof + 1), self.num(amb, 3))

    def cond(self, amb, prof=0):
        r = self.r.random()
        if prof > 2 or r < 0.45:
            op = self.r.choice(["=", "<>", "<", ">", "<=", ">="])
            return "%s %s %s" % (self.num(amb, 2), op, self.num(amb, 2))
        if r < 0.55:
            return "%s %s %s" % (self.cond(amb, prof + 1), self.r.choice(["y", "o"]), self.cond(amb, prof + 1))
        if r < 0.62:
            return "no (%s)" % self.cond(amb, prof + 1)
        if r < 0.7:
            b = self.vars_de(amb, "bol")
            if b:
                return self.r.choice(b)
        if r < 0.78:
            listas = [n for n, t in amb.locales.items() if t == "lis"] + list(self.listas_fijas) + self.bolsas
            if listas:
                return "%s.contiene(%s)" % (self.r.choice(listas), self.argumento(amb))
        if r < 0.82:
            return self.r.choice(["cierto", "falso", "0", "1"])
        if r < 0.86:
            return "%s = %s" % (self.txt(amb, 2), self.txt(amb, 2))
        return "%s %s %s" % (self.num(amb, 1), self.r.choice(["<", ">", "="]), self.num(amb, 1))

    def lista_literal(self, amb, en_metodo=True):
        """A list literal and the number of elements it can have."""
        elems, tam = [], 0
        for _ in range(self.r.randint(0, 5)):
            r = self.r.random()
            if r < 0.2:
                a, b = self.r.randint(-3, 12), self.r.randint(-3, 12)
                if not en_metodo:
                    a, b = abs(a), abs(b)  # no negative constants at module level
                elems.append("%d..%d" % (a, b))
                tam += abs(a - b) + 1
                continue
            tam += 1
            if not en_metodo:
                elems.append(self.r.choice([self.numero(False), self.texto_literal(), "cierto", "<1, 2>"]))
            elif r < 0.55:
                elems.append(self.num(amb, 2))
            elif r < 0.75:
                elems.append(self.txt(amb, 2))
            elif r < 0.85:
                elems.append("(%s)" % self.cond(amb, 2))
            else:
                elems.append("<%s>" % ", ".join(self.numero() for _ in range(self.r.randint(0, 3))))
        return "<%s>" % ", ".join(elems), tam

    # --- statements ---------------------------------------------------------------------

    def bloque(self, amb, prof, n, sangria):
        return [self.sentencia(amb, prof, sangria) for _ in range(n)]

    def cuerpo(self, amb, prof, sangria, veces=1):
        """A group of statements run `veces` times: what they cost counts that many times."""
        amb.factor *= veces
        lineas = self.bloque(amb, prof + 1, self.r.randint(1, 4), sangria + "  ")
        amb.factor //= veces
        return lineas

    def sentencia(self, amb, prof, s):
        if amb.coste + 10 * amb.factor > amb.tope or prof > 4:
            return s + self.simple(amb, False)
        r = self.r.random()
        amb.coste += amb.factor
        if r < 0.35:
            return s + self.simple(amb, False)
        if r < 0.5:
            c = self.cond(amb)
            if self.r.random() < 0.3:
                linea = s + "si %s: %s" % (c, self.simple(amb))
                if self.r.random() < 0.4:
                    # On the next line: "f sino" would be a call of f with an argument.
                    linea += "\n" + s + "sino " + self.simple(amb)
                return linea
            lineas = [s + "si %s {" % c] + self.cuerpo(amb, prof, s) + [s + "}"]
            if self.r.random() < 0.5:
                lineas[-1] += " sino {"
                lineas += self.cuerpo(amb, prof, s) + [s + "}"]
            return "\n".join(lineas)
        if r < 0.58:
            lineas = [s + "segun %s {" % self.num(amb, 2)]
            for _ in range(self.r.randint(1, 4)):
                if self.r.random() < 0.3:
                    a = self.r.randint(-2, 10)
                    caso = "%d..%d" % (a, a + self.r.randint(-1, 5))
                else:
                    caso = self.num(amb, 3)
                lineas.append(s + "  %s: %s" % (caso, self.simple(amb)))
            if self.r.random() < 0.6:
                lineas.append(s + "  otro: %s" % self.simple(amb))
            return "\n".join(lineas + [s + "}"])
        if r < 0.7 and amb.contadores:
            c = amb.contadores.pop()
            veces = self.r.randint(0, 6)
            amb.bucles += 1
            cuerpo = self.cuerpo(amb, prof, s, veces + 1)
            amb.bucles -= 1
            amb.contadores.append(c)
            cabeza = "mientras %s < %d" % (c, veces)
            if self.r.random() < 0.2:
                # Evaluated on every turn.
                amb.factor *= veces + 1
                cabeza += " y %s" % self.cond(amb, 2)
                amb.factor //= veces + 1
            lineas = [s + "%s = 0" % c, s + cabeza + " {", s + "  %s = %s + 1" % (c, c)]
            return "\n".join(lineas + cuerpo + [s + "}"])
        if r < 0.82:
            propias = [n for n, t in amb.locales.items() if t == "num" and n not in amb.reservados]
            var = self.r.choice(["it%d" % self.r.randint(1, 3)] + propias)
            listas = [(l, n) for l, n in self.listas_fijas.items()] + [(l, n) for l, n in amb.tamanos.items()]
            if listas and self.r.random() < 0.5:
                lista, tam = self.r.choice(listas)
            else:
                lista, tam = self.lista_literal(amb)
            if var not in amb.locales:
                amb.locales[var] = "any"  # "cada" makes it a local of the whole method
            linea = "cada %s en %s" % (var, lista)
            if self.r.random() < 0.4:
                linea += " donde %s %% %d = %d" % (var, self.r.randint(2, 4), self.r.randint(0, 1))
            amb.bucles += 1
            amb.recorridas.append(lista)
            cuerpo = self.cuerpo(amb, prof, s, tam + 1)
            amb.recorridas.pop()
            amb.bucles -= 1
            return "\n".join([s + linea + " {"] + cuerpo + [s + "}"])
        if r < 0.88 and amb.bucles:
            que = self.r.choice(["seguir", "salir"])
            if amb.bucles > 1 and self.r.random() < 0.5:
                que += " %d" % self.r.randint(1, amb.bucles)
            return s + "si %s: %s" % (self.cond(amb, 2), que)
        if r < 0.92:
            return "\n".join([s + "{"] + self.cuerpo(amb, prof, s) + [s + "}"])
        return s + self.simple(amb, False)

    def simple(self, amb, uno=True):
        """A statement of one line, without inner statements; with uno=False, perhaps
        two separated by ";" (not where one statement stands: a "segun" case, "si ...:")."""
        r = self.r.random()
        locs = [n for n, t in amb.locales.items() if n not in amb.reservados and t != "any"]
        if r < 0.2:
            return self.r.choice([self.num(amb), self.txt(amb), '" "', '"\\n"'])
        if r < 0.45 and locs:
            v = self.r.choice(locs)
            t = amb.locales[v]
            if t == "num":
                return "%s = %s" % (self.escrito(v), self.num(amb))
            if t == "txt":
                return "%s = %s" % (v, self.txt(amb))
            if t == "bol":
                return "%s = (%s)" % (v, self.cond(amb, 1))
            if t == "lis":
                lit, tam = self.lista_literal(amb)
                amb.tamanos[v] = max(amb.tamanos.get(v, 0), tam)
                amb.minimos[v] = min(amb.minimos.get(v, tam), tam)
                return "%s = %s" % (v, lit)
            if t == "ent":
                return "%s = %s" % (v, self.ente_en_metodo(amb))
        if r < 0.55:
            listas = [n for n, t in amb.locales.items() if t == "lis"] + self.bolsas
            listas = [n for n in listas if n not in amb.recorridas]
            if listas:
                l = self.r.choice(listas)
                x = self.r.choice([self.num(amb, 2), self.txt(amb, 2), "cierto"])
                if l in amb.tamanos:
                    amb.tamanos[l] += amb.factor
                m = self.r.random()
                if m < 0.5 and "t_" in amb.locales:
                    return "t_ = %s.anadir(%s)" % (l, x if not x.startswith(("-", '"', "'", "(", "<")) else "x_")
                if m < 0.75 and not x.startswith(("-", "'", "(", "<")):
                    return "%s.anadir %s" % (l, x)
                if l in amb.minimos:
                    amb.minimos[l] = max(0, amb.minimos[l] - amb.factor)
                else:
                    self.tamano_bolsa[l] = 0
                return "%s.eliminar %s" % (l, self.argumento(amb))
        if r < 0.65:
            c = self.llamada(amb, self.r.choice(["num", "txt", "nada"]), en_sentencia=True)
            if c:
                return c
        if r < 0.72:
            nums = [n for n, t in self.modulo.items() if t == "num"]
            if nums:
                return "%s = %s" % (self.escrito(self.r.choice(nums)), self.num(amb, 2))
        entes = [e for e in self.entes if self.rango_ente[e] < self.rango]
        if r < 0.8 and entes:
            e = self.r.choice(entes)
            nums = [m for m, t in self.entes[e].items() if t == "num"]
            ms = list(self.metodos_ente.get(e, {}).values())
            ms = [m for m in ms if amb.coste + m.coste * amb.factor < amb.tope]
            if ms and self.r.random() < 0.6:
                m = self.r.choice(ms)
                amb.coste += (m.coste + 1) * amb.factor
                if "x_" in amb.locales and self.r.random() < 0.5:
                    return "x_ = %s.%s" % (e, m.nombre)
                return "%s.%s" % (e, m.nombre)
            if nums:
                return "%s.%s = %s" % (e, self.r.choice(nums), self.num(amb, 2))
        if r < 0.85 and amb.padre and amb.coste + amb.padre.coste * amb.factor < amb.tope:
            amb.coste += (amb.padre.coste + 1) * amb.factor
            return "..."
        if r < 0.87 and not uno:
            # A method literal runs when the local that holds it is read.
            return "x_ = { = %s }; x_" % self.numero()
        if r < 0.88 and amb.miembros:
            nums = [m for m, t in amb.miembros.items() if t == "num"]
            if nums:
                return "x_ = este.%s" % self.r.choice(nums)
        if r < 0.89:
            listas = [n for n, t in amb.locales.items() if t == "lis"]
            if listas:
                return "x_ = <%s>" % self.r.choice(listas)
        if r < 0.9 and not uno:
            return "%s; %s" % (self.num(amb, 2), self.txt(amb, 2))
        if r < 0.9:
            return self.r.choice(["= %s" % self.num(amb), "devolver %s" % self.num(amb), "= %s" % self.txt(amb)])
        return self.num(amb)

    def ente_en_metodo(self, amb):
        miembros = "; ".join("%s %s" % (self.nombre("c"), self.num(amb, 2)) for _ in range(self.r.randint(1, 3)))
        if self.entes and self.r.random() < 0.5:
            padres = self.r.sample(list(self.entes), min(len(self.entes), self.r.randint(1, 2)))
            return "%s %s [%s]" % (self.r.choice(["nuevo", "es"]), ",".join(padres), miembros)
        return "[%s]" % miembros

    # --- methods ------------------------------------------------------------------------

    def metodo(self, nombre, miembros=None, padre=None, params=None, rango=None, tope=PRESUPUESTO):
        """The text of a method and its Metodo."""
        if rango is None:
            self.n += 1
            rango = self.n
        self.rango = rango
        if params is None:
            params = [self.nombre("p") for _ in range(self.r.randint(0, 3))]
        tipos = ["num", "num", "txt", "lis", "bol", "ent"]
        locs = {self.nombre("v"): self.r.choice(tipos) for _ in range(self.r.randint(0, 4))}
        locs["t_"] = "any"
        locs["x_"] = "any"
        contadores = [self.nombre("k") for _ in range(self.r.randint(0, 2))]
        # A local is seen by the expressions that follow its first assignment.
        amb = Ambito({"t_": "any", "x_": "any"}, params, miembros, padre, tope)
        for c in contadores:
            amb.locales[c] = "num"
        amb.contadores = list(contadores)
        amb.reservados = set(contadores)
        cabeza = ""
        if params:
            forma = self.r.random()
            if forma < 0.6:
                cabeza = ", ".join("$" + p for p in params) + " "
            elif forma < 0.8:
                cabeza = "con " + ", ".join(params) + " "
        lineas = []
        todos = list(locs) + contadores
        iniciales = []
        for v, t in locs.items():
            if t == "num":
                iniciales.append("  %s = %s" % (v, self.num(amb, 2)))
            elif t == "txt":
                iniciales.append("  %s = %s" % (v, self.texto_literal()))
            elif t == "lis":
                lit, tam = self.lista_literal(amb)
                amb.tamanos[v] = amb.minimos[v] = tam
                iniciales.append("  %s = %s" % (v, lit))
            elif t == "ent":
                iniciales.append("  %s = %s" % (v, self.ente_en_metodo(amb)))
            amb.locales[v] = t
        cuerpo = self.bloque(amb, 1, self.r.randint(1, 6), "  ")
        lineas = ["%s%s{" % (nombre + " ", cabeza)]
        if params and not cabeza and self.r.random() < 0.5:
            lineas.append("  " + ", ".join("$" + p for p in params))
        elif params and not cabeza:
            palabra = self.r.choice(["parametros", "parametro"]) if len(params) == 1 else "parametros"
            lineas.append("  %s %s" % (palabra, ", ".join(params)))
        lineas.append("  %s %s" % (self.r.choice(["locales", "local"]), ", ".join(todos)))
        self.cabeza_hecha = len(lineas) + len(iniciales)  # where the body starts
        if nombre != "main" and self.r.random() < 0.04:
            # An error in a method called from others: every caller goes on.
            cuerpo.insert(self.r.choice([0, len(cuerpo)]), "  " + self.error_en_ejecucion())
        lineas += iniciales + cuerpo + ["}"]
        tipo = self.r.choice(["num", "num", "txt", "nada"])
        if tipo == "num":
            lineas.insert(-1, "  = %s" % self.num(amb, 1))
        elif tipo == "txt":
            lineas.insert(-1, "  = %s" % self.txt(amb, 1))
        return "\n".join(lineas), Metodo(nombre, params, tipo, amb.coste + 5, rango)

    # --- module data --------------------------------------------------------------------

    def dato(self):
        r = self.r.random()
        n = self.nombre("d")
        if r < 0.15:
            self.modulo[n] = "num"
            return "%s %s" % (n, self.r.choice([self.numero(False), "entero"]))
        if r < 0.25:
            self.modulo[n] = "txt"
            return "%s %s" % (n, self.r.choice([self.texto_literal(), "texto"]))
        if r < 0.3:
            self.modulo[n] = "bol"
            return "%s %s" % (n, self.r.choice(["cierto", "falso", "booleano"]))
        if r < 0.4:
            lit, tam = self.lista_literal(None, en_metodo=False)
            if self.r.random() < 0.5:
                self.listas_fijas[n] = tam
            else:
                self.bolsas.append(n)
                self.tamano_bolsa[n] = tam  # at least, while nothing is removed
            self.modulo[n] = "lisd"
            return "%s %s" % (n, lit)
        if r < 0.45 and self.modulo:
            # A copy of a datum declared before.
            viejo = self.r.choice([d for d, t in self.modulo.items() if t in ("num", "txt", "bol")] or [None])
            if viejo:
                self.modulo[n] = self.modulo[viejo]
                return "%s %s" % (n, viejo)
        if r < 0.5 and self.entes:
            e = self.r.choice(list(self.entes))
            nums = [m for m, t in self.entes[e].items() if t == "num"]
            if nums:
                self.modulo[n] = "num"
                return "%s %s.%s" % (n, e, self.r.choice(nums))
        if r < 0.7:
            return self.ente(n)
        if r < 0.8 and self.metodos and self.r.random() < 0.7:
            # A method declared again: the old one becomes its parent.
            viejo = self.r.choice(self.metodos)
            # Its body may call only the methods before it, not itself.
            self.metodos = [x for x in self.metodos if x is not viejo]
            # The methods that call it counted its old cost: the new one stays within it.
            texto, m = self.metodo(viejo.nombre, padre=viejo, params=viejo.params, rango=viejo.rango,
                                   tope=max(20, viejo.coste))
            m.tipo = viejo.tipo if viejo.tipo == m.tipo else "nada"
            self.metodos.append(m)
            return texto
        texto, m = self.metodo(n)
        self.metodos.append(m)
        return texto

    def ente(self, n):
        self.n += 1
        rango = self.n
        miembros = {}
        metodos = {}
        padres = []
        if self.entes and self.r.random() < 0.5:
            padres = self.r.sample(list(self.entes), min(len(self.entes), self.r.randint(1, 2)))
            for p in padres:
                miembros.update(self.entes[p])
                metodos.update(self.metodos_ente.get(p, {}))
        lineas = []
        for _ in range(self.r.randint(1, 4)):
            m = self.nombre("m")
            if self.r.random() < 0.6:
                miembros[m] = "num"
                lineas.append("  %s %s" % (m, self.numero(False)))
            else:
                miembros[m] = "txt"
                lineas.append("  %s %s" % (m, self.texto_literal()))
        for _ in range(self.r.randint(0, 2)):
            heredados = list(metodos)
            if heredados and self.r.random() < 0.5:
                nombre = self.r.choice(heredados)
                texto, met = self.metodo(nombre, miembros=miembros, padre=metodos[nombre], params=[], rango=rango)
            else:
                nombre = self.nombre("f")
                texto, met = self.metodo(nombre, miembros=miembros, params=[], rango=rango)
            metodos[nombre] = met
            lineas.append("\n".join("  " + l for l in texto.split("\n")))
        self.entes[n] = miembros
        self.metodos_ente[n] = metodos
        self.rango_ente[n] = rango
        cuerpo = "\n".join(lineas)
        if padres and self.r.random() < 0.3:
            # The clause inside the brackets: what stands after it replaces the parents'.
            return "%s [es %s\n%s\n]" % (n, ", ".join(padres), cuerpo)
        if padres:
            return "%s es %s [\n%s\n]" % (n, self.r.choice([" + ", ", "]).join(padres), cuerpo)
        texto = "%s [\n%s\n]" % (n, cuerpo)
        if self.r.random() < 0.2:
            # Declared again: the new members are merged in.
            extra = self.nombre("m")
            self.entes[n][extra] = "num"
            texto += "\n%s [%s %s]" % (n, extra, self.numero(False))
        return texto

    # --- special programs ---------------------------------------------------------------

    def limite(self):
        """Declarations and a statement of main that take the program to a limit."""
        que = self.r.choice(["recursion", "sin_fin", "anidamiento", "parentesis", "lista_llena", "texto_lleno",
                             "listas_anidadas", "entes_llenos", "designaciones"])
        if que == "designaciones":
            # Values of list methods whose lists an entity keeps: the table fills up.
            self.solo_descartado = True
            metodo = ("lleno_d_ {\n  locales i, e, x\n  i = 0\n  mientras i < %d {\n    i = i + 1\n"
                      "    e = [a <i>]\n    x = <e.a.contiene>\n  }\n  = i\n}" % self.r.randint(32505, 32520))
            return [metodo], "lleno_d_"
        if que == "entes_llenos":
            self.solo_descartado = True
            return [], "x_ = <>\n  mientras cierto { t_ = [a 1]; t_ = x_.anadir(t_) }"
        if que == "recursion":
            self.solo_descartado = True
            rec = "rec_ $n {\n  si n < 1: devolver 0\n  = 1 + rec_(n - 1)\n}"
            return [rec], "rec_(%d)" % self.r.randint(9985, 10010)
        if que == "sin_fin":
            self.solo_descartado = True
            return ["sinfin_ $n { = sinfin_(n + 1) }"], "sinfin_(0)"
        n = self.r.randint(985, 1010)
        if que == "anidamiento":
            # A "si" and its group are two constructs each.
            abre = self.r.choice(["{\n", "si cierto {\n"])
            if abre != "{\n":
                n //= 2
            return [], abre * n + "  7\n" + "}\n" * n
        if que == "parentesis":
            return [], "(" * n + "1" + ")" * n
        if que == "listas_anidadas":
            return [], "x_ = " + "<" * n + "1" + ">" * n
        if que == "lista_llena":
            return ["lleno_ <1..%d>" % self.r.randint(32760, 32767)], "lleno_.anadir(0)"
        return [], 't_ = "xy"\n  mientras cierto { t_ = t_ + t_ }'

    def error_en_ejecucion(self):
        return self.r.choice([
            "locales zz_", "x_ = [a 1]\n  x_.b = 2\n  x_.b",
            "nadie_ + 1", "nadie_ = 1", "...", "random", "x_ = <1..'z'>",
            "x_ = <1, 2>\n  x_.largo", "x_ = 5\n  x_.m", "x_ = <3>\n  x_.elemento(2)",
            "x_ = [a 1]\n  x_.b", "si x_ es x_: 1", "x_ = <1>\n  x_.elemento",
            "x_ = <>\n  x_.anadir",
        ])

    def error_de_compilacion(self, lineas):
        que = self.r.choice(["blanco", "comparacion", "llave", "comas", "parametros", "anidamiento", "cadena"])
        if que == "blanco":
            return lineas + ["f_ $a, $b { = a + b }", "main { f_(1, 2) }"]
        if que == "comparacion":
            return lineas + ["main {\n  locales b\n  b = 2 > 1\n}"]
        if que == "llave":
            return lineas + ["main {\n  si cierto {\n  1\n"]
        if que == "comas":
            return lineas + ["main {\n  locales p\n  p = [x 1, y 2]\n}"]
        if que == "parametros":
            return lineas + ["g_ %s { = 1 }" % ", ".join("$q%d" % i for i in range(17)), "main { g_ }"]
        if que == "cadena":
            return lineas + ['main { "sin fin }']
        n = self.r.randint(1001, 1010)
        return lineas + ["main {\n" + "{\n" * n + "}\n" * n + "}"]

    # --- the whole program --------------------------------------------------------------

    def programa(self):
        for _ in range(self.r.randint(2, 9)):
            self.partes.append(self.dato())
        r = self.r.random()
        if r < 0.04:
            return self.ficheros(self.error_de_compilacion(self.partes))
        texto, _ = self.metodo("main", rango=1 << 30)
        lineas = texto.split("\n")
        if r < 0.1:
            decl, sent = self.limite()
            self.partes += decl
            lineas.insert(-1, "  " + sent)
        elif r < 0.25:
            # First in the body, or last: not inside a statement of several lines.
            donde = self.r.choice([self.cabeza_hecha, len(lineas) - 1])
            lineas.insert(donde, "  " + self.error_en_ejecucion())
        elif r < 0.26:
            return self.ficheros(self.partes + ["main %s" % self.numero(False)])
        self.partes.append("\n".join(lineas))
        return self.ficheros(self.partes)

    def ficheros(self, partes):
        """Splits the declarations among test.fc and included files."""
        archivos = {}
        principal = []
        i = 0
        k = 0
        while i < len(partes):
            if len(partes) - i > 2 and self.r.random() < 0.15:
                k += 1
                nombre = "inc%d.fc" % k
                trozo = self.r.randint(1, 3)
                archivos[nombre] = "\n".join(partes[i:i + trozo]) + "\n"
                principal.append('requiere "%s"' % nombre)
                i += trozo
                continue
            principal.append(partes[i])
            i += 1
        if self.r.random() < 0.05:
            principal.insert(0, 'requiere "no_existe.fc"')
        if self.r.random() < 0.03:
            # A file that includes itself, 32 deep, and only declares data.
            archivos["uno.fc"] = 'requiere "uno.fc"\nuno_ 1\n'
            principal.insert(0, 'requiere "uno.fc"')
        if self.r.random() < 0.02:
            principal.insert(0, "random $n { = n / 2 }  # hides the built-in one")
        cabeza = [MARCA_SOLO_DESCARTADO] if self.solo_descartado else ["# a generated program"]
        archivos["test.fc"] = "\n".join(cabeza + principal) + "\n"
        for nombre in archivos:
            if self.r.random() < 0.03:
                archivos[nombre] = archivos[nombre].replace("\n", "\r\n")
        return archivos


# --- calls the machine makes by itself ---------------------------------------------------
#
# A method value runs where its value is needed: as an operand of arithmetic and comparisons,
# as the selector of "segun", as the value of an assignment, when the module datum holding it
# is assigned, as an element of a list read with "elemento", and as the parent called with
# "...". It runs on the entity whose member the instruction just before read, so the same
# member chain (e.l.num, e.h.f, e.m) gives another entity, or none, depending on what stands
# next to it. The programs of this mode are made of such operands.

# The member-chain set: every ordered pair of these operands under every operator, each
# program writing the pair both ways round. A method operand on the left runs on the entity
# that the right operand's chain read last (for e.l.num, the e of e.l).
CADENA_OPERANDOS = ["e.m", "q.m", "e.l.num", "q.l.num", "e.x", "e.l.elemento(1)", "q.n", "3"]
CADENA_OPERADORES = ["+", "-", "*", "/", "<", "="]
CADENA_ENTES = "e [x 7; l <1,2>; m { = x }]\nq [x 2; n 5; l <3,4,5>; m { = x * 2 }]\n"
NUM_CADENAS = len(CADENA_OPERANDOS) ** 2 * len(CADENA_OPERADORES)


def cadena(indice):
    """The files of program `indice` (0 to NUM_CADENAS - 1) of the member-chain set."""
    n = len(CADENA_OPERANDOS)
    op = CADENA_OPERADORES[indice % len(CADENA_OPERADORES)]
    a = CADENA_OPERANDOS[indice // len(CADENA_OPERADORES) // n]
    b = CADENA_OPERANDOS[indice // len(CADENA_OPERADORES) % n]

    def linea(x, y):
        if op in ("<", "="):
            return '  si %s %s %s: "cierto"\n  sino "falso"\n' % (x, op, y)
        return "  %s %s %s\n" % (x, op, y)

    texto = "# %s %s %s, both ways round\n%smain {\n%s%s}\n" % (a, op, b, CADENA_ENTES, linea(a, b), linea(b, a))
    return {"test.fc": texto.encode("latin-1")}


class Llamada:
    """A method the program can reach: how it is written, what one run of it costs, its
    rank (a body refers only to lower ranks, so that nothing recurses but the counted
    groups)."""

    def __init__(self, texto, coste, rango):
        self.texto = texto
        self.coste = coste
        self.rango = rango


class Cuerpo:
    """The body being written: its rank, what it may still spend, what it can see."""

    def __init__(self, rango, tope, ente=None, padre=None, es_main=False):
        self.rango = rango
        self.tope = tope
        self.coste = 0
        self.ente = ente  # the entity's name, in one of its methods
        self.padre = padre  # the Llamada "..." runs, if any
        self.es_main = es_main
        self.solo_modulo = False  # an override: module methods and "..." only
        self.factor = 1  # turns of the loops around what is being written


class GeneradorLlamadas:
    """Programs of member chains, implicit calls and operands that reenter their methods."""

    def __init__(self, semilla):
        self.r = random.Random(semilla)
        self.n = 0
        self.rango = 0
        self.datos = []  # module numbers read by bare name (some share names with members)
        self.metodos = []  # module methods, as Llamada
        self.entes = {}  # entity -> {"nums": [...], "listas": {name: size}, "h": entity or None,
        #                              "metodos": {name: Llamada}, "rango": int}
        self.contadores = []  # counters of the recursive groups, reset by main
        self.partes = []

    def nombre(self, prefijo):
        self.n += 1
        return "%s%d" % (prefijo, self.n)

    def siguiente_rango(self):
        self.rango += 1
        return self.rango

    # --- operands -----------------------------------------------------------------------

    def gastar(self, cu, llamada):
        """Counts a run of `llamada` in the body, or answers False when it does not fit."""
        coste = (llamada.coste + 1) * cu.factor
        if llamada.rango >= cu.rango or cu.coste + coste > cu.tope:
            return False
        cu.coste += coste
        return True

    def entes_visibles(self, cu):
        return [e for e, d in self.entes.items() if d["rango"] < cu.rango]

    def cadena_de(self, cu, e, prof=0):
        """A member chain from entity e: a number, a list count or element, or a method
        (which then runs where the chain stands)."""
        d = self.entes[e]
        r = self.r.random()
        if d["h"] and prof < 2 and r < 0.2:
            return self.cadena_de(cu, d["h"], prof + 1).replace(d["h"] + ".", e + ".h.", 1)
        if r < 0.5:
            metodos = list(d["metodos"].values())
            self.r.shuffle(metodos)
            for m in metodos:
                if not cu.solo_modulo and self.gastar(cu, m):
                    return "%s.%s" % (e, m.texto)
        if r < 0.7 and d["listas"]:
            l, tam = self.r.choice(sorted(d["listas"].items()))
            if self.r.random() < 0.6 or tam == 0:
                return "%s.%s.num" % (e, l)
            return "%s.%s.elemento(%d)" % (e, l, self.r.randint(1, tam))
        return "%s.%s" % (e, self.r.choice(d["nums"]))

    def operando(self, cu, prof=0):
        """One operand; a kind that has nothing to offer here gives way to another."""
        if prof > 2:
            return str(self.r.randint(0, 12))
        for _ in range(4):
            que = self.r.choices(["numero", "nombre", "metodo", "cadena", "este", "padre", "lista", "grupo"],
                                 [8, 12, 22, 28, 5, 6, 6, 5])[0]
            x = getattr(self, "op_" + que)(cu, prof)
            if x:
                return x
        return str(self.r.randint(0, 12))

    def op_numero(self, cu, prof):
        return str(self.r.randint(0, 12))

    def op_nombre(self, cu, prof):
        # In an entity's method, a name the module also declares: the method may run on
        # another entity or on none, and the name is then found elsewhere.
        nombres = list(self.datos)
        if cu.ente and self.r.random() < 0.3:
            nombres += self.entes[cu.ente]["nums"]
        return self.r.choice(nombres) if nombres else None

    def op_metodo(self, cu, prof):
        metodos = self.metodos[:]
        self.r.shuffle(metodos)
        for m in metodos:
            if self.gastar(cu, m):
                return m.texto if self.r.random() < 0.85 else "%s(1)" % m.texto
        return None

    def op_cadena(self, cu, prof):
        entes = self.entes_visibles(cu)
        if cu.solo_modulo or not entes:
            return None
        return self.cadena_de(cu, self.r.choice(entes))

    def op_este(self, cu, prof):
        # The entity the method runs on, which need not be the one that declared it.
        if not cu.ente or cu.solo_modulo:
            return None
        d = self.entes[cu.ente]
        previos = [m for m in d["metodos"].values() if m.rango < cu.rango]
        if previos and self.r.random() < 0.5:
            m = self.r.choice(previos)
            if self.gastar(cu, m):
                return "este.%s" % m.texto
        if d["listas"] and self.r.random() < 0.5:
            return "este.%s.num" % self.r.choice(sorted(d["listas"]))
        return "este.%s" % self.r.choice(d["nums"])

    def op_padre(self, cu, prof):
        if not cu.padre or not self.gastar(cu, Llamada("...", cu.padre.coste, -1)):
            return None
        return "..."

    def op_lista(self, cu, prof):
        if not cu.es_main or not self.lista_metodos:
            return None
        i = self.r.randrange(len(self.lista_metodos))
        if not self.gastar(cu, self.lista_metodos[i]):
            return None
        return "lm.elemento(%d)" % (i + 1)

    def op_grupo(self, cu, prof):
        return "(%s)" % self.expresion(cu, prof + 1) if prof < 2 else None

    def expresion(self, cu, prof=0):
        partes = [self.operando(cu, prof)]
        for _ in range(self.r.choice([0, 1, 1, 1, 2])):
            partes += [self.r.choice(["+", "-", "*", "/", "%", "+"]), self.operando(cu, prof)]
        return " ".join(partes)

    def condicion(self, cu):
        c = "%s %s %s" % (self.expresion(cu, 1), self.r.choice(["=", "<>", "<", ">", "<=", ">="]),
                          self.expresion(cu, 1))
        r = self.r.random()
        if r < 0.15:
            return "%s %s %s %s %s" % (c, self.r.choice(["y", "o"]), self.operando(cu, 1),
                                       self.r.choice(["<", ">", "="]), self.operando(cu, 1))
        if r < 0.22:
            return "no (%s)" % c
        return c

    # --- statements ---------------------------------------------------------------------

    def sentencia(self, cu, s="  "):
        r = self.r.random()
        if r < 0.3:
            return s + self.expresion(cu)
        if r < 0.45:
            linea = s + "si %s: %s" % (self.condicion(cu), self.expresion(cu))
            if self.r.random() < 0.4:
                linea += "\n" + s + "sino " + self.expresion(cu)
            return linea
        if r < 0.57:
            lineas = [s + "segun %s {" % self.operando(cu)]
            for _ in range(self.r.randint(1, 3)):
                lineas.append(s + "  %s: %s" % (self.operando(cu, 2), self.expresion(cu, 1)))
            if self.r.random() < 0.6:
                lineas.append(s + "  otro: %s" % self.expresion(cu, 1))
            return "\n".join(lineas + [s + "}"])
        if r < 0.67:
            # A module datum that holds a method: the assignment runs the method (on the
            # entity whose member the value read last) and the datum keeps it.
            metodos = [m for m in self.metodos if "(" not in m.texto]
            self.r.shuffle(metodos)
            for m in metodos:
                if self.gastar(cu, m):
                    return s + "%s = %s" % (m.texto, self.expresion(cu))
        if r < 0.77:
            # The value of an assignment runs when it is a method.
            destino = "t" if cu.es_main else self.r.choice(self.datos or ["t"])
            if destino == "t" and not cu.es_main:
                return s + "= %s" % self.expresion(cu)
            return s + "%s = %s" % (destino, self.expresion(cu))
        if r < 0.85:
            entes = self.entes_visibles(cu)
            if entes and not cu.solo_modulo:
                e = self.r.choice(entes)
                return s + "%s.%s = %s" % (e, self.r.choice(self.entes[e]["nums"]), self.expresion(cu))
        if r < 0.92 and cu.es_main:
            # Its counter is its own: an inner loop does not reset the outer one.
            c = self.nombre("c")
            self.locales_main.append(c)
            veces = self.r.randint(1, 3)
            cu.factor *= veces + 1
            lineas = [s + "%s = 0" % c, s + "mientras %s < %d y %s {" % (c, veces, self.condicion(cu)),
                      s + "  %s = %s + 1" % (c, c)]
            lineas.append(self.sentencia(cu, s + "  "))
            cu.factor //= veces + 1
            return "\n".join(lineas + [s + "}"])
        if r < 0.96 and cu.es_main and self.contadores:
            return s + "%s = %d" % (self.r.choice(self.contadores), self.r.randint(1, 4))
        return s + self.expresion(cu)

    def cuerpo(self, cu, n):
        return [self.sentencia(cu) for _ in range(n)]

    # --- declarations -------------------------------------------------------------------

    def metodo_modulo(self):
        rango = self.siguiente_rango()
        nombre = self.nombre("g")
        cu = Cuerpo(rango, self.r.choice([5, 20, 60]))
        lineas = self.cuerpo(cu, self.r.randint(0, 2)) + ["  = %s" % self.expresion(cu)]
        self.partes.append("%s {\n%s\n}" % (nombre, "\n".join(lineas)))
        self.metodos.append(Llamada(nombre, cu.coste + 1, rango))

    def metodo_otra_vez(self):
        """A module method declared again: "..." runs the old one."""
        viejo = self.r.choice(self.metodos)
        # Its body may call only what the old one could; callers counted the old cost, and
        # the new one's is counted for those that follow.
        cu = Cuerpo(viejo.rango, viejo.coste + 10, padre=Llamada(viejo.texto, viejo.coste, -1))
        expr = self.expresion(cu)
        if "..." not in expr:
            expr = "... + " + expr
            cu.coste += viejo.coste + 1
        self.partes.append("%s { = %s }" % (viejo.texto, expr))
        viejo.coste = max(viejo.coste, cu.coste + 1)

    def grupo_recursivo(self):
        """Methods that reenter themselves through their operands, as long as a counter that
        main resets is above zero."""
        rango = self.siguiente_rango()
        k = self.nombre("k")
        self.contadores.append(k)
        self.partes.append("%s %d" % (k, self.r.randint(1, 4)))
        uno = self.nombre("r")
        otro = self.nombre("s") if self.r.random() < 0.4 else uno
        cu = Cuerpo(rango, 8)
        extra = self.operando(cu, 2)
        vuelta = self.r.choice(["= %s + %s" % (otro, extra), "= %s * 2 - %s" % (otro, extra),
                                "segun %s {\n    1: 1\n    otro: %s\n  }" % (otro, extra),
                                "si %s > %s: %s" % (otro, extra, extra)])
        self.partes.append("%s {\n  %s = %s - 1\n  si %s < 1: devolver 1\n  %s\n}" % (uno, k, k, k, vuelta))
        if otro != uno:
            self.partes.append("%s { = %s + 1 }" % (otro, uno))
        coste = 5 * (cu.coste + 3)
        self.metodos.append(Llamada(uno, coste, rango))
        if otro != uno:
            self.metodos.append(Llamada(otro, coste + 5, rango))

    def ente(self):
        rango = self.siguiente_rango()
        e = self.nombre("e")
        padre = None
        if self.entes and self.r.random() < 0.35:
            padre = self.r.choice(list(self.entes))
        d = {"nums": [], "listas": {}, "h": None, "metodos": {}, "rango": rango}
        miembros = []
        if padre:
            pd = self.entes[padre]
            d["nums"] = list(pd["nums"])
            d["listas"] = dict(pd["listas"])
            d["h"] = pd["h"]
            d["metodos"] = dict(pd["metodos"])
        for nombre in self.r.sample(["x", "y", self.nombre("c")], self.r.randint(1, 3)):
            if nombre not in d["nums"]:
                d["nums"].append(nombre)
            miembros.append("%s %d" % (nombre, self.r.randint(0, 9)))
        if self.r.random() < 0.6:
            tam = self.r.randint(0, 3)
            miembros.append("l <%s>" % ", ".join(str(self.r.randint(0, 9)) for _ in range(tam)))
            d["listas"]["l"] = tam
        otros = [x for x in self.entes if x != padre]
        if otros and self.r.random() < 0.5:
            d["h"] = self.r.choice(otros)
            miembros.append("h %s" % d["h"])
        self.entes[e] = d  # its methods see it through "este"
        texto_metodos = []
        for _ in range(self.r.randint(0, 2)):
            heredados = [m for m in d["metodos"] if m in (padre and self.entes[padre]["metodos"] or {})]
            if heredados and self.r.random() < 0.5:
                nombre = self.r.choice(heredados)
                viejo = d["metodos"][nombre]
                cu = Cuerpo(rango, max(1, viejo.coste), ente=e, padre=viejo)
                cu.solo_modulo = True
                expr = self.expresion(cu)
                texto_metodos.append("  %s { = %s }" % (nombre, expr))
                d["metodos"][nombre] = Llamada(nombre, max(viejo.coste, cu.coste + 1), rango)
                continue
            nombre = self.nombre("f")
            # Its methods count as declared one after another within the entity's rank.
            cu = Cuerpo(rango, self.r.choice([5, 20]), ente=e)
            lineas = self.cuerpo(cu, self.r.randint(0, 1)) + ["  = %s" % self.expresion(cu)]
            lineas = "\n".join(lineas).split("\n")
            texto_metodos.append("  %s {\n%s\n  }" % (nombre, "\n".join("  " + l for l in lineas)))
            d["metodos"][nombre] = Llamada(nombre, cu.coste + 1, rango - 0.5)
        cabeza = "%s es %s [" % (e, padre) if padre else "%s [" % e
        self.partes.append("\n".join([cabeza] + ["  " + m for m in miembros] + texto_metodos + ["]"]))

    def programa(self):
        self.lista_metodos = []
        for nombre in ("x", "y"):
            if self.r.random() < 0.85:
                self.datos.append(nombre)
                self.partes.append("%s %d" % (nombre, self.r.randint(0, 9)))
        for _ in range(self.r.randint(3, 8)):
            r = self.r.random()
            if r < 0.35:
                self.metodo_modulo()
            elif r < 0.7:
                self.ente()
            elif r < 0.82:
                self.grupo_recursivo()
            elif self.metodos:
                self.metodo_otra_vez()
        cu = Cuerpo(1 << 30, 400, es_main=True)
        self.locales_main = ["t"]
        lineas = []
        if self.metodos and self.r.random() < 0.5:
            # A list of method values: "elemento" hands one back, which then runs.
            elegidos = self.r.sample(self.metodos, min(len(self.metodos), self.r.randint(1, 3)))
            self.lista_metodos = [m for m in elegidos]
            self.partes.append("lm <>")
            lineas.append("  lm = <%s>" % ", ".join(m.texto for m in elegidos))
        lineas += self.cuerpo(cu, self.r.randint(3, 10))
        lineas.insert(0, "  locales " + ", ".join(self.locales_main))
        self.partes.append("main {\n%s\n}" % "\n".join(lineas))
        texto = "# a generated program: calls\n" + "\n".join(self.partes) + "\n"
        return {"test.fc": texto}


MODOS = ("mixto", "llamadas")


def generar(semilla, modo="mixto"):
    """The files of the program of this seed: {name: ISO-8859-1 bytes}. The mode "llamadas"
    gives programs of member chains and implicit calls."""
    if modo == "llamadas":
        archivos = GeneradorLlamadas(semilla).programa()
    else:
        archivos = Generador(semilla).programa()
    return {n: t.encode("latin-1") for n, t in archivos.items()}


def escribir(semilla, carpeta, modo="mixto"):
    os.makedirs(carpeta, exist_ok=True)
    archivos = cadena(semilla) if modo == "cadenas" else generar(semilla, modo)
    for nombre, datos in archivos.items():
        with open(os.path.join(carpeta, nombre), "wb") as f:
            f.write(datos)
    return archivos


def main():
    args = sys.argv[1:]
    modo = "mixto"
    if len(args) == 4 and args[0] == "--mode" and args[1] in MODOS + ("cadenas",):
        modo = args[1]
        args = args[2:]
    if len(args) != 2 or (modo == "cadenas" and not 0 <= int(args[0]) < NUM_CADENAS):
        sys.stderr.write("usage: generador.py [--mode llamadas|cadenas] SEED FOLDER\n")
        return 2
    escribir(int(args[0]), args[1], modo)
    return 0


if __name__ == "__main__":
    sys.exit(main())
