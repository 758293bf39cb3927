-- Asks whether to restart the scene. "Yes" takes back the scene's points and
-- hints and opens the scene again with a fresh choice of objects; "No" goes
-- back to play.
local kit = dofile("HiddenObject/Script/menukit.lua")
local blueGrey = { 0.51, 0.65, 0.72, 1 }

return Window {
  type = "ModalWindow", name = "yesNoDialog",
  Window { type = "Image", name = "panel", x = 180, y = 135, w = 440, h = 240,
           style = { picture = "HiddenObject/UI/Background/smalldialog" } },
  Window { type = "Text", name = "question", x = 210, y = 165, w = 380, h = 40,
           style = { textkey = "restartquestion", font = kit.titleFont, size = 28, textcolor = blueGrey,
                     align = "center" } },
  Window { type = "Text", name = "warning", x = 215, y = 215, w = 370, h = 80,
           style = { textkey = "restartwarning", font = kit.titleFont, size = 20, textcolor = kit.parchment,
                     align = "center" } },
  kit.Button("yes", "small", 320, 335, "yesbutton", function()
    SendGameMessage("resetgame")
    PopModal("yesNoDialog")
    SwapToModal("HiddenObject/Script/hiddenobject.lua")
  end),
  kit.Button("no", "small", 480, 335, "nobutton", function()
    SendGameMessage("resetgame_no")
    PopModal("yesNoDialog")
    SendGameMessage("resume")
  end),
}
