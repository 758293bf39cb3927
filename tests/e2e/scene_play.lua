-- A player's first scene from the load screen to the results card and on to
-- the next screen of the game flow: objects found through game("listed"), a
-- hint, two quick finds, the pause menu, the score and the hint bank.
local scene = require "lib.scene"
local expect = scene.expect

scene.startNewGame()
wait_until(function() local s = scene.state(); return s and s.phase == "loading" end, 100)
local loading = scene.state()
expect(loading.load_step < loading.load_steps, "the load screen counts its pictures")
expect(loading.intro_picture, "the first visit of the scene script shows the intro picture")
wait_until(function() return scene.state().phase == "waiting" end, 600)
screenshot("scene_load.png")
expect(scene.state().load_step == scene.state().load_steps, "every picture loaded before the click")

scene.begin()
local start = scene.state()
expect(#game("listed") == 10 and #start.names == 10, "ten objects listed")
local hints = game("hints")
local score = game("score")

-- Two finds, far enough apart to earn no bonus.
for _ = 1, 2 do
  scene.findOne()
  frames(70)
end
local two = scene.state()
expect(two.found == 2 and #game("listed") == 8, "two objects found")
expect(game("score") > score and two.level_score == game("score") - score, "the finds score their points")
expect(two.quick_bonus == 0, "slow finds earn no bonus")
expect(#two.found_names == 2, "both names are struck through")
screenshot("scene_two_found.png")

-- A hint from the bank.
click(755, 567)
frames(20)
local hinted = scene.state()
expect(hinted.hint_active, "the hint shows")
expect(game("hints") == hints - 1 and hinted.hints_used == 1, "the hint came from the bank")
screenshot("scene_hint.png")
frames(200)

-- The pause menu holds the clock.
click_window("pause")
wait_until(function() return top_modal() == "pausemenu" end, 60)
frames(2)
screenshot("scene_pause.png")
local paused = scene.state().elapsed
frames(60)
expect(scene.state().elapsed == paused, "the clock stands still while the pause menu is open")
click_window("resume")
wait_until(function() return top_modal() == "thegame" and not scene.state().overlay end, 60)

-- Two quick finds earn the bonus (and its help, the first time).
local listed = game("listed")
click(listed[1].x, listed[1].y)
frames(3)
listed = game("listed")
click(listed[1].x, listed[1].y)
wait_until(function() return top_modal() == "bonusForcedHelp" end, 60)
click_window("ok")
wait_until(function() return top_modal() == "thegame" end, 60)
expect(scene.state().quick_bonus > 0, "two finds in quick succession earn the bonus")

-- The rest, then the results card.
while #game("listed") > 0 do
  scene.findOne()
  frames(70)
end
wait_until(function() return scene.state().results_zoomed and window("ok") and window("ok").visible end, 600)
frames(10)
local results = scene.state()
expect(results.found == 10 and results.complete, "all ten found")
expect(results.time_bonus > 0, "a quick finish earns the time-save bonus")
screenshot("scene_results.png")
log(string.format("scene: score %d, level %d, quick %d, time bonus %d, taken %d ms, hints left %d",
                  game("score"), results.level_score, results.quick_bonus, results.time_bonus,
                  results.time_taken, game("hints")))

local flow = game("flow_index")
click_window("ok")
wait_until(function() return game("flow_index") == flow + 1 end, 120)
