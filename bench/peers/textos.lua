-- Twin of bench/textos.fc: joins the words of a list with separators, one piece at a time,
-- puts every other line in brackets and keeps the last one. The output is ISO-8859-1, as
-- the program's is ("\233" is é).
local coma = ", "
local palabras = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho",
  "nueve", "diez", "once", "doce", "trece", "catorce", "quince", "diecis\233is"}
local function unir(l, sep)
  local t, n = "", 0
  for _, p in ipairs(l) do
    if n > 0 then t = t .. sep end
    t = t .. p
    n = n + 1
  end
  return t
end
local ultima = ""
local vuelta = 0
while vuelta < 20 do
  local i = 0
  while i < 1000 do
    local linea = unir(palabras, coma) .. "."
    if i % 2 == 0 then linea = "[" .. linea .. "]" end
    ultima = linea
    i = i + 1
  end
  vuelta = vuelta + 1
end
io.write(ultima)
