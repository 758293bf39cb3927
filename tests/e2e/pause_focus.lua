-- Pausing on every route: the main menu rests while the game is in the
-- background; in Mastermind and in a scene the first Pause after a lost
-- focus (its menu closed with Escape) opens the pause menu, and a focus lost
-- during the pause effect leaves one menu, which does not come back after
-- play resumes; on the scene after Mastermind a lost focus opens no pause
-- menu over the load screen.
-- data: tests/fixtures/pause-flow +game
local here = debug.getinfo(1, "S").source:match("^@(.*/)")
local scene = dofile(here .. "lib/scene.lua")
local out = os.getenv("E2E_OUT") or "."

-- Every route is tried; the faults found are reported together at the end.
local faults = {}
local function expect(condition, what)
  if not condition then
    faults[#faults + 1] = what
    log("fault: " .. what)
  end
  return condition
end

-- Closes a pause menu that should not be there, so the next route can run.
local function closeStrayMenu(screen)
  if top_modal() == "pausemenu" then
    click_window("resume")
    wait_until(function() return top_modal() == screen end, 30)
  end
end

local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

-- The main menu: no layer flashes while the focus is away (the first flash
-- is due after 3 s, the next ones every 2 to 4 s).
wait_until(function() return top_modal() == "mainmenu" end, 60)
focus(false)
local flashed = false
for _ = 1, 500 do
  frames(1)
  for n = 0, 3 do flashed = flashed or shown("layer" .. n) end
end
expect(not flashed, "the main menu flashed with the focus away")
focus(true)
wait_until(function() return shown("layer0") or shown("layer1") or shown("layer2") or shown("layer3") end, 400)
click_window("newgame")

-- Escape closes the menu a lost focus opened; the next Pause is a real one.
local function pauseAfterFocusLoss(screen)
  focus(false)
  wait_until(function() return top_modal() == "pausemenu" end, 30)
  focus(true)
  frames(5)
  key("escape")
  wait_until(function() return top_modal() == screen end, 30)
  frames(10)
  click_window("pause")
  local opened = false
  for _ = 1, 60 do
    frames(1)
    opened = opened or top_modal() == "pausemenu"
  end
  expect(opened, screen .. ": the first Pause after a lost focus did nothing")
  closeStrayMenu(screen)
  frames(40)
end

-- Focus lost in the pause effect's first quarter-second: one menu, and it
-- stays closed once play resumes.
local function focusLossDuringPauseEffect(screen)
  click_window("pause")
  focus(false)
  wait_until(function() return top_modal() == "pausemenu" end, 30)
  focus(true)
  frames(5)
  key("escape")
  wait_until(function() return top_modal() == screen end, 30)
  local reopened = false
  for _ = 1, 60 do
    frames(1)
    reopened = reopened or top_modal() == "pausemenu"
  end
  expect(not reopened, screen .. ": the pause menu reopened by itself")
  closeStrayMenu(screen)
  frames(40)
end

-- Mastermind, its help closed.
local calm = 0
wait_until(function()
  if top_modal() == "help" then click_window("close") end
  local s = game("mastermind")
  calm = (top_modal() == "MastermindWindow" and s and s.phase == "playing" and not s.popup and shown("go"))
    and calm + 1 or 0
  return calm >= 3
end, 600)
pauseAfterFocusLoss("MastermindWindow")
focusLossDuringPauseEffect("MastermindWindow")

-- Skipped: the scene after it loads with no pause menu to be had.
click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 60)
click_window("yes")
wait_until(function() return game("flow_index") == 1 and top_modal() == "thegame" end, 200)
frames(3)
scene.expect(scene.state().phase ~= "playing", "the scene is still loading")
focus(false)
frames(3)
screenshot(out .. "/load_screen_focus_lost.png")
expect(top_modal() == "thegame", "a lost focus opened " .. tostring(top_modal()) .. " over the load screen")
focus(true)
frames(3)
closeStrayMenu("thegame")

scene.begin()
pauseAfterFocusLoss("thegame")
focusLossDuringPauseEffect("thegame")
screenshot(out .. "/scene_resumed.png")
if #faults > 0 then fail(#faults .. " fault(s): " .. table.concat(faults, "; ")) end
