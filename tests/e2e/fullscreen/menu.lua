-- Run by fullscreen_x11.sh: a new player (full screen by default) reaches
-- the main menu; the script captures the X screen meanwhile. Then the options
-- switch to a window and back, and the menu is pictured again each time.
wait_until(function() return top_modal() == "FlashContainer" end, 10)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)
type_text("Ann")
key("enter")
wait_until(function() return top_modal() == "mainmenu" end, 300)

-- Long enough for a window manager to answer, and for the capture.
local function settle(name)
  frames(90)
  screenshot(name .. ".png")
  log("captured " .. name)
  frames(240)
end

settle("fullscreen")
click_window("options")
click_window("fullscreen")
click_window("save")
wait_until(function() return top_modal() == "mainmenu" end, 60)
settle("windowed")
click_window("options")
click_window("fullscreen")
click_window("save")
wait_until(function() return top_modal() == "mainmenu" end, 60)
settle("fullscreen_again")
