-- "Symbols on colours": with the option on, every pair of Mastermind's gems
-- (for each colour count the game uses), of its feedback pins and of Simon's
-- pads stays apart in greyscale and for a deuteranope, measured on the
-- presented frame. The option is turned on from the pause menu during the
-- first Mastermind (its board changes at once) and holds for the next games.
-- data: tests/fixtures/colour-signs +game

local out = os.getenv("E2E_OUT") or "."
local M = require "lib.mastermind"
local S = require "lib.simon"
local expect = M.expect

-- The least mean difference (0 to 255) two pictures of a pair may keep.
local APART = 14

local function linear(c)
  c = c / 255
  return c <= 0.04045 and c / 12.92 or ((c + 0.055) / 1.055) ^ 2.4
end

local function encoded(v)
  v = math.max(0, math.min(1, v))
  return 255 * (v <= 0.0031308 and v * 12.92 or 1.055 * v ^ (1 / 2.4) - 0.055)
end

-- A pixel as a greyscale and as a deuteranope sees it (a full dichromat's
-- simulation on linear light).
local function seen(x, y)
  local r, g, b = pixel(x, y)
  r, g, b = linear(r), linear(g), linear(b)
  local grey = encoded(0.2126 * r + 0.7152 * g + 0.0722 * b)
  local dr = encoded(0.367322 * r + 0.860646 * g - 0.227968 * b)
  local dg = encoded(0.280085 * r + 0.672501 * g + 0.047413 * b)
  local db = encoded(-0.011820 * r + 0.042940 * g + 0.968881 * b)
  return grey, dr, dg, db
end

-- The square of side 2 * half around (cx, cy), as seen.
local function patch(cx, cy, half)
  local p = {}
  for y = cy - half, cy + half - 1 do
    for x = cx - half, cx + half - 1 do p[#p + 1] = { seen(x, y) } end
  end
  return p
end

-- Mean greyscale difference and mean deuteranope distance of two patches.
local function apart(a, b)
  local grey, deut = 0, 0
  for i = 1, #a do
    local p, q = a[i], b[i]
    grey = grey + math.abs(p[1] - q[1])
    deut = deut + math.sqrt((p[2] - q[2]) ^ 2 + (p[3] - q[3]) ^ 2 + (p[4] - q[4]) ^ 2)
  end
  return grey / #a, deut / #a
end

-- Fails unless every pair of `places` ({name, x, y}) stays APART in both views.
local function expectApart(what, places, half, required)
  local patches = {}
  for i, place in ipairs(places) do patches[i] = patch(place.x, place.y, half) end
  local least = math.huge
  for i = 1, #places do
    for j = i + 1, #places do
      local grey, deut = apart(patches[i], patches[j])
      least = math.min(least, grey, deut)
      if required then
        expect(grey >= APART, string.format("%s: %s and %s differ by %.1f in greyscale", what,
                                            places[i].name, places[j].name, grey))
        expect(deut >= APART, string.format("%s: %s and %s differ by %.1f for a deuteranope", what,
                                            places[i].name, places[j].name, deut))
      end
    end
  end
  log(string.format("%s: the closest pair differs by %.1f", what, least))
end

local function palette()
  local places = {}
  for colour, peg in ipairs(M.state().palette) do
    if colour <= M.state().colours then places[#places + 1] = { name = "gem " .. colour, x = peg.x, y = peg.y } end
  end
  return places
end

local function score(guess, code)
  local exact, near, usedCode, usedGuess = 0, 0, {}, {}
  for i = 1, #code do
    if guess[i] == code[i] then exact, usedCode[i], usedGuess[i] = exact + 1, true, true end
  end
  for i = 1, #code do
    for j = 1, #code do
      if not usedGuess[i] and not usedCode[j] and guess[i] == code[j] then
        near, usedCode[j], usedGuess[i] = near + 1, true, true
      end
    end
  end
  return exact, near
end

-- A guess earning at least one pin of each kind and leaving one hole empty.
local function mixedGuess()
  local s = M.state()
  local n, holes = s.colours, #s.code
  for value = 0, n ^ holes - 1 do
    local guess, v = {}, value
    for i = 1, holes do guess[i], v = v % n, v // n end
    local exact, near = score(guess, s.code)
    if exact >= 1 and near >= 1 and exact + near < holes then return guess, exact, near end
  end
end

-- Plays a guess with both kinds of pins and measures the pins of its row
-- and the gems of the palette and of the row.
local function measureBoard(required)
  local guess, exact, near = mixedGuess()
  -- A code of one colour has no misplaced pins: give it up for a new deal.
  while not guess do
    click_window("reveal")
    wait_until(function() return top_modal() == "revealWindow" end, 60)
    click_window("yes")
    wait_until(function() return M.state().phase == "retry" and M.shown("retry_yes") end, 200)
    click_window("retry_yes")
    M.waitPlaying()
    guess, exact, near = mixedGuess()
  end
  local row = M.state().row
  M.fillRow(guess)
  click_window("go")
  wait_until(function() return M.state().row ~= row and M.state().input end, 200)
  mouse_move(400, 590)
  frames(30)
  local y = 99 + 44 * row
  expectApart(M.state().colours .. " colours, the palette", palette(), 12, required)
  expectApart(M.state().colours .. " colours, the pins", {
    { name = "a gold pin", x = 78, y = y },
    { name = "a silver pin", x = 78 + 13 * exact, y = y },
    { name = "an empty hole", x = 78 + 13 * (exact + near), y = y },
  }, 5, required)
  return row
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
expect(game("player_value", "symbolsoncolours", 0) == 0, "the signs start off")
click_window("newgame")
M.waitPlaying("first")
measureBoard(false)
screenshot(out .. "/colour_signs_off.png")

-- On from the pause menu's options: the board in play changes at once.
click_window("pause")
wait_until(function() return top_modal() == "pausemenu" and window("options") and window("options").visible end, 200)
click_window("options")
wait_until(function() return top_modal() == "optionsmenu" end, 100)
frames(10)
expect(not window("symbolsbox").on, "the box shows the option off")
click_window("symbolsbox")
frames(2)
screenshot(out .. "/colour_signs_options.png")
click_window("save")
wait_until(function() return top_modal() == "pausemenu" end, 100)
click_window("resume")
M.waitPlaying()
expect(game("player_value", "symbolsoncolours", 0) == 1, "Save stores the option")
measureBoard(true)
screenshot(out .. "/colour_signs_3.png")

for _, colours in ipairs({ 4, 5 }) do
  click_window("skip")
  wait_until(function() return top_modal() == "skipWindow" end, 60)
  click_window("yes")
  wait_until(function() local s = M.state(); return s and s.colours == colours end, 300)
  M.waitPlaying()
  measureBoard(true)
  screenshot(out .. "/colour_signs_" .. colours .. ".png")
end

click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 60)
click_window("yes")
wait_until(function()
  if top_modal() == "help" then click_window("close") end
  return top_modal() == "SimonWindow" and S.phase() == "input"
end, 2000)
frames(30)
local pads = {}
for i, pad in ipairs(S.state().pads) do pads[i] = { name = "pad " .. i, x = pad.x, y = pad.y } end
expectApart("Simon's pads", pads, 24, true)
screenshot(out .. "/colour_signs_simon.png")
