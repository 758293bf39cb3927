-- The whole game as a player plays it, on the game's own data: the splash
-- clicked away, the first player's name, New Game, then every screen of
-- gameflow.xml in order (stories paged through, scenes cleared, puzzles won
-- through their driver queries, each retry offer declined) up to the
-- high-score table, which must hold the player with a positive score.
-- Every scene must begin with a fair hint bank (2 to 6 hints).
-- A picture of each kind of screen once it is ready, and of the table.
local flow = require "lib.flow"
local expect = require("lib.concentration").expect
local player = "Wren"

-- One picture per kind of screen, taken the first time it is ready to play.
local pictured = {}
function flow.picture(kind)
  if pictured[kind] then return end
  pictured[kind] = true
  screenshot(kind .. ".png")
end

-- The hint bank as each scene begins, checked against the fair range at
-- the end, so that one run shows every scene's count.
local kFewestHints, kMostHints = 2, 6
local sceneHints = {}

local function recordHints(_, script)
  if script ~= "HiddenObject/Script/hiddenobject.lua" then return end
  local hints = game("hints")
  sceneHints[#sceneHints + 1] = hints
  log(string.format("  enters with %d hints", hints))
end

flow.start(player)
local screens = flow.playAll({ before = recordHints })

-- The screen fades in from black; its button shows once the fade is over.
wait_until(function() local back = window("mainmenu"); return back and back.visible end, 120)
screenshot("hiscores.png")
expect(game("flow_index") == screens, "flow index " .. game("flow_index") .. " after " .. screens .. " screens")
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
