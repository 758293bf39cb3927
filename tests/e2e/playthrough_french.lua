-- The whole game played in French (the system locale says French, so a new
-- player reads French): the same play as playthrough.lua, with every frame
-- it waits through checked for drawn lines whose text the French tables did
-- not hand out (figures, the player's name and the game's name aside), and
-- for lines wider than their box. The run fails listing each such line
-- once, with the screen it was drawn on.
-- Its pictures (main menu, scene, results cards ...) are the French ones.
-- After the high scores: the credits, the player list and the options, where
-- the player then chooses English, which the next screen opened speaks.
-- env: LC_ALL=fr_FR.UTF-8 UMBRAVALE_MARK_STRINGS=1
-- args: --step 40
local untabled, order = {}, {}
local overflowing, overflowOrder = {}, {}
-- The name the play types: in its box before the player exists.
local player = "Wren"

local function check()
  local texts = game("untabled_texts")
  for _, text in ipairs(texts) do
    if text ~= player and not untabled[text] then
      untabled[text] = top_modal() or "?"
      order[#order + 1] = text
    end
  end
  for _, line in ipairs(game("text_overflows")) do
    if not overflowing[line.text] then
      overflowing[line.text] = string.format("%s (%d px in %d)", top_modal() or "?", line.width, line.box)
      overflowOrder[#overflowOrder + 1] = line.text
    end
  end
end

local rawFrames, rawWaitUntil = frames, wait_until
function frames(n)
  for _ = 1, n do
    rawFrames(1)
    check()
  end
end
function wait_until(condition, maxFrames)
  return rawWaitUntil(function()
    check()
    return condition()
  end, maxFrames)
end

-- Run as a function of this script (require could not wait for frames).
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
assert(loadfile(here .. "playthrough.lua"))()

local function settle(name)
  wait_until(function() return top_modal() == name end, 300)
  frames(40)
  screenshot(name .. ".png")
end

click_window("mainmenu")
settle("mainmenu")
click_window("credits")
settle("creditswindow")
click_window("back")
settle("mainmenu")
click_window("changeplayer")
settle("chooseplayer")
click_window("close")
settle("mainmenu")
click_window("options")
settle("optionsmenu")

check()
if #order > 0 then
  local lines = {}
  for _, text in ipairs(order) do lines[#lines + 1] = string.format("  %q on %s", text, untabled[text]) end
  fail(#order .. " drawn text(s) not from the French tables:\n" .. table.concat(lines, "\n"))
end
if #overflowOrder > 0 then
  local lines = {}
  for _, text in ipairs(overflowOrder) do lines[#lines + 1] = string.format("  %q on %s", text, overflowing[text]) end
  fail(#overflowOrder .. " French line(s) wider than their box:\n" .. table.concat(lines, "\n"))
end
log("every drawn text came from the French tables")

-- English from the next screen on; the options themselves stay French.
click_window("language0")
frames(2)
click_window("save")
rawWaitUntil(function() return top_modal() == "mainmenu" end, 300)
if game("player_value", "language", -1) ~= 0 then fail("the choice of English was not stored") end
click_window("credits")
rawWaitUntil(function() return top_modal() == "creditswindow" end, 300)
rawFrames(5)
local back = window("back")
if not (back and back.text == "Back") then fail("the credits opened after choosing English are not in English") end
log("English from the next screen on")
