-- Two quick finds earn a bonus. Shown the first time it happens, once per
-- player: closing it clears the player's flag.
local kit = dofile("HiddenObject/Script/menukit.lua")
local blueGrey = { 0.51, 0.65, 0.72, 1 }

return Window {
  type = "ModalWindow", name = "bonusForcedHelp",
  Window { type = "Image", name = "panel", x = 140, y = 75, w = 520, h = 360,
           style = { picture = "HiddenObject/UI/Background/dialog" } },
  kit.Title("title", 300, 80, 200, 32, "bonushelptitle"),
  Window { type = "Text", name = "message", x = 180, y = 140, w = 440, h = 190,
           style = { textkey = "bonushelptext", font = kit.titleFont, size = 22, textcolor = blueGrey,
                     align = "center" } },
  kit.Button("ok", "small", 400, 390, "okbutton", function()
    DismissForcedBonusHelp()
    PopModal("bonusForcedHelp")
    SendGameMessage("resume")
  end),
}
