-- The pause menu over a scene or a puzzle: resume, options, restart (over a
-- hidden-object scene that offers it) and the main menu. The screen under it
-- stands still while it is open; "resume" sets it going again.
local kit = dofile("HiddenObject/Script/menukit.lua")

-- The scene under the menu decides: a restart only in timeless mode, never
-- for a scene already won. Over a puzzle the function answers nothing.
local function restartOffered()
  return IsRestartOffered ~= nil and IsRestartOffered() == true
end
local overScene = restartOffered()

local function close()
  PopModal("pausemenu")
end

return Window {
  type = "ModalWindow", name = "pausemenu",
  Window { type = "Image", name = "panel", x = 200, y = 45, w = 400, h = 420,
           style = { picture = "HiddenObject/UI/Background/pausedialog" } },
  kit.Title("title", 300, 52, 200, 32, "pausetitle"),
  kit.Button("resume", "large", 400, 200, "resumebutton", function()
    -- A pause for a lost focus left the latch set; the next pause is a real one.
    SendGameMessage("unpause")
    SendGameMessage("resume")
    close()
  end),
  kit.Button("options", "large", 400, 265, "optionsbutton", function()
    DoModal("HiddenObject/Script/options.lua")
  end),
  kit.Button("restart", "large", 400, 330, "restartbutton", function()
    close()
    if restartOffered() then
      DoModal("HiddenObject/Script/resetyesno.lua")
    else
      SendGameMessage("resume")
    end
  end, { visible = overScene }),
  kit.Button("mainmenu", "large", 400, overScene and 395 or 330, "mainmenubutton", function()
    SendGameMessage("quit")
    close()
    SwapToModal("HiddenObject/Script/mainmenu.lua")
  end),
}
