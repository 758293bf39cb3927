-- A yes-or-no question over the screen, opened through the menu kit's
-- AskYesNo: YesNo.question is a string-table id, YesNo.detail an optional
-- literal line (a player's name), YesNo.onYes what "yes" does once the
-- dialog has closed.
local kit = dofile("HiddenObject/Script/menukit.lua")
local ask = YesNo or {}

return Window {
  type = "ModalWindow", name = "yesNoDialog",
  style = { color = kit.veil, enterbutton = "yes", escapebutton = "no" },
  Window { type = "Image", name = "panel", x = 180, y = 135, w = 440, h = 240,
           style = { picture = "HiddenObject/UI/Background/smalldialog" } },
  Window { type = "Text", name = "question", x = 215, y = 165, w = 370, h = 70,
           style = { textkey = ask.question, font = kit.titleFont, size = 23, textcolor = kit.parchment,
                     align = "center", valign = "center" } },
  Window { type = "Text", name = "detail", x = 215, y = 235, w = 370, h = 40,
           style = { text = ask.detail or "", font = kit.titleFont, size = 24, textcolor = kit.gold,
                     align = "center", valign = "center" } },
  kit.Button("yes", "small", 320, 318, "yesbutton", function()
    PopModal("yesNoDialog")
    if ask.onYes then ask.onYes() end
  end),
  kit.Button("no", "small", 480, 318, "nobutton", function() PopModal("yesNoDialog") end),
}
