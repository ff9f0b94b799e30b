-- Twin of bench/listas.fc: each turn keeps the multiples of a number from a list of 200,
-- then walks both lists; s wraps around in 16 bits.
local numeros = {}
for e = 1, 200 do numeros[#numeros + 1] = e end
local function multiplos(k)
  local r = {}
  for _, e in ipairs(numeros) do
    if e % k == 0 then r[#r + 1] = e end
  end
  return r
end
local i, s = 0, 0
while i < 2500 do
  local p = multiplos(i % 7 + 12)
  for _, e in ipairs(p) do
    if e > 50 then s = ((s + e + 32768) & 0xFFFF) - 32768 end
  end
  for _, e in ipairs(numeros) do
    if e % 3 == 1 then s = ((s - e + 32768) & 0xFFFF) - 32768 end
  end
  s = ((s + #p + numeros[i % 200 + 1] + 32768) & 0xFFFF) - 32768
  i = i + 1
end
io.write(s)
