-- How Simon is played: shown once per player when the first pad puzzle
-- begins, and whenever its help button is pressed.
local kit = dofile("HiddenObject/Script/menukit.lua")

return Window {
  type = "ModalWindow", name = "help",
  Window { type = "Image", name = "panel", x = 80, y = 20, w = 640, h = 470,
           style = { picture = "HiddenObject/UI/HelpWindow/background" } },
  kit.Title("title", 280, 29, 240, 32, "simonhelptitle"),
  Window { type = "Text", name = "page", x = 140, y = 80, w = 515, h = 340,
           style = { textkey = "simonhelptext", padtextkey = "simonhelptextpad", markup = true,
                     font = kit.titleFont, size = 20, textcolor = kit.ink } },
  kit.Button("close", "medium", 400, 448, "simonhelpclose", function()
    PopModal("help")
    SendGameMessage("resume")
  end),
}
