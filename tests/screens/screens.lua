-- The screens that matter most, pictured for the screenshot comparison
-- (tests/e2e/screenshots.sh): one run on the game's own data along the way a
-- new player takes, one PNG per entry of the table below, named after it.
-- Each entry's reach() takes the game from the screen of the entry before it
-- to its own and returns once that screen is ready; the mouse is then parked
-- where it lights nothing, and the picture is taken once it stands still (in
-- the entry's `still` areas, for screens where something always moves). To
-- add a screen, add its entry at the point of the way where it shows and run
-- tools/update-screenshots.sh.
local here = debug.getinfo(1, "S").source:match("^@(.*/)")
local scene = dofile(here .. "../e2e/lib/scene.lua")
local expect = scene.expect

local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

-- A condition held for three frames in a row, closing the help a screen
-- shows on a player's first visit on the way.
local function settle(condition)
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    calm = condition() and calm + 1 or 0
    return calm >= 3
  end, 600)
end

-- Waits until the picture stands still within `areas` (a list of {x, y, w,
-- h}; the whole screen when nil): a grid of their pixels unchanged for ten
-- frames, so that fades, a card's zoom, a found name's flash and a
-- celebration's particles are over whatever frame the screen happened to be
-- ready on.
local function still(areas)
  areas = areas or { { x = 0, y = 0, w = 800, h = 600 } }
  local last, calm = nil, 0
  wait_until(function()
    local grid, same = {}, last ~= nil
    for _, area in ipairs(areas) do
      for y = area.y + 3, area.y + area.h - 1, 8 do
        for x = area.x + 3, area.x + area.w - 1, 8 do
          local r, g, b = pixel(x, y)
          grid[#grid + 1] = (r << 16) | (g << 8) | b
          same = same and grid[#grid] == last[#grid]
        end
      end
    end
    last = grid
    calm = same and calm + 1 or 0
    return calm >= 10
  end, 900)
end

-- A scene but its window, where clouds drift past all the time.
local sceneWithoutWindow = { { x = 220, y = 0, w = 580, h = 600 }, { x = 0, y = 330, w = 220, h = 270 } }

-- The decorative layers of the main menu flash now and then, one at a time.
local function menuLayerFlashing()
  for n = 0, 3 do
    if shown("layer" .. n) then return true end
  end
  return false
end

-- The Mastermind row being filled, from the palette into its holes.
local function playMastermindRow(guess)
  local s = game("mastermind")
  for column, colour in ipairs(guess) do
    local peg = s.palette[colour + 1]
    click(peg.x, peg.y)
    frames(2)
    local hole = s.holes[column]
    click(hole.x, hole.y)
    frames(2)
  end
  click_window("go")
  frames(3)
end

-- The load screen's bar glows all the time; the rest stands still.
local loadScreenWithoutBar = { { x = 0, y = 0, w = 800, h = 280 }, { x = 0, y = 420, w = 800, h = 180 } }

local screens = {
  { name = "main_menu", reach = function()
      wait_until(function()
        if top_modal() == "FlashContainer" then click(400, 300) end
        return top_modal() == "nameentry"
      end, 600)
      click_window("nameedit")
      type_text("Wren")
      click_window("enterok")
      settle(function() return top_modal() == "mainmenu" and not menuLayerFlashing() end)
    end },
  { name = "options", reach = function()
      click_window("options")
      settle(function() return top_modal() == "optionsmenu" end)
    end },
  { name = "hiscores_empty", reach = function()
      click_window("cancel")
      wait_until(function() return top_modal() == "mainmenu" end, 60)
      click_window("highscores")
      settle(function() return top_modal() == "hiscores" end)
    end },
  { name = "story", reach = function()
      click_window("mainmenu")
      settle(function() return top_modal() == "mainmenu" end)
      click_window("newgame")
      settle(function() return top_modal() == "storyscreen" and shown("next") and game("story").idle end)
    end },
  { name = "load_screen", reach = function()
      click_window("skip")
      wait_until(function() return top_modal() == "thegame" end, 300)
      wait_until(function() local s = scene.state(); return s and s.phase == "waiting" end, 600)
    end,
    still = loadScreenWithoutBar },
  { name = "help", reach = function()
      click(400, 300)
      local calm = 0
      wait_until(function()
        calm = top_modal() == "help" and calm + 1 or 0
        return calm >= 3
      end, 600)
    end },
  { name = "scene_two_found", reach = function()
      click_window("close")
      settle(function()
        local s = scene.state()
        return top_modal() == "thegame" and s.phase == "playing" and s.fader == 2 and not s.overlay
      end)
      -- Far enough apart to earn no quick-find bonus.
      for _ = 1, 2 do
        scene.findOne()
        frames(70)
      end
      expect(scene.state().found == 2 and scene.playable(), "two objects found, the scene in play")
    end,
    -- Still once the last found name has stopped flashing.
    still = sceneWithoutWindow },
  { name = "scene_results", reach = function()
      scene.findAll()
      settle(function() return scene.state().results_zoomed and shown("ok") end)
    end,
    -- Still once the celebration's particles are gone.
    still = sceneWithoutWindow },
  { name = "mastermind", reach = function()
      click_window("ok")
      settle(function()
        if top_modal() ~= "MastermindWindow" then return false end
        local s = game("mastermind")
        return s.phase == "playing" and not s.popup and shown("go")
      end)
    end,
    -- The palette and the row to fill pulse all the time; the rows above
    -- stand still.
    still = { { x = 40, y = 10, w = 570, h = 460 } } },
  { name = "mastermind_retry", reach = function()
      -- Nine wrong guesses lose the game; its retry panel is offered.
      for _ = 1, 9 do
        local wrong = {}
        for i, colour in ipairs(game("mastermind").code) do wrong[i] = colour end
        wrong[1] = (wrong[1] + 1) % game("mastermind").colours
        playMastermindRow(wrong)
      end
      settle(function() return shown("retry_yes") and shown("retry_no") end)
    end,
    still = { { x = 200, y = 190, w = 420, h = 280 } } },
}

-- Away from every button and object on every screen above.
local parked = { x = 400, y = 2 }

for _, screen in ipairs(screens) do
  screen.reach()
  mouse_move(parked.x, parked.y)
  still(screen.still)
  screenshot(screen.name .. ".png")
  -- Every text of the screen fits the box it is set in.
  for _, line in ipairs(game("text_overflows")) do
    fail(string.format("%s: \"%s\" is %d pixels wide in a box of %d", screen.name, line.text, line.width, line.box))
  end
  log("screens: " .. screen.name)
end
