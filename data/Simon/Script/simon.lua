-- The Simon screen: the modal window "SimonWindow" holding the puzzle window
-- (type "SimonWindow"), which draws the astrolabe, its pads, the rounds and
-- hint counters and the results card itself. The buttons below are its
-- children; the puzzle shows them by name, all start hidden:
--   "pause", "skip", "simonhint"   once the opening fade has ended
--   "pause_Disabled", "skip_Disabled"  in their places while the results
--                                  card is up
--   "statistics_ok"                on the results card, once it is in
local kit = dofile("HiddenObject/Script/menukit.lua")

local hidden = { visible = false }

-- A round brass button of the kit (48 x 48) centred at (cx, cy).
local function iconButton(name, icon, cx, cy, command)
  local picture = "HiddenObject/UI/Button/icon_" .. icon
  return Window {
    type = "Button", name = name, x = cx - 24, y = cy - 24, w = 48, h = 48, command = command,
    visible = false,
    style = { picture = picture .. "_normal", overpicture = picture .. "_over",
              downpicture = picture .. "_down", hitalpha = 40 },
  }
end

return Window {
  type = "ModalWindow", name = "SimonWindow",
  Window {
    type = "SimonWindow", name = "simon",
    -- Right of the bottom bar.
    iconButton("pause", "menu", 664, 566, function() SendGameMessage("pause") end),
    iconButton("skip", "next", 716, 566, function() SendGameMessage("activateSkip") end),
    kit.DisabledIcon("pause_Disabled", "menu", 664, 566),
    kit.DisabledIcon("skip_Disabled", "next", 716, 566),
    iconButton("simonhint", "help", 768, 566, function() DoModal("HiddenObject/Script/simonhelp.lua") end),
    kit.Button("statistics_ok", "small", 400, 380, "okbutton", function() SendGameMessage("ok") end, hidden),
  },
}
