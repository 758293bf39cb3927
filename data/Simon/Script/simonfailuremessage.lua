-- A wrong pad was clicked: the sequence begins again from a single pad.
-- "Continue" plays it once the dialog has closed.
local kit = dofile("HiddenObject/Script/menukit.lua")
local blueGrey = { 0.51, 0.65, 0.72, 1 }

return Window {
  type = "ModalWindow", name = "SimonFailureMessageDialog", style = { color = kit.veil },
  Window { type = "Image", name = "panel", x = 170, y = 125, w = 460, h = 260,
           style = { picture = "Simon/UI/dialog" } },
  kit.Title("title", 300, 136, 200, 34, "simonfailuretitle"),
  Window { type = "Text", name = "message", x = 210, y = 190, w = 380, h = 120,
           style = { textkey = "simonfailuretext", font = kit.titleFont, size = 22, textcolor = blueGrey,
                     align = "center" } },
  kit.Button("continue", "medium", 400, 343, "continuebutton", function()
    PopModal("SimonFailureMessageDialog")
    SendGameMessage("continue")
  end),
}
