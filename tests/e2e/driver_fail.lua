-- A driver that calls fail ends the run with status 1 and its message.
-- data: tests/fixtures/platform
-- expect: 1
-- expect-stderr: the lamp never lit
frames(3)
local r, g, b, a = pixel(400, 300)
if r ~= 0 or g ~= 0 or b ~= 0 or a ~= 255 then
  fail(string.format("an empty game should show black, not %d %d %d %d", r, g, b, a))
end
fail("the lamp never lit")
