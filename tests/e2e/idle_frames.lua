-- Frames in which nothing on the screen changes are not drawn again: the main
-- menu between its flashes, and a scene held under its pause menu. A flash
-- coming or going is drawn.
-- args: --step 16
local scene = require "lib.scene"

local function drawnDuring(count)
  local before = game("frames_drawn")
  frames(count)
  return game("frames_drawn") - before
end

scene.startNewGame({ atMenu = function()
  frames(40)  -- the menu has faded in; its first flash is due 3 s after it opened
  scene.expect(drawnDuring(60) == 0, "the main menu is drawn again between its flashes")
  scene.expect(drawnDuring(300) > 0, "a flash is drawn")
end })
scene.begin()
scene.expect(drawnDuring(10) == 10, "a scene being played is drawn every frame")
click_window("pause")
wait_until(function() return top_modal() == "pausemenu" end, 60)
frames(60)
scene.expect(drawnDuring(60) == 0, "a paused scene is drawn again under its pause menu")
