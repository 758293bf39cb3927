-- args: --step 40
-- The whole game in timeless mode, switched on in the main menu at the
-- first start: the first story skipped, then every screen of the flow up to
-- the high-score table. No scene shows a clock, and no scene's results card
-- gives times or a time bonus, and every scene begins with a fair bank;
-- the first scene's screen and card pictured.
local scene = require "lib.scene"
local flow = require "lib.flow"
local expect = scene.expect
local player = "Wren"

-- The results card of a scene cleared in timeless mode.
local function expectTimeless(s)
  expect(s.clock == "N/A", "the clock shows N/A at the end, got \"" .. s.clock .. "\"")
  local rows = {}
  for _, row in ipairs(s.card) do rows[#rows + 1] = row.label .. " =" .. row.value end
  local summary = table.concat(rows, "; ")
  expect(s.card[1].value == " N/A" and s.card[2].value == " N/A", "the card has no goal time nor time taken: " .. summary)
  expect(s.time_bonus == 0, "no time bonus without a clock")
  return summary
end

scene.startNewGame({ timeless = true, name = player })
expect(game("timeless"), "the main menu's box switched timeless mode on")
scene.begin()
expect(scene.state().clock == "N/A", "the clock shows N/A, got \"" .. scene.state().clock .. "\"")
screenshot("timeless_scene.png")

scene.findAll()
local s = scene.state()
expect(s.found == 10 and s.complete, "all ten objects found")
local summary = expectTimeless(s)
frames(10)
screenshot("timeless_results.png")
log("timeless card: " .. summary)
click_window("ok")

-- The bank as each later scene begins stays in the fair range of the timed
-- game: the puzzles pay the same without a clock.
local kFewestHints, kMostHints = 2, 8
local function sceneEntered(hints)
  expect(hints >= kFewestHints and hints <= kMostHints,
         string.format("a scene begins with %d hints, outside %d to %d", hints, kFewestHints, kMostHints))
end

local entry = game("flow_index")
local played = flow.playToHiscores(entry + 1, { sceneCleared = expectTimeless, sceneEntered = sceneEntered })
expect(game("timeless"), "still timeless at the end")
screenshot("timeless_hiscores.png")
local score = flow.expectListed(player, played, entry + 1)
log(string.format("playthrough_timeless: %s ends with %d points and %d hints", player, score, game("hints")))
