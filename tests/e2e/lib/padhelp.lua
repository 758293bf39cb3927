-- The help texts with a game controller: a new player starts with the pad
-- and the first scene's help names the pad's controls in pictures; a mouse
-- move brings back the keyboard and mouse wording, the stick the pad's. The
-- scene is then found with the keys, so Mastermind's help opens in the
-- keyboard's words and turns to the pad's at the pad's first press, and
-- Simon's and Concentration's likewise, with each of Simon's pads shown by
-- its number key in the keyboard's.
-- Screenshots of each, named by `language`.
local K = require "lib.keys"
local expect = K.expect

local P = {}

local function page()
  local w = window("page")
  return w and w.text or ""
end

local function namesPad() return page():find("HiddenObject/UI/Pad/", 1, true) ~= nil end

-- Waits for the help over a screen, until the ring has settled on it.
local function waitHelp()
  wait_until(function() return top_modal() == "help" and ring() == "close" end, 900)
  frames(10)
end

-- Closes the help with the pad's A.
local function closeHelp()
  while top_modal() == "help" do
    if ring() == "close" then pad_button("a") else pad_button("down") end
  end
end

-- The help in the pad's words (the last input the pad's), then in the
-- keyboard's after a mouse move.
local function bothWordings(screen, language)
  expect(namesPad(), screen .. "'s help names the pad's controls: " .. page())
  screenshot("pad_help_" .. screen .. "_" .. language .. ".png")
  mouse_move(790, 590)
  frames(2)
  expect(not namesPad(), "a mouse move brings back " .. screen .. "'s keyboard text")
  screenshot("keys_help_" .. screen .. "_" .. language .. ".png")
end

function P.run(language)
  K.newPlayerByKeys("Pip")
  pad_attach()
  local guard = 0
  repeat
    pad_button("down")
    guard = guard + 1
    expect(guard < 10, "the d-pad never reached New Game")
  until ring() == "newgame"
  K.padIntoFirstScene()

  waitHelp()
  bothWordings("scene", language)
  pad_stick(0.2, 0)
  frames(2)
  pad_stick(0, 0)
  expect(namesPad(), "the stick brings back the pad's text")
  closeHelp()

  while #game("listed") > 0 do
    local object = game("listed")[1]
    K.pointTo(object.x, object.y)
    local found = game("scene_state").found
    key("enter")
    wait_until(function() return game("scene_state").found > found end, 60)
  end
  wait_until(function() return K.shown("ok") end, 900)
  K.press("ok")

  wait_until(function() return top_modal() == "MastermindWindow" end, 600)
  waitHelp()
  expect(not namesPad(), "after the keys, Mastermind's help speaks of keys")
  pad_button("up")
  bothWordings("mastermind", language)
  closeHelp()
  K.press("skip")
  wait_until(function() return top_modal() == "skipWindow" end, 60)
  K.press("yes")

  wait_until(function() return top_modal() == "SimonWindow" end, 900)
  waitHelp()
  expect(page():find("Simon/Image/pad4_normal", 1, true), "Simon's help shows each pad by its number key")
  pad_button("up")
  bothWordings("simon", language)
  closeHelp()
  -- As the help says: the d-pad presses the pad lying its way.
  wait_until(function() local s = game("simon"); return s and s.phase == "input" end, 900)
  local ways = { "up", "right", "down", "left" }
  for _, pad in ipairs(game("simon").sequence) do
    pad_button(ways[pad])
    frames(2)
  end
  wait_until(function() return game("simon").phase == "roundpause" end, 300)
  K.press("skip")
  wait_until(function() return top_modal() == "skipWindow" end, 60)
  K.press("yes")

  wait_until(function() return top_modal() == "ConcentrationWindow" end, 900)
  waitHelp()
  pad_button("up")
  bothWordings("concentration", language)
  closeHelp()
  pad_detach()
end

return P
