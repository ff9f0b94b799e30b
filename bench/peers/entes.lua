-- Twin of bench/entes.fc: a hierarchy of shapes whose methods extend their parents', two
-- objects, members read and written in a loop; s wraps around in 16 bits.
local Figura = {nombre = "figura", lados = 0}
Figura.__index = Figura
function Figura.describe(self) return "soy " .. self.nombre end
function Figura.area(self) return 0 end
function Figura.perimetro(self) return 0 end

local Rectangulo = setmetatable({nombre = "rectangulo", lados = 4, ancho = 3, alto = 2}, Figura)
Rectangulo.__index = Rectangulo
function Rectangulo.area(self) return self.ancho * self.alto end
function Rectangulo.perimetro(self) return 2 * (self.ancho + self.alto) end
function Rectangulo.describe(self) return Figura.describe(self) .. " de cuatro lados" end

local Cuadrado = setmetatable({nombre = "cuadrado", ancho = 2, alto = 2}, Rectangulo)
Cuadrado.__index = Cuadrado
function Cuadrado.describe(self) return Rectangulo.describe(self) .. " iguales" end
function Cuadrado.perimetro(self) return Rectangulo.perimetro(self) + self.lados - 4 end

local function nuevo(clase, miembros) return setmetatable(miembros, clase) end

local a = nuevo(Cuadrado, {ancho = 5, alto = 5})
local b = nuevo(Rectangulo, {ancho = 4})
local s, d = 0, nil
local vuelta = 0
while vuelta < 70 do
  local i = 0
  while i < 1000 do
    d = a:describe()
    d = b:describe()
    s = ((s + a:area() + 32768) & 0xFFFF) - 32768
    s = ((s + b:perimetro() + 32768) & 0xFFFF) - 32768
    s = ((s - a:perimetro() + 32768) & 0xFFFF) - 32768
    s = ((s + Cuadrado:area() + 32768) & 0xFFFF) - 32768
    a.ancho = i % 10
    a.alto = a.ancho + 1
    i = i + 1
  end
  vuelta = vuelta + 1
end
io.write(d, " ", s)
