-- Asks whether to give up the code on the board. "Yes" shows the code and
-- counts the game as lost (a retry is then offered); "no" goes back to play.
local kit = dofile("HiddenObject/Script/menukit.lua")

local function close()
  PopModal("revealWindow")
end

return Window {
  type = "ModalWindow", name = "revealWindow", style = { color = kit.veil },
  Window { type = "Image", name = "panel", x = 180, y = 135, w = 440, h = 240,
           style = { picture = "HiddenObject/UI/Background/smalldialog" } },
  Window { type = "Text", name = "question", x = 210, y = 165, w = 380, h = 40,
           style = { textkey = "revealquestion", font = kit.titleFont, size = 28, textcolor = { 0.51, 0.65, 0.72, 1 },
                     align = "center" } },
  Window { type = "Text", name = "warning", x = 215, y = 215, w = 370, h = 80,
           style = { textkey = "revealwarning", font = kit.titleFont, size = 20, textcolor = kit.parchment,
                     align = "center" } },
  kit.Button("yes", "small", 320, 335, "yesbutton", function()
    close()
    SendGameMessage("reveal")
  end),
  kit.Button("no", "small", 480, 335, "nobutton", close),
}
