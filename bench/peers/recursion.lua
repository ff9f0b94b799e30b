-- Twin of bench/recursion.fc: fib(15) and suma(200), 150 times; r wraps around in 16 bits
-- (fib(15) and suma(200) themselves fit).
local function fib(n)
  if n < 2 then return n end
  return fib(n - 1) + fib(n - 2)
end
local function suma(n)
  if n == 0 then return 0 end
  return n + suma(n - 1)
end
local r, i = 0, 0
while i < 150 do
  r = ((r + fib(15) + suma(200) + 32768) & 0xFFFF) - 32768
  i = i + 1
end
io.write(r)
