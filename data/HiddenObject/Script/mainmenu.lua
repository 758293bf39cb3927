-- The main menu: the manor under the moon, with the button column in the
-- frame on the right (centre x 660). The MainMenu window shows the player's
-- name in "welcome", picks "loadgame" or its greyed twin, mirrors timeless
-- mode and flashes "layer0" to "layer3" over the scene.
local kit = dofile("HiddenObject/Script/menukit.lua")

local function layer(n)
  return Window { type = "Image", name = "layer" .. n, visible = false,
                  style = { picture = "HiddenObject/UI/MainMenu/layer" .. n } }
end

local column = 660
local rows = { 250, 304, 358, 412, 466, 520 }

local changePlayer = kit.Button("changeplayer", "small", column, 176, "changeplayerbutton", function()
  kit.OpenPlayerChoice()
end)
changePlayer.style.size = 15

return Window {
  type = "ModalWindow", name = "mainmenu",
  Window {
    type = "MainMenu", name = "menu",
    Window { type = "Image", name = "background",
             style = { picture = "HiddenObject/UI/Background/mainmenu" } },
    layer(0), layer(1), layer(2), layer(3),

    -- On the plaque at the top of the frame.
    Window { type = "Text", name = "welcome", x = 574, y = 102, w = 172, h = 36,
             style = { font = kit.titleFont, size = 22, textcolor = kit.gold,
                       align = "center", valign = "center" } },
    changePlayer,

    kit.Button("newgame", "large", column, rows[1], "newgamebutton", function()
      SendGameMessage("resetlevel")
    end),
    kit.Button("loadgame", "large", column, rows[2], "continuebutton", function()
      SendGameMessage("loadLevel")
    end),
    kit.DisabledButton("loadgame_disabled", "large", column, rows[2], "continuebutton"),
    kit.Button("options", "large", column, rows[3], "optionsbutton", function()
      DoModal("HiddenObject/Script/options.lua")
    end),
    kit.Button("highscores", "large", column, rows[4], "highscoresbutton", function()
      SwapToModal("HiddenObject/Script/hiscore.lua")
    end),
    kit.Button("credits", "large", column, rows[5], "creditsbutton", function()
      DoModal("HiddenObject/Script/credits.lua")
    end),
    kit.Button("quit", "large", column, rows[6], "quitbutton", function()
      kit.AskYesNo("quitquestion", nil, QuitGame)
    end),

    -- In the band at the foot of the frame, between its thin line and its
    -- bottom rail.
    kit.CheckBox("timelessmodebutton", 580, 546, "timelessmode", 110, function()
      SendGameMessage("timeless")
      SendGameMessage("saveTimeMode")
    end, 16),
  },
}
