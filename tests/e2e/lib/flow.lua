-- The whole game as a player plays it, on the game's own data: the splash
-- clicked away, the first player's name, New Game, then every screen of
-- gameflow.xml in order (stories paged through, scenes cleared, puzzles won
-- through their driver queries, each retry offer declined) up to the
-- high-score table. Shared by the playthrough drivers and the benchmarks,
-- which hook in around each screen.
local scene = require "lib.scene"
local C = require "lib.concentration"
local expect, shown = C.expect, C.shown
local flow = {}

-- The screen scripts of the flow, in order, as the game reads them from
-- `path` (the game's own gameflow.xml when nil).
function flow.scripts(path)
  local here = debug.getinfo(1, "S").source:match("^@(.*/)")
  local file = assert(io.open(path or here .. "../../../data/gameflow.xml"))
  local scripts = {}
  for script in file:read("a"):gmatch("<Script>(.-)</Script>") do scripts[#scripts + 1] = script end
  file:close()
  return scripts
end

-- Called with the kind of screen ("story", "scene", "mastermind_results" ...)
-- whenever one is ready to look at; the playthrough takes pictures there.
flow.picture = function() end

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
  flow.picture("story")
  local pages = game("story").pages
  repeat
    click_window("next")
    wait_until(function() local s = game("story"); return s.idle or s.finished end, 120)
  until game("story").finished
  log("  " .. pages .. " pages read")
end

local function playScene(entry)
  scene.begin()
  flow.picture("scene")
  local missed = scene.state().penalty
  scene.findAll()
  local s = scene.state()
  expect(s.found == 10 and s.complete, "all ten objects found")
  expect(s.penalty == missed, "no click missed")
  flow.picture("scene_results")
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
  flow.picture("mastermind")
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
  flow.picture("mastermind_results")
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
  flow.picture("simon")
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
  flow.picture("simon_results")
  log("  " .. rounds .. " rounds repeated")
  click_window("statistics_ok")
  waitNext(entry)
end

local function playConcentration(entry)
  C.waitPuzzle()
  flow.picture("concentration")
  C.solve()
  C.readRebus()
  flow.picture("concentration_results")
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
-- last, pictured), the name, the main menu, New Game.
function flow.start(player)
  wait_until(function() return top_modal() == "FlashContainer" end, 60)
  while game("splash_movie") < 3 do click(400, 300) end
  frames(40)
  flow.picture("splash")
  wait_until(function()
    if top_modal() == "FlashContainer" then click(400, 300) end
    return top_modal() == "nameentry"
  end, 600)
  click_window("nameedit")
  type_text(player)
  frames(2)
  flow.picture("name_entry")
  click_window("enterok")
  wait_until(function() return top_modal() == "mainmenu" end, 300)
  frames(5)
  flow.picture("main_menu")
  click_window("newgame")
end

-- Every screen of the flow in order, up to the high-score table.
-- `hooks.before(entry, script)` runs once the screen's entry is current,
-- `hooks.after(entry, script)` once it is played; `hooks.flow` is the path of
-- the gameflow.xml the game was given, if not its own. Returns the screen count.
function flow.playAll(hooks)
  hooks = hooks or {}
  local scripts = flow.scripts(hooks.flow)
  for entry = 0, #scripts - 1 do
    local script = scripts[entry + 1]
    local play = players[script]
    expect(play, "no way to play " .. script)
    wait_until(function() return game("flow_index") == entry end, 300)
    log(string.format("screen %d: %s", entry, script))
    if hooks.before then hooks.before(entry, script) end
    play(entry)
    if hooks.after then hooks.after(entry, script) end
  end
  wait_until(function() return top_modal() == "hiscores" end, 300)
  return #scripts
end

return flow
