-- Timeless mode: no clock, a burst of missed clicks costs 5 points (and none
-- when the score is below 5), and the scene can be restarted, which gives
-- back the penalty and takes back the scene's points.
local scene = require "lib.scene"
local expect = scene.expect

scene.startNewGame({ timeless = true })
scene.begin()
expect(game("timeless"), "the game runs in timeless mode")
expect(window("reset") and window("reset").visible, "timeless mode offers the restart")

-- With no points yet a burst costs nothing.
for _ = 1, 3 do
  scene.miss()
  frames(5)
end
expect(game("score") == 0 and scene.state().penalty == 0, "no points, no penalty")
expect(top_modal() == "thegame", "no penalty help without a penalty")

local first = scene.state().chosen
scene.findOne()
frames(80)
local found = game("score")
expect(found > 5, "a find scores")
local clockBefore = scene.state().elapsed
frames(60)
expect(scene.state().elapsed == clockBefore, "the clock stands still in timeless mode")

for _ = 1, 3 do
  scene.miss()
  frames(5)
end
local burst = scene.state()
expect(game("score") == found - 5, "a burst costs 5 points: " .. found .. " -> " .. game("score"))
expect(burst.penalty == 5, "the scene records its penalty")
wait_until(function() return top_modal() == "penaltyForcedHelp" end, 60)
click_window("ok")
wait_until(function() return top_modal() == "thegame" and not scene.state().overlay end, 60)
frames(10)
screenshot("scene_timeless_penalty.png")

-- Restart: ask, confirm, and a new scene with a fresh choice loads.
click_window("reset")
wait_until(function() return top_modal() == "yesNoDialog" end, 60)
frames(2)
screenshot("scene_restart_question.png")
click_window("yes")
wait_until(function()
  local s = scene.state()
  return top_modal() == "thegame" and s and s.phase ~= "playing"
end, 120)
expect(game("score") == 0, "the restart takes back the scene's points and returns the penalty: " .. game("score"))
scene.begin()
local again = scene.state()
expect(again.found == 0 and #game("listed") == 10, "the restarted scene lists ten objects")
expect(again.penalty == 0 and again.level_score == 0, "the scene's values start afresh")
log("timeless: first choice " .. table.concat(first, ",") .. ", after the restart " .. table.concat(again.chosen, ","))
