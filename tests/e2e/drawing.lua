-- The drawing fixture's screen, pixel by pixel: the full-screen picture, a
-- picture at a known place, a text, a button and its hover picture, a
-- repeating picture, and a round button that takes clicks only on its disc.
-- Colours come from tests/fixtures/drawing/make_pictures.py; each channel
-- may be off by the tolerance (scaling and blending round differently on
-- different renderers).
-- data: tests/fixtures/drawing
wait_until(function() return top_modal() == "drawingscreen" end, 60)
frames(2)

local tolerance = 8
local colours = {
  backdrop = {30, 50, 80}, frame = {200, 120, 40},
  red = {220, 30, 30}, green = {30, 200, 60},
  button = {90, 40, 140}, buttonOver = {150, 90, 210},
  cyan = {0, 190, 200}, magenta = {200, 0, 160}, white = {240, 240, 240}, lime = {120, 200, 0},
  brass = {190, 150, 60}, brassOver = {235, 195, 95},
}

local function near(x, y, name)
  local r, g, b, a = pixel(x, y)
  local want = colours[name]
  return math.abs(r - want[1]) <= tolerance and math.abs(g - want[2]) <= tolerance
     and math.abs(b - want[3]) <= tolerance and a == 255, string.format("%d %d %d %d", r, g, b, a)
end

local function expect(x, y, name, what)
  local ok, got = near(x, y, name)
  if not ok then fail(string.format("%s: pixel (%d, %d) is %s, not %s", what, x, y, got, name)) end
end

local function expectText(name, text)
  local shown = window(name).text
  if shown ~= text then fail(string.format("%s shows \"%s\", expected \"%s\"", name, shown, text)) end
end

-- The full-screen picture: its 20-pixel frame at all four corners.
for _, p in ipairs({{2, 2}, {797, 2}, {2, 597}, {797, 597}, {400, 10}}) do
  expect(p[1], p[2], "frame", "backdrop frame")
end
expect(30, 30, "backdrop", "backdrop inside its frame")

-- The sprite: 64 x 48 at (60, 80), its top 8 rows transparent.
expect(70, 100, "red", "sprite left half")
expect(115, 120, "green", "sprite right half")
expect(70, 83, "backdrop", "sprite's transparent rows")
expect(57, 100, "backdrop", "left of the sprite")
expect(127, 100, "backdrop", "right of the sprite")
expect(70, 131, "backdrop", "below the sprite")

-- The text: yellow glyphs inside its box, starting at its left edge.
local yellow, leftmost = 0, 800
for y = 180, 229 do
  for x = 60, 379 do
    local r, g, b = pixel(x, y)
    if r > 200 and g > 170 and b < 90 then
      yellow = yellow + 1
      leftmost = math.min(leftmost, x)
    end
  end
end
if yellow < 200 then fail("text: only " .. yellow .. " yellow pixels in its box") end
if leftmost > 66 then fail("text: the first glyph starts at x " .. leftmost .. ", not at the box's left edge") end
for x = 60, 379, 3 do
  local r, g, b = pixel(x, 236)
  if r > 200 and g > 170 and b < 90 then fail("text: yellow below its box at x " .. x) end
end

-- The button's picture, and its hover picture while the mouse is over it.
expect(66, 264, "button", "button picture")
expect(214, 303, "button", "button picture's far corner")
mouse_move(140, 284)
frames(2)
expect(66, 264, "buttonOver", "button hover picture")
mouse_move(300, 150)
frames(2)
expect(66, 264, "button", "button picture after the mouse left")

-- The repeating picture: quarters of 24 pixels, one repeat every 48, from
-- (440, 80) to (740, 280).
local quarters = {{"cyan", "magenta"}, {"white", "lime"}}
for _, m in ipairs({0, 2, 3}) do
  for _, n in ipairs({0, 3, 5}) do
    for row = 0, 1 do
      for column = 0, 1 do
        local x, y = 440 + 48 * n + 24 * column + 12, 80 + 48 * m + 24 * row + 12
        expect(x, y, quarters[row + 1][column + 1], string.format("tile %d, %d", n, m))
      end
    end
  end
end
-- One repeat apart, beyond the picture's own size: the same colour.
for _, p in ipairs({{470, 95}, {495, 119}, {452, 140}}) do
  local r1, g1, b1 = pixel(p[1], p[2])
  local r2, g2, b2 = pixel(p[1] + 48, p[2] + 48)
  if math.abs(r1 - r2) > tolerance or math.abs(g1 - g2) > tolerance or math.abs(b1 - b2) > tolerance then
    fail(string.format("tiles: (%d, %d) and one repeat on differ", p[1], p[2]))
  end
end
-- Every pixel of the area: its quarter's colour away from the quarters'
-- edges (scaling blurs those by a pixel), and nowhere a gap to the dark
-- backdrop.
local wrong, gaps = 0, 0
for y = 80, 279 do
  for x = 440, 739 do
    local px, py = (x - 440) % 48, (y - 80) % 48
    local dx, dy = math.min(px % 24, 23 - px % 24), math.min(py % 24, 23 - py % 24)
    local r, g, b = pixel(x, y)
    if r + g + b < 200 then gaps = gaps + 1 end
    if dx >= 2 and dy >= 2 and not near(x, y, quarters[py // 24 + 1][px // 24 + 1]) then wrong = wrong + 1 end
  end
end
if wrong > 0 or gaps > 0 then
  screenshot("tiles_failed.png")
  fail(string.format("tiles: %d pixels off their quarter's colour, %d dark gaps", wrong, gaps))
end
expect(745, 150, "backdrop", "right of the tiled image")
expect(600, 285, "backdrop", "below the tiled image")

-- The round button: a disc of radius 38 at (460, 450) over the plain
-- "under" button; its corner at (423, 413) is transparent.
expect(460, 450, "brass", "round button")
if near(423, 413, "brass") then fail("round button: its corner is drawn brass") end
mouse_move(423, 413)
frames(2)
expect(460, 450, "brass", "round button not lit with the mouse on its corner")
mouse_move(460, 430)
frames(2)
expect(460, 450, "brassOver", "round button lit with the mouse on its disc")

expectText("status", "Waiting")
click(423, 413)
frames(1)
expectText("status", "Under pressed")
click(460, 425)
frames(1)
expectText("status", "Round pressed")
click(423, 413)
frames(1)
expectText("status", "Under pressed")
click(490, 450)
frames(1)
expectText("status", "Round pressed")

mouse_move(300, 150)
frames(2)
screenshot("drawing.png")
log("drawing: every element in place")
