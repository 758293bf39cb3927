-- args: --step 40
-- A new game on the game's own data taken the quickest way through: every
-- story and every puzzle of the flow left by its skip button (a puzzle asks
-- first), every scene cleared, in order, up to the high-score table. A
-- skipped puzzle pays no hints and the scenes spend none here, so the bank
-- ends as it began.
local scene = require "lib.scene"
local flow = require "lib.flow"
local expect = scene.expect
local player = "Ash"

wait_until(function()
  if top_modal() == "FlashContainer" then click(400, 300) end
  return top_modal() == "nameentry"
end, 600)
click_window("nameedit")
type_text(player)
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
wait_until(function() return game("flow_index") == 0 end, 300)
local hints = game("hints")

local played = flow.playToHiscores(0, nil, flow.skippers)
screenshot("hiscores.png")
local score = flow.expectListed(player, played)
expect(game("hints") == hints, "the bank began with " .. hints .. " hints and ends with " .. game("hints"))
log(string.format("flow_to_hiscores: %d screens, %s ends with %d points", #played, player, score))
