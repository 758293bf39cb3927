-- How Mastermind is played: shown once per player when the first code
-- puzzle begins, and whenever its help button is pressed.
local kit = dofile("HiddenObject/Script/menukit.lua")

return Window {
  type = "ModalWindow", name = "help",
  Window { type = "Image", name = "panel", x = 80, y = 20, w = 640, h = 470,
           style = { picture = "HiddenObject/UI/HelpWindow/background" } },
  kit.Title("title", 280, 29, 240, 32, "mastermindhelptitle"),
  Window { type = "Text", name = "page", x = 150, y = 80, w = 495, h = 340,
           style = { textkey = "mastermindhelptext", padtextkey = "mastermindhelptextpad", markup = true,
                     font = kit.titleFont, size = 18, textcolor = kit.ink } },
  kit.Button("close", "medium", 400, 448, "mastermindhelpclose", function()
    PopModal("help")
    SendGameMessage("resume")
  end),
}
