-- The card-pairs screen: the modal window "ConcentrationWindow" holding the
-- board picture and the puzzle window (type "ConcentrationWindow"), which
-- draws the cards, the rebus, the lamps, the texts and the panels itself.
-- The buttons below are its children; the puzzle shows and hides them by
-- name:
--   "pause", "skip"          while a game is played ("hint" from the end of
--                            the opening fade)
--   "pause_Disabled", "skip_Disabled"  in their places while the rebus answer,
--                            the results card or the retry offer is up
--   "rebus_ok"               under the rebus answer
--   "ok"                     on the results card, once it is in
--   "retry_yes", "retry_no"  on the retry offer, once it is in
local kit = dofile("HiddenObject/Script/menukit.lua")

local hidden = { visible = false }

local function send(message)
  return function() SendGameMessage(message) end
end

return Window {
  type = "ModalWindow", name = "ConcentrationWindow",
  Window { type = "Image", name = "board", style = { picture = "Concentration/Image/background" } },
  Window {
    type = "ConcentrationWindow", name = "concentration",
    -- The velvet columns left and right of the board's frame.
    kit.Button("pause", "small", 84, 150, "pausebutton", send("pause")),
    kit.DisabledButton("pause_Disabled", "small", 84, 150, "pausebutton", hidden),
    kit.Button("hint", "small", 84, 206, "concentrationhelpbutton", function()
      DoModal("HiddenObject/Script/concentrationhelp.lua")
    end, hidden),
    kit.Button("skip", "small", 716, 150, "concentrationskipbutton", send("activateSkip")),
    kit.DisabledButton("skip_Disabled", "small", 716, 150, "concentrationskipbutton", hidden),
    -- On the message panel under the answer, on the card's bottom rail, and
    -- on the retry offer.
    kit.Button("rebus_ok", "small", 405, 365, "okbutton", send("rebus"), hidden),
    kit.Button("ok", "small", 400, 392, "okbutton", send("ok"), hidden),
    kit.Button("retry_yes", "small", 337, 415, "yesbutton", send("retry"), hidden),
    kit.Button("retry_no", "small", 487, 415, "nobutton", send("next"), hidden),
  },
}
