-- The whole game as a player plays it, on the game's own data: the splash
-- clicked away, the first player's name, New Game, then every screen of
-- gameflow.xml in order (stories paged through, scenes cleared, puzzles won
-- through their driver queries, each retry offer declined) up to the
-- high-score table, which must hold the player with a positive score.
-- Every scene must begin with a fair hint bank (2 to 6 hints).
-- A picture of each kind of screen once it is ready, and of the table.
local scene = require "lib.scene"
local C = require "lib.concentration"
local expect, shown = C.expect, C.shown
local player = "Wren"

-- The screen scripts of the flow, in order, as the game reads them.
local function flowScripts()
  local here = debug.getinfo(1, "S").source:match("^@(.*/)")
  local file = assert(io.open(here .. "../../data/gameflow.xml"))
  local scripts = {}
  for script in file:read("a"):gmatch("<Script>(.-)</Script>") do scripts[#scripts + 1] = script end
  file:close()
  return scripts
end

-- One picture per kind of screen, taken the first time it is ready to play.
local pictured = {}
local function picture(kind)
  if pictured[kind] then return end
  pictured[kind] = true
  screenshot(kind .. ".png")
end

local function waitNext(entry)
  wait_until(function() return game("flow_index") == entry + 1 or top_modal() == "hiscores" end, 300)
end

-- A results card answered with OK may be followed by a retry offer; the
-- player declines it.
local function declineRetry(entry)
  wait_until(function() return game("flow_index") == entry + 1 or shown("retry_no") end, 300)
  if game("flow_index") == entry then
    log("  retry offered, declined")
    click_window("retry_no")
  end
end

local function playStory(entry)
  wait_until(function() return top_modal() == "storyscreen" and shown("next") end, 300)
  picture("story")
  local pages = game("story").pages
  repeat
    click_window("next")
    wait_until(function() local s = game("story"); return s.idle or s.finished end, 120)
  until game("story").finished
  log("  " .. pages .. " pages read")
end

-- The hint bank as each scene begins, checked against the fair range at
-- the end, so that one run shows every scene's count.
local kFewestHints, kMostHints = 2, 6
local sceneHints = {}

local function playScene(entry)
  local hints = game("hints")
  sceneHints[#sceneHints + 1] = hints
  log(string.format("  enters with %d hints", hints))
  scene.begin()
  picture("scene")
  local missed = scene.state().penalty
  scene.findAll()
  local s = scene.state()
  expect(s.found == 10 and s.complete, "all ten objects found")
  expect(s.penalty == missed, "no click missed")
  picture("scene_results")
  log(string.format("  %s: level %d, quick %d, time bonus %d", s.level, s.level_score, s.quick_bonus, s.time_bonus))
  click_window("ok")
  waitNext(entry)
end

-- The help opens on the frame after the opening fade; settled is three calm
-- frames.
local function waitMastermind()
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    local s = game("mastermind")
    local settled = top_modal() == "MastermindWindow" and s and s.phase == "playing" and not s.popup and shown("go")
    calm = settled and calm + 1 or 0
    return calm >= 3
  end, 600)
end

local function playMastermind(entry)
  waitMastermind()
  picture("mastermind")
  local s = game("mastermind")
  for column, colour in ipairs(s.code) do
    local peg = s.palette[colour + 1]
    click(peg.x, peg.y)
    frames(2)
    click(s.holes[column].x, s.holes[column].y)
    frames(2)
  end
  expect(game("mastermind").row_complete, "the code fills the row")
  click_window("go")
  wait_until(function() return game("mastermind").phase == "results" and shown("ok") end, 600)
  picture("mastermind_results")
  log("  " .. s.colours .. " colours, solved at once")
  click_window("ok")
  declineRetry(entry)
end

local function simonPhase()
  local s = game("simon")
  return s and s.phase
end

local function playSimon(entry)
  -- As in Mastermind, the help may open on the frame after the fade.
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    calm = (top_modal() == "SimonWindow" and shown("skip") and not game("simon").help_popup) and calm + 1 or 0
    return calm >= 3
  end, 600)
  picture("simon")
  local rounds = 0
  while not game("simon").results do
    wait_until(function() return simonPhase() == "input" or game("simon").results end, 2000)
    if not game("simon").results then
      local s = game("simon")
      for _, pad in ipairs(s.sequence) do
        click(s.pads[pad].x, s.pads[pad].y)
        frames(2)
      end
      rounds = rounds + 1
      wait_until(function() return simonPhase() ~= "input" end, 120)
    end
  end
  wait_until(function() return shown("statistics_ok") end, 120)
  picture("simon_results")
  log("  " .. rounds .. " rounds repeated")
  click_window("statistics_ok")
  waitNext(entry)
end

local function playConcentration(entry)
  C.waitPuzzle()
  picture("concentration")
  C.solve()
  C.readRebus()
  picture("concentration_results")
  log("  rebus " .. C.state().rebus_text .. " in " .. C.state().time_taken)
  click_window("ok")
  declineRetry(entry)
end

local players = {
  ["HiddenObject/Script/story.lua"] = playStory,
  ["HiddenObject/Script/hiddenobject.lua"] = playScene,
  ["Mastermind/Script/mastermind.lua"] = playMastermind,
  ["Simon/Script/simon.lua"] = playSimon,
  ["Concentration/Script/concentration.lua"] = playConcentration,
}

-- The first start: the splash's movies clicked away (the game's logo, the
-- last, pictured), the name, the main menu.
wait_until(function() return top_modal() == "FlashContainer" end, 60)
while game("splash_movie") < 3 do click(400, 300) end
frames(40)
picture("splash")
wait_until(function()
  if top_modal() == "FlashContainer" then click(400, 300) end
  return top_modal() == "nameentry"
end, 600)
click_window("nameedit")
type_text(player)
frames(2)
picture("name_entry")
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
picture("main_menu")
click_window("newgame")

local scripts = flowScripts()
for entry = 0, #scripts - 1 do
  local script = scripts[entry + 1]
  local play = players[script]
  expect(play, "no way to play " .. script)
  wait_until(function() return game("flow_index") == entry end, 300)
  log(string.format("screen %d: %s", entry, script))
  play(entry)
end

wait_until(function() return top_modal() == "hiscores" end, 300)
-- The screen fades in from black; its button shows once the fade is over.
wait_until(function() local back = window("mainmenu"); return back and back.visible end, 120)
screenshot("hiscores.png")
expect(game("flow_index") == #scripts, "flow index " .. game("flow_index") .. " after " .. #scripts .. " screens")
local score = game("score")
expect(score > 0, "the game ends with a positive score, got " .. score)
local listedScore
for _, row in ipairs(game("hiscores")) do
  if row.name == player then listedScore = row.score end
end
expect(listedScore == score, "the table lists " .. player .. " with " .. score .. ", got " .. tostring(listedScore))
log(string.format("playthrough: %s ends with %d points and %d hints", player, score, game("hints")))
log("playthrough: hints at the start of each scene: " .. table.concat(sceneHints, ", "))
for i, hints in ipairs(sceneHints) do
  expect(hints >= kFewestHints and hints <= kMostHints,
         string.format("scene %d begins with %d hints, outside %d to %d", i, hints, kFewestHints, kMostHints))
end
