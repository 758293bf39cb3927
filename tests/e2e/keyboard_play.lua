-- data: tests/fixtures/keyboard-flow +game
-- The whole game with the keyboard alone, from the first start: no click and
-- no mouse move. The splash is skipped, the name typed, then the main menu,
-- the options, the player list, a story, a scene found with the pointer, each
-- puzzle by its keys, and the high-score table, each control reached by the
-- focus ring before Enter presses it. Pictures of the ring on each menu and
-- dialog.
local K = require "lib.keys"
local calm
local expect, shown, press = K.expect, K.shown, K.press

wait_until(function() return top_modal() == "FlashContainer" end, 60)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 60)
type_text("Quill")
key("tab")
expect(ring() == "nameedit", "the ring starts on the name box")
screenshot("ring_name_entry.png")
press("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(30)
expect(ring() ~= nil, "a menu opened from the keyboard has the ring")
screenshot("ring_main_menu.png")

-- The options: a slider moved by the keys, a box toggled, cancelled.
press("options")
wait_until(function() return top_modal() == "optionsmenu" end, 120)
frames(20)
local before = game("volumes")
press("musiclevelslider")
expect(ring() == "musiclevelslider", "Enter leaves the ring on a slider")
key("left")
key("left")
expect(game("volumes").music < before.music, "left lowers the music slider")
key("down")
expect(ring() == "mutebox", "down from the music slider reaches the mute box, not " .. tostring(ring()))
key("space")
expect(window("mutebox").on, "space ticks the box")
screenshot("ring_options.png")
press("cancel")
wait_until(function() return top_modal() == "mainmenu" end, 120)
expect(ring() == "options", "back on the menu, the ring is where it was")

-- The player list and a yes/no question, answered No.
press("changeplayer")
wait_until(function() return top_modal() == "chooseplayer" end, 120)
frames(5)
expect(ring() == "button0", "the list opens on the current player")
screenshot("ring_player_list.png")
press("deleteplayer")
wait_until(function() return top_modal() == "yesNoDialog" end, 120)
frames(5)
expect(ring() == "yes", "a question opens on its default button")
key("right")
expect(ring() == "no", "right goes to No")
screenshot("ring_yes_no.png")
key("enter")
wait_until(function() return top_modal() == "chooseplayer" end, 120)
press("selectplayer")
wait_until(function() return top_modal() == "mainmenu" end, 120)

press("newgame")
wait_until(function() return top_modal() == "storyscreen" end, 300)

-- The story, paged through to its end.
wait_until(function() return shown("next") end, 300)
repeat
  if shown("next") then press("next") end
  frames(10)
until game("flow_index") ~= 0 or game("story") == nil or game("story").finished
wait_until(function() return top_modal() == "thegame" end, 600)

-- The scene: Enter starts it, the pointer finds every object, H takes a hint.
wait_until(function() local s = game("scene_state"); return s and s.phase == "waiting" end, 900)
key("enter")
K.waitShown("pause")
wait_until(function()
  local s = game("scene_state")
  return top_modal() == "thegame" and s.phase == "playing" and s.fader == 2 and not s.overlay
end, 600)
local hints = game("hints")
key("h")
wait_until(function() return game("hints") == hints - 1 end, 60)
local first = true
while #game("listed") > 0 do
  local object = game("listed")[1]
  K.pointTo(object.x, object.y)
  if first then
    expect(game("scene_state").pointer_shown, "the pointer shows while the keys move it")
    screenshot("scene_pointer.png")
    first = false
  end
  local found = game("scene_state").found
  key("enter")
  wait_until(function() return game("scene_state").found > found end, 60)
end
wait_until(function() return shown("ok") end, 900)
press("ok")

-- Mastermind: the code by number keys, Enter plays the row.
wait_until(function() return top_modal() == "MastermindWindow" end, 600)
K.waitShown("go")
calm = 0
wait_until(function()
  local s = K.noHelp() and game("mastermind")
  calm = (s and top_modal() == "MastermindWindow" and s.phase == "playing" and not s.popup) and calm + 1 or 0
  return calm >= 3
end, 600)
local mm = game("mastermind")
for _, colour in ipairs(mm.code) do key(tostring(colour + 1)) end
expect(game("mastermind").row_complete, "the number keys filled the row")
screenshot("mastermind_keys.png")
key("enter")
wait_until(function() return game("mastermind").phase == "results" and shown("ok") end, 900)
press("ok")

-- Simon: the pads by number keys, round after round.
wait_until(function() return top_modal() == "SimonWindow" end, 900)
K.waitShown("skip")
while not game("simon").results do
  wait_until(function()
    local s = K.noHelp() and game("simon")
    return s and (s.phase == "input" or s.results)
  end, 3000)
  if not game("simon").results then
    for _, pad in ipairs(game("simon").sequence) do
      key(tostring(pad))
      frames(2)
    end
    wait_until(function() return game("simon").phase ~= "input" or game("simon").results end, 200)
  end
end
wait_until(function() return shown("statistics_ok") end, 300)
press("statistics_ok")

-- Concentration: the cursor walks to each card of a pair and Enter turns it.
wait_until(function() return top_modal() == "ConcentrationWindow" end, 900)
K.waitShown("pause")
-- The help opens on the frame after the opening fade; settled is three calm frames.
calm = 0
wait_until(function()
  local s = K.noHelp() and game("concentration")
  calm = (s and s.phase == "playing" and s.in_play and not s.popup) and calm + 1 or 0
  return calm >= 3
end, 600)
local cursor = 0
local function turn(cell)
  while cursor % 5 < cell % 5 do key("right"); cursor = cursor + 1 end
  while cursor % 5 > cell % 5 do key("left"); cursor = cursor - 1 end
  while cursor // 5 < cell // 5 do key("down"); cursor = cursor + 5 end
  while cursor // 5 > cell // 5 do key("up"); cursor = cursor - 5 end
  key("enter")
  frames(2)
end
local shot = false
while game("concentration").phase == "playing" do
  local byPair = {}
  for _, card in ipairs(game("concentration").cards) do
    if card.state == "closed" then
      byPair[card.pair] = byPair[card.pair] or {}
      table.insert(byPair[card.pair], card.cell)
    end
  end
  local pair
  for p = 0, 11 do
    if byPair[p] and #byPair[p] == 2 then pair = byPair[p] break end
  end
  if not pair then break end
  for _, cell in ipairs(pair) do
    turn(cell)
  end
  if not shot then screenshot("concentration_cursor.png"); shot = true end
  wait_until(function() return K.noHelp() and game("concentration").second_card == -1 end, 400)
end
wait_until(function() return shown("rebus_ok") or shown("ok") end, 900)
if shown("rebus_ok") then press("rebus_ok") end
wait_until(function() return shown("ok") end, 300)
press("ok")

wait_until(function() return top_modal() == "hiscores" end, 600)
wait_until(function() return shown("mainmenu") end, 300)
frames(2)
key("tab")
expect(ring() == "mainmenu", "the high scores' button takes the ring")
screenshot("ring_hiscores.png")
local table = game("hiscores")
expect(table[1].name == "Quill", "the player heads the table")
press("mainmenu")
wait_until(function() return top_modal() == "mainmenu" end, 300)
