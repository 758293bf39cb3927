-- Texture uploads while each screen of the game stands open: a driver
-- script, best run in a real window on the accelerated renderer (see the
-- README's "Measuring"). It plays the flow from New Game to the high-score
-- table (tests/e2e/lib/flow.lua) and, on every screen and results card,
-- once it is ready, lets it stand for a while and counts what is uploaded
-- meanwhile; then opens the pause menu over it (and the options dialog
-- from the main menu) and counts the uploads of the opening and of the
-- time it stands open. A screen's pictures go up once, as it opens; what
-- goes up while it stands is text whose wording changed (a clock).
local here = debug.getinfo(1, "S").source:match("^@(.*/)")
package.path = here .. "../tests/e2e/?.lua;" .. here .. "?.lua"
local flow = require "lib.flow"
local scene = require "lib.scene"
local count = require("lib.count").uploads

local function report(what, uploads, drawn)
  log(string.format("%-34s %4d uploads in %4d drawn frames", what, uploads, drawn))
end

local function standing(what)
  frames(30)
  report(what .. " standing", count(function() frames(120) end))
end

-- Opens a dialog with `open`, counts its opening (until `name` is on top
-- and has settled) and its standing, and closes it with `close`.
local function dialog(what, name, open, close)
  report(what .. " opening", count(function()
    open()
    wait_until(function() return top_modal() == name end, 120)
    frames(40)
  end))
  report(what .. " standing", count(function() frames(120) end))
  close()
  frames(40)
end

local function pauseMenu(over)
  if top_modal() ~= over or not window("pause") or not window("pause").visible then return end
  dialog("  pause menu over " .. over, "pausemenu", function() click_window("pause") end,
         function() key("escape") end)
end

scene.newPlayerAtMenu()
frames(35)
standing("mainmenu")
dialog("  options over mainmenu", "optionsmenu", function() click_window("options") end,
       function() click_window("save") end)
click_window("newgame")
flow.playToHiscores(0, { ready = function(name)
  local top = top_modal()
  standing(name)
  if not name:find("results") then pauseMenu(top) end
end })
frames(40)
standing("hiscores")
log("renderer: " .. game("renderer"))
