-- args: --step 40
-- The whole game as a player plays it, on the game's own data: the splash
-- clicked away, the first player's name, New Game, then every screen of
-- gameflow.xml in order (stories paged through, scenes cleared, puzzles won
-- through their driver queries, each retry offer declined) up to the
-- high-score table, which must hold the player with a positive score.
-- Every scene must begin with a fair hint bank (2 to 8 hints).
-- A picture of each kind of screen once it is ready, and of the table.
local flow = require "lib.flow"
local C = require "lib.concentration"
local expect = C.expect
local player = "Wren"

-- One picture per kind of screen, taken the first time it is ready to play.
local pictured = {}
local function picture(kind)
  if pictured[kind] then return end
  pictured[kind] = true
  screenshot(kind .. ".png")
end

-- The hint bank as each scene begins, checked against the fair range at
-- the end, so that one run shows every scene's count.
local kFewestHints, kMostHints = 2, 8
local sceneHints = {}
local function sceneEntered(hints)
  sceneHints[#sceneHints + 1] = hints
  log(string.format("  enters with %d hints", hints))
end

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

local played = flow.playToHiscores(0, { ready = picture, sceneEntered = sceneEntered })
screenshot("hiscores.png")
local score = flow.expectListed(player, played)
log(string.format("playthrough: %s ends with %d points and %d hints", player, score, game("hints")))
log("playthrough: hints at the start of each scene: " .. table.concat(sceneHints, ", "))
for i, hints in ipairs(sceneHints) do
  expect(hints >= kFewestHints and hints <= kMostHints,
         string.format("scene %d begins with %d hints, outside %d to %d", i, hints, kFewestHints, kMostHints))
end
