-- Play without a mouse: steps that use only keys, for the keyboard drivers.
-- `press` walks the focus ring to a control with Tab and presses it with
-- Enter, so that a run fails when the ring cannot reach what it needs.
local K = {}

function K.expect(condition, what)
  if not condition then fail(what) end
end

function K.shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

-- Tabs until the ring is on `name` (at most `most` steps), then Enter.
-- A help dialog that opened on its own (a puzzle's first showing) is closed
-- on the way.
function K.press(name, most)
  for _ = 1, most or 30 do
    if top_modal() == "help" and ring() == "close" and name ~= "close" then key("enter") end
    if ring() == name then
      key("enter")
      return
    end
    key("tab")
  end
  fail("the focus ring never reached \"" .. name .. "\" (it is on " .. tostring(ring()) .. ")")
end

-- Closes a help dialog that opened on its own; true when none is open.
function K.noHelp()
  if top_modal() ~= "help" then return true end
  if ring() == "close" then key("enter") else frames(1) end
  return false
end

-- Waits until `name` shows, closing a help dialog that opens meanwhile.
function K.waitShown(name, max)
  wait_until(function()
    if top_modal() == "help" and ring() == "close" then key("enter") end
    return K.shown(name)
  end, max or 600)
end

-- The scene's pointer onto (x, y) by the arrow keys: held for the long way,
-- tapped (2 pixels a tap) for the last of it.
function K.pointTo(x, y)
  for _ = 1, 400 do
    -- A help that opens over the scene (the first scene's, a bonus's) is
    -- closed first, with its one button.
    while top_modal() ~= "thegame" do
      if ring() then key("enter") else frames(1) end
    end
    local p = game("scene_state").pointer
    local dx, dy = x - p.x, y - p.y
    if math.abs(dx) <= 1 and math.abs(dy) <= 1 then return end
    local horizontal = math.abs(dx) >= math.abs(dy)
    local d = horizontal and dx or dy
    local name = horizontal and (d > 0 and "right" or "left") or (d > 0 and "down" or "up")
    if math.abs(d) > 40 then
      hold_key(name, math.min(50, 10 + math.abs(d) // 10))
    else
      key(name)
    end
  end
  fail(string.format("the pointer did not reach %d, %d", x, y))
end

-- From the first start with the keys alone: Escape past the splash movies,
-- a new player `name` typed and taken with Enter, then the main menu settled.
function K.newPlayerByKeys(name)
  wait_until(function() return top_modal() == "FlashContainer" end, 60)
  for _ = 1, 3 do key("escape") end
  wait_until(function() return top_modal() == "nameentry" end, 60)
  type_text(name)
  key("enter")
  wait_until(function() return top_modal() == "mainmenu" end, 300)
  frames(20)
end

-- With the ring on the main menu's New Game: the pad's A starts the game,
-- the d-pad takes the ring to the story's Skip and A skips it, and A clicks
-- away the first scene's "click anywhere".
function K.padIntoFirstScene()
  pad_button("a")
  wait_until(function() return top_modal() == "storyscreen" end, 300)
  wait_until(function() return K.shown("skip") end, 300)
  local guard = 0
  while ring() ~= "skip" do
    pad_button("right")
    guard = guard + 1
    K.expect(guard < 10, "the d-pad never reached Skip")
  end
  pad_button("a")
  wait_until(function() local s = top_modal() == "thegame" and game("scene_state"); return s and s.phase == "waiting" end, 900)
  pad_button("a")
end

return K
