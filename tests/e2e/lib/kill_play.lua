-- The scripted game of the kill test (tests/e2e/play_kill.sh), run again
-- after every kill: the first player's name on a first start, a sound option
-- saved, a second player made or chosen and the first one chosen again, then
-- the saved game continued (or a new one started) and objects found one by
-- one, a new game started before the scene is finished. Every step writes the preference store; the log says how far it got.
local scene = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "scene.lua")

local function waitFor(name)
  wait_until(function()
    if top_modal() == "FlashContainer" then key("escape") end
    return top_modal() == name or (name == "start" and (top_modal() == "nameentry" or top_modal() == "mainmenu"))
  end, 600)
end

local function sceneState()
  local s = scene.state()
  return string.format("flow=%d score=%d found=%d", game("flow_index"), game("score"), #s.found_names)
end

waitFor("start")
if top_modal() == "nameentry" then
  click_window("nameedit")
  type_text("Wren")
  click_window("enterok")
  waitFor("mainmenu")
end
frames(2)
log("phase menu")
click_window("options")
click_window("mutebox")
click_window("save")
click_window("changeplayer")
if #game("players") < 2 then
  click_window("newplayer")
  type_text("Ash")
  click_window("enterok")
else
  click_window("button1")
  click_window("selectplayer")
  click_window("changeplayer")
end
click_window("button0")
click_window("selectplayer")
if game("current_player") ~= 0 then fail("the first player is not current again") end
log("phase players")
if window("loadgame").visible then click_window("loadgame") else click_window("newgame") end

-- The first scene is never finished (the flow would leave it for a puzzle):
-- with one object left the game goes back to the menu for a new game.
local function newGameBeforeTheLastFind()
  if #scene.state().found_names < 9 then return end
  log("phase newgame")
  focus(false)
  wait_until(function() return top_modal() == "pausemenu" end, 120)
  focus(true)
  click_window("mainmenu")
  wait_until(function() return top_modal() == "mainmenu" end, 300)
  frames(2)
  click_window("newgame")
end

-- Plays on until killed: stories are skipped, scenes played a find at a time.
local resumed = false
while true do
  local top = top_modal()
  if top == "storyscreen" and window("skip").visible then
    click_window("skip")
  elseif top == "thegame" then
    local s = scene.state()
    if s and s.phase == "waiting" then click(400, 300) end
    if not scene.closeDialog() and scene.playable() then
      if not resumed then
        resumed = true
        log("resumed " .. sceneState())
        newGameBeforeTheLastFind()
      elseif #game("listed") > 0 then
        scene.findOne()
        frames(30)
        log("saved " .. sceneState())
        newGameBeforeTheLastFind()
      end
    end
  else
    scene.closeDialog()
  end
  frames(1)
end
