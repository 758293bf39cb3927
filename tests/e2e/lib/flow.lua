-- Steps shared by the whole-game drivers: every screen of the game flow
-- played as what it is (a story, a scene or one of the three puzzles, told
-- by the window on top), from the first screen up to the high-score table,
-- whatever the number and order of screens in gameflow.xml.
local scene = require "lib.scene"
local C = require "lib.concentration"
local M = require "lib.mastermind"
local S = require "lib.simon"
local flow = {}

local expect, shown = C.expect, C.shown

-- The kind of screen each flow window is.
local kinds = {
  storyscreen = "story",
  thegame = "scene",
  MastermindWindow = "mastermind",
  SimonWindow = "simon",
  ConcentrationWindow = "concentration",
}

-- The number of screens of the game's own gameflow.xml.
function flow.screenCount()
  local here = debug.getinfo(1, "S").source:match("^@(.*/)")
  local file = assert(io.open(here .. "../../../data/gameflow.xml"))
  local _, count = file:read("a"):gsub("<Screen>", "")
  file:close()
  return count
end

local function waitNext(entry)
  wait_until(function() return game("flow_index") == entry + 1 or top_modal() == "hiscores" end, 300)
end

-- A results card answered with OK may be followed by a retry offer; the
-- player declines it.
local function declineRetry(entry)
  wait_until(function() return game("flow_index") == entry + 1 or top_modal() == "hiscores" or shown("retry_no") end, 300)
  if game("flow_index") == entry and shown("retry_no") then
    log("  retry offered, declined")
    click_window("retry_no")
  end
  waitNext(entry)
end

-- Each player takes the entry's index and the hooks (below) and returns once
-- the flow has moved past the entry.

local function readStory(entry, hooks)
  wait_until(function() return top_modal() == "storyscreen" and shown("next") end, 300)
  hooks.ready("story")
  local pages = game("story").pages
  repeat
    click_window("next")
    wait_until(function() local s = game("story"); return s.idle or s.finished end, 120)
  until game("story").finished
  log("  " .. pages .. " pages read")
  waitNext(entry)
end

local function clearScene(entry, hooks)
  hooks.sceneEntered(game("hints"))
  scene.begin()
  hooks.ready("scene")
  local missed = scene.state().penalty
  scene.findAll()
  local s = scene.state()
  expect(s.found == 10 and s.complete, "all ten objects found")
  expect(s.penalty == missed, "no click missed")
  hooks.sceneCleared(s)
  hooks.ready("scene_results")
  log(string.format("  %s: level %d, quick %d, time bonus %d", s.level, s.level_score, s.quick_bonus, s.time_bonus))
  click_window("ok")
  waitNext(entry)
end

local function solveMastermind(entry, hooks)
  M.waitPlaying()
  hooks.ready("mastermind")
  local s = M.state()
  M.fillRow(s.code)
  expect(M.state().row_complete, "the code fills the row")
  click_window("go")
  wait_until(function() return M.state().phase == "results" and shown("ok") end, 600)
  hooks.ready("mastermind_results")
  log("  " .. s.colours .. " colours, solved at once")
  click_window("ok")
  declineRetry(entry)
end

-- The help may open on the frame after the fade, as in Mastermind.
local function waitSimon()
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    calm = (top_modal() == "SimonWindow" and shown("skip") and not S.state().help_popup) and calm + 1 or 0
    return calm >= 3
  end, 600)
end

local function repeatSimon(entry, hooks)
  waitSimon()
  hooks.ready("simon")
  local rounds = 0
  while not S.state().results do
    wait_until(function() return S.phase() == "input" or S.state().results end, 2000)
    if not S.state().results then
      S.repeatSequence()
      rounds = rounds + 1
      wait_until(function() return S.phase() ~= "input" end, 120)
    end
  end
  wait_until(function() return shown("statistics_ok") end, 120)
  hooks.ready("simon_results")
  log("  " .. rounds .. " rounds repeated")
  click_window("statistics_ok")
  waitNext(entry)
end

local function clearBoard(entry, hooks)
  C.waitPuzzle()
  hooks.ready("concentration")
  C.solve()
  C.readRebus()
  hooks.ready("concentration_results")
  log("  rebus " .. C.state().rebus_text .. " in " .. C.state().time_taken)
  click_window("ok")
  declineRetry(entry)
end

flow.players = {
  story = readStory,
  scene = clearScene,
  mastermind = solveMastermind,
  simon = repeatSimon,
  concentration = clearBoard,
}

-- Leaves a story or a puzzle by its skip button (a puzzle asks first); a
-- scene has none and is cleared.
local function skip(kind, entry)
  if kind == "story" then
    wait_until(function() return top_modal() == "storyscreen" and shown("skip") end, 300)
    click_window("skip")
  else
    wait_until(function()
      if top_modal() == "help" then click_window("close") end
      return kinds[top_modal()] == kind and shown("skip")
    end, 600)
    click_window("skip")
    wait_until(function() return top_modal() == "skipWindow" end, 120)
    click_window("yes")
  end
  log("  skipped")
  waitNext(entry)
end

local function skipper(kind)
  return function(entry) skip(kind, entry) end
end

flow.skippers = {
  story = skipper("story"),
  scene = clearScene,
  mastermind = skipper("mastermind"),
  simon = skipper("simon"),
  concentration = skipper("concentration"),
}

-- Plays the flow from the screen at `entry` (0 for a new game) to the
-- high-score table with `players` (flow.players by default), one per kind.
-- Optional hooks: ready(picture name) when a screen or its results card is
-- ready to be pictured, sceneEntered(hints in the bank), sceneCleared(scene
-- state). Returns the kinds of the screens played, in order.
function flow.playToHiscores(entry, hooks, players)
  players = players or flow.players
  hooks = hooks or {}
  local nothing = function() end
  hooks.ready = hooks.ready or nothing
  hooks.sceneEntered = hooks.sceneEntered or nothing
  hooks.sceneCleared = hooks.sceneCleared or nothing
  local played = {}
  while true do
    local kind
    wait_until(function()
      if top_modal() == "hiscores" then return true end
      if top_modal() == "help" then click_window("close") end
      kind = game("flow_index") == entry and kinds[top_modal()]
      return kind
    end, 600)
    if top_modal() == "hiscores" then break end
    log(string.format("screen %d: %s", entry, kind))
    players[kind](entry, hooks)
    played[#played + 1] = kind
    entry = entry + 1
  end
  -- The screen fades in from black; its button shows once the fade is over.
  wait_until(function() local back = window("mainmenu"); return back and back.visible end, 120)
  return played
end

-- The high-score table after the flow: every screen of gameflow.xml was
-- played (`played`, from playToHiscores, counts the screens from the first
-- one of the run), the flow stands past its last one, and the table lists
-- `player` with the game's score, which is positive. Returns the score.
function flow.expectListed(player, played, firstEntry)
  local screens = flow.screenCount()
  expect(#played == screens - (firstEntry or 0), #played .. " screens played of " .. screens)
  expect(game("flow_index") == screens, "flow index " .. game("flow_index") .. " after " .. screens .. " screens")
  local score = game("score")
  expect(score > 0, "the game ends with a positive score, got " .. score)
  local listedScore
  for _, row in ipairs(game("hiscores")) do
    if row.name == player then listedScore = row.score end
  end
  expect(listedScore == score, "the table lists " .. player .. " with " .. score .. ", got " .. tostring(listedScore))
  return score
end

return flow
