-- Twin of bench/contador.fc: forty passes of 20000 turns; s and p wrap around in 16 bits.
local s, p = 0, 1
local vuelta = 0
while vuelta < 40 do
  local i = 0
  while i < 20000 do
    i = i + 1
    s = ((s + i % 7 - i // 1000 + 32768) & 0xFFFF) - 32768
    p = ((p * 3 + i + 32768) & 0xFFFF) - 32768
  end
  vuelta = vuelta + 1
end
io.write(s, " ", p)
