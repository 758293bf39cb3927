-- Run by fullscreen_x11.sh: a new player (full screen by default) reaches
-- the main menu; the script captures the X screen meanwhile. Then the options
-- switch to a window and back, and the menu is pictured again each time.
wait_until(function() return top_modal() == "FlashContainer" end, 10)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)
type_text("Ann")
key("enter")
wait_until(function() return top_modal() == "mainmenu" end, 300)

-- A second or two of real time for a window manager (or the game's own
-- full-screen check) to answer; then the picture holds until the script has
-- captured the screen and says so with a file.
local function settle(name)
  local start = os.time()
  wait_until(function() return os.time() >= start + 2 end, 100000)
  screenshot(name .. ".png")
  log("scale " .. name .. " " .. game("picture_scale"))
  log("captured " .. name)
  local seen = os.getenv("E2E_OUT") .. "/" .. name .. "-seen"
  wait_until(function()
    local file = io.open(seen)
    if file then file:close() end
    return file ~= nil
  end, 100000)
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
