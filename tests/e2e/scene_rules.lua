-- The scene's rules where a route could break them. A first scene whose
-- level has drifting layers with an endless and an enormous ParallaxSpeed
-- plays without hanging; a timed scene never offers a restart (the pause
-- menu neither); the quick-find help comes once per player and never over a
-- won scene; a second scene whose level lists an object without a <file>
-- is reported and loads without it. Then a timeless game: the restart is
-- offered while the scene is played, and no longer once it is won.
-- data: tests/fixtures/scene-rules +game
-- expect-stderr: level file "HiddenObject/Levels/Drift/Level.xml": ParallaxSpeed "inf" of layer "HiddenObject/Levels/CastleKitchen/snow.png" is not a finite number; read as 0
-- expect-stderr: level file "HiddenObject/Levels/Slips/Level.xml": object "obj_lost_spoon" has no <file>; it is left out
local scene = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "lib/scene.lua")
local expect = scene.expect

-- Opens the pause menu with Escape and tells whether it offers the restart;
-- "resume" closes it again.
local function pauseMenuOffersRestart(shot)
  key("escape")
  wait_until(function() return top_modal() == "pausemenu" end, 120)
  frames(3)
  if shot then screenshot(shot) end
  local restart = window("restart")
  local offered = restart ~= nil and restart.visible
  click_window("resume")
  wait_until(function() return top_modal() == "thegame" and not scene.state().overlay end, 120)
  return offered
end

-- Finds every listed object as fast as the scene takes clicks. Dialogs are
-- closed as a player closes them, without asking not to see them again;
-- returns how often the quick-find help came up.
local function findAllCountingBonusHelps()
  local helps, inHelp = 0, false
  wait_until(function()
    local top = top_modal()
    if top == "bonusForcedHelp" then
      if not inHelp then helps = helps + 1 end
      inHelp = true
      expect(not scene.state().complete, "the quick-find help opened over a won scene")
      click_window("ok")
      return false
    end
    inHelp = false
    if top == "help" then click_window("close") return false end
    if top == "penaltyForcedHelp" then click_window("ok") return false end
    if scene.state().complete then return true end
    if scene.playable() then
      local listed = game("listed")
      if #listed > 0 then click(listed[1].x, listed[1].y) end
    end
    return false
  end, 1500)
  return helps
end

-- A timed game. The first scene: drifting layers, no restart, one help.
scene.startNewGame()
wait_until(function() local s = scene.state(); return s and s.phase == "waiting" end, 600)
expect(scene.state().level == "HiddenObject/Levels/Drift/Level.xml", "the first scene is the drifting one")
scene.begin()
frames(60)
expect(scene.playable(), "the scene runs on with its fast layers")
screenshot("scene_rules_drift.png")
expect(not (window("reset") and window("reset").visible), "a timed scene shows no restart button")
expect(not pauseMenuOffersRestart("scene_rules_pause_timed.png"), "the pause menu of a timed scene offers no restart")

local helps = findAllCountingBonusHelps()
log("timed scene: the quick-find help came up " .. helps .. " time(s)")
expect(helps == 1, "the quick-find help comes once, came " .. helps .. " times")
expect(not pauseMenuOffersRestart(), "a won scene offers no restart")
wait_until(function()
  expect(top_modal() ~= "bonusForcedHelp", "the quick-find help opened over the results card")
  local ok = window("ok")
  return scene.state().results_zoomed and ok and ok.visible
end, 900)
click_window("ok")

-- The second scene: an object without a picture is left out, the rest loads.
wait_until(function()
  local s = scene.state()
  return top_modal() == "thegame" and s and s.level == "HiddenObject/Levels/Slips/Level.xml"
end, 600)
wait_until(function() local s = scene.state(); return s and s.phase == "waiting" end, 600)
local loaded = scene.state()
expect(loaded.load_step == loaded.load_steps, "every step of the load screen is done")
scene.begin()
expect(#game("listed") == 10, "ten objects are listed without the one that has no picture")
for _, name in ipairs(scene.state().names) do
  expect(name ~= "obj_lost_spoon", "the object without a picture is not listed")
end

-- A timeless game for the same player: the restart is offered while the
-- scene is played, never once it is won; the quick-find help does not come
-- back.
key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 120)
click_window("mainmenu")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("timelessmodebutton")
frames(2)
click_window("newgame")
wait_until(function() return top_modal() == "storyscreen" end, 300)
frames(40)
click_window("skip")
wait_until(function() return top_modal() == "thegame" end, 300)
scene.begin()
expect(game("timeless"), "the second game runs in timeless mode")
expect(window("reset") and window("reset").visible, "a timeless scene in play shows its restart button")
expect(pauseMenuOffersRestart(), "the pause menu of a timeless scene in play offers the restart")

helps = findAllCountingBonusHelps()
expect(helps == 0, "the quick-find help came back for the same player: " .. helps .. " time(s)")
frames(2)
local reset, greyed = window("reset"), window("reset_Disabled")
expect(not (reset and reset.visible), "a won scene hides its live restart button")
expect(greyed and greyed.visible, "a won scene shows the restart button greyed")
screenshot("scene_rules_won_timeless.png")
expect(not pauseMenuOffersRestart("scene_rules_pause_won.png"), "the pause menu of a won timeless scene offers no restart")
wait_until(function() return scene.state().results_zoomed end, 900)
frames(10)
screenshot("scene_rules_results_timeless.png")
