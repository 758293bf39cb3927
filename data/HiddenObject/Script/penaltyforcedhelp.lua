-- A burst of missed clicks costs time, or points in timeless mode. Shown when
-- it first happens, until the player asks not to see it again.
local kit = dofile("HiddenObject/Script/menukit.lua")
local blueGrey = { 0.51, 0.65, 0.72, 1 }

return Window {
  type = "ModalWindow", name = "penaltyForcedHelp",
  Window { type = "Image", name = "panel", x = 140, y = 75, w = 520, h = 360,
           style = { picture = "HiddenObject/UI/Background/dialog" } },
  kit.Title("title", 300, 80, 200, 32, "penaltyhelptitle"),
  Window { type = "Text", name = "message", x = 180, y = 140, w = 440, h = 170,
           style = { textkey = "penaltyhelptext", padtextkey = "penaltyhelptextpad", markup = true,
                     font = kit.titleFont, size = 22, textcolor = blueGrey,
                     align = "center" } },
  kit.CheckBox("dontshow", 200, 316, "dontshowagain", 320, function() ToggleForcedPenaltyHelp() end),
  kit.Button("ok", "small", 400, 390, "okbutton", function()
    PopModal("penaltyForcedHelp")
    SendGameMessage("resume")
  end),
}
