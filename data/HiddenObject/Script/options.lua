-- The options, over the main menu or the pause screen. The OptionsWindow
-- fills in the sliders and boxes and moves the volumes with the sliders;
-- "save" keeps the changes, "cancel" puts back what was in force before.
-- The panel (540 x 470) is centred on the screen; places below are in its
-- own coordinates, each row on its band of the panel picture.
local kit = dofile("HiddenObject/Script/menukit.lua")

-- The language boxes act as one choice; each language is named in its own
-- language. The choice is stored on Save and read from the next screen.
local function languageRow(y)
  return Window {
    type = "Window", name = "languagerow", x = 68, y = y, w = 404, h = 36,
    Window { type = "Text", name = "languagelabel", w = 120, h = 36,
             style = { textkey = "language", font = kit.titleFont, size = 20, textcolor = kit.parchment,
                       valign = "center" } },
    kit.CheckBox("language0", 122, 0, "languageEnglish", 100, function() ChooseLanguage(0) end),
    kit.CheckBox("language1", 268, 0, "languageFrench", 100, function() ChooseLanguage(1) end),
  }
end

local function sliderRow(name, labelkey, y)
  return Window {
    type = "Window", name = name .. "row", x = 50, y = y, w = 440, h = 46,
    Window { type = "Text", name = name .. "label", x = 18, w = 130, h = 46,
             style = { textkey = labelkey, font = kit.titleFont, size = 20, textcolor = kit.parchment,
                       valign = "center" } },
    Window { type = "Slider", name = name, x = 138, y = 3, w = 300, h = 40,
             style = { track = "HiddenObject/UI/Widget/slider_track",
                       knob = "HiddenObject/UI/Widget/slider_thumb" } },
  }
end

return Window {
  type = "ModalWindow", name = "optionsmenu", style = { color = kit.veil },
  Window {
    type = "OptionsWindow", name = "options", x = 130, y = 65, w = 540, h = 470,
    Window { type = "Image", name = "panel", style = { picture = "HiddenObject/UI/Background/options" } },
    kit.Title("title", 170, 6, 200, 40, "optionstitle"),
    sliderRow("sfxlevelslider", "soundeffects", 100),
    sliderRow("musiclevelslider", "music", 156),
    kit.CheckBox("mutebox", 68, 216, "mutesound", 300, function() ToggleSoundMute() end),
    kit.CheckBox("fullscreen", 68, 258, "fullscreenmode", 300),
    kit.CheckBox("symbolsbox", 68, 300, "symbolsoncolours", 300),
    languageRow(342),
    -- The buttons keep clear of the panel's corner ornaments.
    kit.Button("save", "small", 135, 430, "savebutton", function()
      SaveVolumes()
      OnApply()
      PopModal("optionsmenu")
    end),
    kit.Button("reset", "small", 270, 430, "defaultsbutton", function() OnReset() end),
    kit.Button("cancel", "small", 405, 430, "cancelbutton", function()
      OnClose()
      PopModal("optionsmenu")
    end),
  },
}
