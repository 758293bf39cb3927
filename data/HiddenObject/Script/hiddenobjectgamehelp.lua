-- How a hidden-object scene is played: shown once per player, when the
-- first scene begins.
local kit = dofile("HiddenObject/Script/menukit.lua")

return Window {
  type = "ModalWindow", name = "help",
  Window { type = "Image", name = "panel", x = 80, y = 20, w = 640, h = 470,
           style = { picture = "HiddenObject/UI/HelpWindow/background" } },
  kit.Title("title", 300, 29, 200, 32, "helptitle"),
  Window { type = "Text", name = "page", x = 140, y = 85, w = 515, h = 330,
           style = { textkey = "helptext", padtextkey = "helptextpad", markup = true,
                     font = kit.titleFont, size = 21, textcolor = kit.ink } },
  kit.Button("close", "medium", 400, 448, "startsearchbutton", function()
    PopModal("help")
    SendGameMessage("resume")
  end),
}
