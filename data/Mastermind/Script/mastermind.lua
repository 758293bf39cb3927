-- The Mastermind screen: the modal window "MastermindWindow" holding the
-- board picture and the puzzle window (type "MastermindWindow"), which
-- draws the pegs, pins, palette, texts and cards itself. The buttons below
-- are its children; the puzzle shows and hides them by name:
--   "reveal", "go", "pause", "skip", "hint"   once the opening fade has ended
--   "reveal_Disabled", "go_Disabled", "pause_Disabled", "skip_Disabled"
--                          in their places while the results card or the
--                          retry panel is up
--   "ok"                   on the results card, once it is in
--   "retry_yes", "retry_no" on the retry panel, once it is in
-- All of them start hidden. "reveal" asks first (reveal.lua).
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
  type = "ModalWindow", name = "MastermindWindow",
  Window { type = "Image", name = "board", style = { picture = "Mastermind/Image/background" } },
  Window {
    type = "MastermindWindow", name = "mastermind",
    kit.Button("reveal", "small", 656, 128, "revealbutton", function()
      DoModal("Mastermind/Script/reveal.lua")
    end, hidden),
    kit.DisabledButton("reveal_Disabled", "small", 656, 128, "revealbutton", hidden),
    -- The brass seal on its seat under the rack; only its round face takes
    -- the mouse.
    Window {
      type = "Button", name = "go", x = 616, y = 441, w = 86, h = 86, visible = false,
      command = function() SendGameMessage("go") end,
      style = { picture = "Mastermind/Image/go_normal", overpicture = "Mastermind/Image/go_over",
                downpicture = "Mastermind/Image/go_down", hitalpha = 40 },
    },
    Window {
      type = "Button", name = "go_Disabled", x = 616, y = 441, w = 86, h = 86, visible = false,
      style = { picture = "Mastermind/Image/go_disabled", overpicture = "Mastermind/Image/go_disabled",
                downpicture = "Mastermind/Image/go_disabled", hitalpha = 40, keyfocus = false },
    },
    -- On the bottom bar, right of the hint counter.
    iconButton("pause", "menu", 624, 566, function() SendGameMessage("pause") end),
    kit.DisabledIcon("pause_Disabled", "menu", 624, 566),
    iconButton("skip", "next", 676, 566, function() SendGameMessage("activateSkip") end),
    kit.DisabledIcon("skip_Disabled", "next", 676, 566),
    iconButton("hint", "help", 728, 566, function() DoModal("HiddenObject/Script/mastermindhelp.lua") end),
    kit.Button("ok", "small", 400, 380, "okbutton", function() SendGameMessage("ok") end, hidden),
    kit.Button("retry_yes", "small", 337, 420, "yesbutton", function() SendGameMessage("retry") end, hidden),
    kit.Button("retry_no", "small", 487, 420, "nobutton", function() SendGameMessage("retryNo") end, hidden),
  },
}
