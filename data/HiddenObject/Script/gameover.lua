-- Time is up: the scene's points and hints have been given back and its
-- objects chosen anew. "Try again" opens the scene afresh; "Main menu" leaves.
local kit = dofile("HiddenObject/Script/menukit.lua")
local blueGrey = { 0.51, 0.65, 0.72, 1 }

return Window {
  type = "ModalWindow", name = "timerExpiryDialog",
  Window { type = "Image", name = "panel", x = 140, y = 75, w = 520, h = 360,
           style = { picture = "HiddenObject/UI/Background/dialog" } },
  kit.Title("title", 300, 80, 200, 32, "gameovertitle"),
  Window { type = "Text", name = "message", x = 180, y = 150, w = 440, h = 190,
           style = { textkey = "gameovertext", font = kit.titleFont, size = 24, textcolor = blueGrey,
                     align = "center" } },
  kit.Button("tryagain", "medium", 295, 384, "tryagainbutton", function()
    PopModal("timerExpiryDialog")
    SwapToModal("HiddenObject/Script/hiddenobject.lua")
  end),
  kit.Button("mainmenu", "medium", 505, 384, "mainmenubutton", function()
    PopModal("timerExpiryDialog")
    SwapToModal("HiddenObject/Script/mainmenu.lua")
  end),
}
