-- The high-score screen, opened after the last screen of the game. It fades
-- in from black; the table shows "mainmenu" once the fade is over.
return Window {
  type = "ModalWindow", name = "hiscores",
  Window { type = "Image", name = "background", x = 0, y = 0, w = 800, h = 600,
           style = { picture = "HiddenObject/UI/Background/highscores" } },
  Window { type = "HiscoresWindow", name = "hiscoretable", x = 0, y = 0, w = 800, h = 600,
           style = { ScoreColor = {0.16, 0.09, 0.03, 1},
                     SubHeadingColor = {0.30, 0.12, 0.05, 1},
                     TextColor = {0.16, 0.09, 0.03, 1} } },
  Window { type = "Button", name = "mainmenu", x = 520, y = 520, w = 240, h = 52, visible = false,
           style = { labelkey = "backtomenu", textcolor = {0.93, 0.86, 0.70, 1}, size = 24,
                     font = "HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec",
                     picture = "HiddenObject/UI/Button/large_normal",
                     overpicture = "HiddenObject/UI/Button/large_over",
                     downpicture = "HiddenObject/UI/Button/large_down" },
           command = function() SwapToModal("HiddenObject/Script/mainmenu.lua") end },
}
