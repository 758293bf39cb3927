-- data: tests/fixtures/keyboard-flow +game
-- From the menu into a scene with a simulated game controller (SDL's
-- virtual joystick, attached while the game runs): the d-pad moves the focus
-- ring, A presses, the stick moves the scene's pointer (faster the longer it
-- is held), A clicks at it, the right shoulder takes a hint and B pauses. The
-- pad is pulled out and plugged in again on the way, and goes on working.
local K = require "lib.keys"
local expect = K.expect

K.newPlayerByKeys("Pip")

pad_attach()
pad_button("down")
expect(ring() ~= nil, "the d-pad brings up the ring")
pad_detach()
pad_attach()
local guard = 0
while ring() ~= "newgame" do
  pad_button("down")
  guard = guard + 1
  expect(guard < 10, "the d-pad never reached New Game")
end
screenshot("pad_main_menu.png")
K.padIntoFirstScene()
-- The first scene's help opens on the frame after the fade: settled is
-- three calm frames (the help closed with A, the ring on its button).
local calm = 0
wait_until(function()
  local s = K.noHelp() and game("scene_state")
  local settled = s and top_modal() == "thegame" and s.phase == "playing" and s.fader == 2 and not s.overlay
  calm = settled and calm + 1 or 0
  return calm >= 10
end, 900)

-- The stick: the pointer moves, each stretch of frames further than the last.
local start = game("scene_state").pointer
pad_stick(1, 0)
local steps, last = {}, start.x
for _ = 1, 4 do
  frames(6)
  local x = game("scene_state").pointer.x
  steps[#steps + 1] = x - last
  last = x
end
pad_stick(0, 0)
expect(steps[1] > 0 and steps[4] > steps[1], "the stick speeds the pointer up: " .. table.concat(steps, ", "))
expect(game("scene_state").pointer.y == start.y, "straight right stays on its row")
expect(game("scene_state").pointer_shown, "the pointer shows while the pad moves it")
screenshot("pad_scene_pointer.png")

-- The hint, then one object found at the pointer: the stick near it, the
-- d-pad's taps for the last pixels.
local hints = game("hints")
pad_button("rb")
wait_until(function() return game("hints") == hints - 1 end, 60)
local object = game("listed")[1]
for _ = 1, 300 do
  K.noHelp()
  local p = game("scene_state").pointer
  local dx, dy = object.x - p.x, object.y - p.y
  if math.abs(dx) <= 1 and math.abs(dy) <= 1 then break end
  if math.abs(dx) > 40 or math.abs(dy) > 40 then
    local length = math.sqrt(dx * dx + dy * dy)
    pad_stick(dx / length, dy / length)
    frames(3)
    pad_stick(0, 0)
  elseif math.abs(dx) >= math.abs(dy) then
    pad_button(dx > 0 and "right" or "left")
  else
    pad_button(dy > 0 and "down" or "up")
  end
end
local found = game("scene_state").found
pad_button("a")
wait_until(function() return game("scene_state").found == found + 1 end, 60)

-- B pauses, B again goes back to the scene.
K.noHelp()
pad_button("b")
wait_until(function() return top_modal() == "pausemenu" end, 120)
frames(10)
screenshot("ring_pause.png")
expect(ring() == "resume", "the pause menu opens on Resume, not " .. tostring(ring()))
pad_button("b")
wait_until(function() return top_modal() == "thegame" end, 120)
pad_detach()
