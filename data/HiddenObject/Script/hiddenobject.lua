-- A hidden-object scene: the modal window "thegame" holding the scene window
-- (type "GameWindow"), which reads the level file the game flow names and
-- draws the scene, its object list and the hint button itself. The buttons
-- below are its children; the scene shows and hides them by name:
--   "pause"          on the left cap of the panel, shown while no fade runs
--   "reset"          under it, in timeless mode only (asks to restart)
--   "reset_Disabled" in its place once a timeless scene is won
--   "ok"             on the results card's bottom rail, once the card is in
-- The hint button is the scene's own (style "hint_x", "hint_y").
local kit = dofile("HiddenObject/Script/menukit.lua")

return Window {
  type = "ModalWindow", name = "thegame",
  Window {
    type = "GameWindow", name = "scene",
    style = {
      -- The hint button over the counter disc of the panel's right cap.
      hint_x = 725, hint_y = 567,
      -- Opacity (0-255) a pixel of an object needs to take a click.
      alphaThreshold = 150,
      -- The results card: labels from x 215, values from x 445, eight rows
      -- every 33.5 pixels, the title on the plaque.
      dataLeft = 215, valuesLeft = 445, dataWidth = 33.5, dataTop = 168,
      headerLeft = 300, headerTop = 95, headerSize = 32, dataSize = 26,
      headerColor = { 131 / 255, 167 / 255, 184 / 255, 1 },
      dataColor = { 131 / 255, 167 / 255, 184 / 255, 1 },
      valueColor = { 204 / 255, 198 / 255, 183 / 255, 1 },
      shadowColor = { 0, 0, 0, 1 },
    },
    kit.Button("pause", "small", 64, 537, "pausebutton", function() SendGameMessage("pause") end),
    kit.Button("reset", "small", 64, 575, "resetbutton", function() SendGameMessage("resetgame_trigger") end),
    kit.DisabledButton("reset_Disabled", "small", 64, 575, "resetbutton", { visible = false }),
    kit.Button("ok", "small", 400, 472, "okbutton", function() SendGameMessage("next") end, { visible = false }),
  },
}
