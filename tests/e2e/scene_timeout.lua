-- A timed scene runs out: bursts of missed clicks eat the clock, the
-- hurry-up banner holds it for three seconds at one minute left, and the
-- time-out gives back the scene's points and hints, hides the objects anew
-- and offers to try again, which opens the scene afresh.
-- args: --step 250
local scene = require "lib.scene"
local expect = scene.expect

scene.startNewGame()
scene.begin()
local first = table.concat(scene.state().chosen, ",")
local hints = game("hints")
scene.findOne()
frames(8)
click(755, 567)
frames(4)
expect(game("hints") == hints - 1 and game("score") > 0, "a find and a hint before the time runs out")

-- Bursts of misses until the banner shows.
local function burst()
  for _ = 1, 3 do
    scene.miss()
  end
  if top_modal() == "penaltyForcedHelp" or scene.state().overlay then
    wait_until(function() return top_modal() == "penaltyForcedHelp" end, 20)
    click_window("dontshow")
    click_window("ok")
    wait_until(function() return top_modal() == "thegame" and not scene.state().overlay end, 20)
  end
end
wait_until(function()
  local s = scene.state()
  if s.banner then return true end
  if s.shown > 75000 then burst() end
  return false
end, 2000)
frames(2)
screenshot("scene_hurry_up.png")
local held = scene.state()
expect(held.clock_paused and held.shown <= 60000, "the banner holds the clock at one minute left")
frames(8)
expect(scene.state().elapsed == held.elapsed, "the clock stands still under the banner")
wait_until(function() return not scene.state().banner end, 20)
frames(4)
expect(scene.state().elapsed > held.elapsed, "the clock runs again after the banner")

-- The time-out.
wait_until(function() return top_modal() == "timerExpiryDialog" end, 400)
frames(2)
screenshot("scene_game_over.png")
local lost = scene.state()
expect(game("score") == 0 and lost.level_score == 0, "the scene's points are taken back")
expect(game("hints") == hints and lost.hints_used == 0, "the hint spent in the scene is given back")
expect(lost.found == 0, "the found flags are cleared")
local drawn = table.concat(lost.chosen, ",")
expect(drawn ~= first, "the objects are chosen anew: " .. first .. " / " .. drawn)

click_window("tryagain")
wait_until(function() local s = scene.state(); return top_modal() == "thegame" and s and s.phase ~= "playing" end, 60)
scene.begin()
local again = scene.state()
expect(again.elapsed < 2000 and #game("listed") == 10, "the scene starts again with its full time")
