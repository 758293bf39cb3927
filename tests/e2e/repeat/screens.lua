-- One screen of each kind (tests/fixtures/repeat-flow over the game's data),
-- with a picture of each at a moment that shows what its random draws dealt:
-- the first story page, the scene's listed objects, Mastermind's code revealed (and the code of the
-- retry, which must differ from the one just shown), Simon's first sequence
-- lit, two of Concentration's cards turned. repeat_frames.sh runs it twice.
local here = debug.getinfo(1, "S").source:match("^@(.*/)")
local scene = dofile(here .. "../lib/scene.lua")
local C = dofile(here .. "../lib/concentration.lua")
local expect, shown = scene.expect, C.shown
local out = os.getenv("E2E_OUT") or "."

local function picture(name)
  frames(2)
  screenshot(out .. "/" .. name .. ".png")
end

local function skipPuzzle()
  click_window("skip")
  wait_until(function() return top_modal() == "skipWindow" end, 60)
  click_window("yes")
end

local function waitCalm(window, ready)
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    calm = (top_modal() == window and ready()) and calm + 1 or 0
    return calm >= 3
  end, 600)
end

local function playScene(name)
  scene.begin()
  picture(name)
  scene.findAll()
  click_window("ok")
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
wait_until(function() return top_modal() == "storyscreen" and shown("next") end, 300)
picture("story")
click_window("skip")
wait_until(function() return top_modal() == "thegame" end, 300)
playScene("scene")

local function mastermindReady()
  local s = game("mastermind")
  return s and s.phase == "playing" and not s.popup and shown("go")
end
waitCalm("MastermindWindow", mastermindReady)
picture("mastermind")
local shownCode = table.concat(game("mastermind").code, ",")
click_window("reveal")
wait_until(function() return top_modal() == "revealWindow" end, 60)
click_window("yes")
wait_until(function() return shown("retry_yes") end, 300)
picture("mastermind_revealed")
click_window("retry_yes")
waitCalm("MastermindWindow", mastermindReady)
local retryCode = table.concat(game("mastermind").code, ",")
log("mastermind: code " .. shownCode .. ", after the retry " .. retryCode)
expect(retryCode ~= shownCode, "the retry dealt the code just shown, " .. shownCode)
skipPuzzle()

waitCalm("SimonWindow", function() return shown("skip") and not game("simon").help_popup end)
wait_until(function() return game("simon").phase ~= "intro" end, 300)
frames(20)
picture("simon")
skipPuzzle()

wait_until(function() return top_modal() == "ConcentrationWindow" end, 300)
C.waitPuzzle()
C.turn(0)
C.turn(1)
picture("concentration")
