-- Steps shared by the scene drivers: the way from the start to the first
-- scene as a player takes it, and playing a scene with game("listed").
local scene = {}

function scene.expect(condition, what)
  if not condition then fail(what) end
end

function scene.state()
  return game("scene_state")
end

-- Splash (clicked away), the first player's name ("Wren" unless given):
-- the main menu is open.
function scene.newPlayerAtMenu(name)
  wait_until(function()
    if top_modal() == "FlashContainer" then click(400, 300) end
    return top_modal() == "nameentry"
  end, 600)
  click_window("nameedit")
  type_text(name or "Wren")
  frames(2)
  click_window("enterok")
  wait_until(function() return top_modal() == "mainmenu" end, 300)
  frames(5)
end

-- A new player at the main menu (new game, and timeless mode when asked;
-- options.atMenu is called there), the first story (skipped): the first
-- scene is loading.
function scene.startNewGame(options)
  options = options or {}
  scene.newPlayerAtMenu(options.name)
  if options.atMenu then options.atMenu() end
  if options.timeless then
    click_window("timelessmodebutton")
    frames(2)
  end
  click_window("newgame")
  wait_until(function() return top_modal() == "storyscreen" end, 300)
  frames(40)
  click_window("skip")
  wait_until(function() return top_modal() == "thegame" end, 300)
end

-- Waits for the loading to end and clicks the load screen away; returns once
-- the scene has faded in (and closes the help shown on a player's first scene).
function scene.begin()
  wait_until(function() local s = scene.state(); return s and s.phase == "waiting" end, 600)
  click(400, 300)
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    local s = scene.state()
    local settled = top_modal() == "thegame" and s.phase == "playing" and s.fader == 2 and not s.overlay
    calm = settled and calm + 1 or 0
    return calm >= 3
  end, 600)
end

-- Clicks the first of the listed objects; returns its name.
function scene.findOne()
  local listed = game("listed")
  scene.expect(#listed > 0, "no listed object left to click")
  local object = listed[1]
  click(object.x, object.y)
  frames(2)
  return object.name
end

-- A click that finds nothing.
function scene.miss()
  local spot = game("miss_point")
  scene.expect(spot, "no point of the picture is free of objects")
  click(spot.x, spot.y)
  frames(2)
end

-- Dialogs a scene opens over itself, and the button that closes each: the
-- help on the first scene, and the quick-find and missed-click helps, which
-- come back every time until the player asks not to see them again (and so
-- is asked here).
local dialogs = { help = "close", bonusForcedHelp = "ok", penaltyForcedHelp = "ok" }

function scene.closeDialog()
  local button = dialogs[top_modal()]
  if not button then return false end
  local dontshow = window("dontshow")
  if dontshow and dontshow.visible and not dontshow.on then click_window("dontshow") end
  click_window(button)
  return true
end

-- The scene in play, faded in, with nothing over it.
function scene.playable()
  local s = scene.state()
  return top_modal() == "thegame" and s.phase == "playing" and s.fader == 2 and not s.overlay
end

-- Finds every listed object as fast as the scene takes the clicks, closing
-- the dialogs on the way, and waits for the results card and its button.
function scene.findAll()
  wait_until(function()
    if scene.closeDialog() then return false end
    if scene.state().complete then return true end
    if scene.playable() then
      local listed = game("listed")
      if #listed > 0 then click(listed[1].x, listed[1].y) end
    end
    return false
  end, 900)
  wait_until(function()
    scene.closeDialog()
    local ok = window("ok")
    return scene.state().results_zoomed and ok and ok.visible
  end, 600)
end

return scene
