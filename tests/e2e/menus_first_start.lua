-- A first start: the name comes right after the splash (typing, backspace,
-- the control-V rule, a refused name, the length limit), then the main menu
-- greets the player; timeless mode is switched and stored; the options move
-- a volume, cancel it, save one, mute and go back to the defaults.
local function expect(condition, what)
  if not condition then fail(what) end
end
local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end
local function near(a, b) return math.abs(a - b) < 0.002 end

wait_until(function() return top_modal() == "FlashContainer" end, 10)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)

-- The prompt, and the OK button hidden while the box holds no name.
expect(window("nameedit").text == "Enter your name", "the box starts with the prompt")
expect(not shown("enterok"), "no OK button before a name is typed")
screenshot("name_prompt.png")
key("v", "ctrl")
expect(not shown("enterok"), "control-V over the prompt leaves OK hidden")

type_text("E")
expect(window("nameedit").text == "E", "the first key replaces the prompt, got " .. window("nameedit").text)
expect(shown("enterok"), "typing shows OK")
key("backspace")
expect(window("nameedit").text == "", "backspace empties the box")
expect(not shown("enterok"), "an empty box hides OK")
key("v", "ctrl")
expect(shown("enterok"), "control-V shows OK once the prompt is gone")

-- An empty name is refused with a warning; the dialog stays.
click_window("enterok")
expect(top_modal() == "nameentry", "an empty name is not taken")
expect(window("warning").text ~= "", "a refused name gets a warning")
expect(#game("players") == 0, "no player was made")

-- Names stop at 14 bytes, the room of a high-score name.
click_window("nameedit")
type_text("Elspeth Wren of the Vale")
expect(window("nameedit").text == "Elspeth Wren o", "the name stops at 14 bytes, got " .. window("nameedit").text)
key("backspace")
key("backspace")
expect(window("nameedit").text == "Elspeth Wren", "backspace takes back characters")
expect(window("warning").text ~= "", "the warning stays until the name is accepted")
frames(2)
screenshot("name_typed.png")
click_window("enterok")

-- The main menu greets the new player.
wait_until(function() return top_modal() == "mainmenu" end, 10)
expect(window("welcome").text == "Elspeth Wren", "the menu shows the player's name, got " .. window("welcome").text)
local players = game("players")
expect(#players == 1 and players[1] == "Elspeth Wren", "one player was made")
expect(shown("loadgame_disabled") and not shown("loadgame"), "a new player has nothing to continue")
expect(shown("changeplayer"), "the player can be changed")

-- Timeless mode: switched by the box and stored at once.
expect(game("timeless") == false and window("timelessmodebutton").on == false, "timeless mode starts off")
click_window("timelessmodebutton")
expect(game("timeless") == true, "the box switches timeless mode on")
expect(game("player_value", "timelessmode", -1) == 1, "timeless mode is stored")
expect(shown("loadgame_disabled") and not shown("loadgame"), "nothing to continue in timeless mode either")
click_window("timelessmodebutton")
expect(game("timeless") == false and game("player_value", "timelessmode", -1) == 0, "and switched off again")
click_window("timelessmodebutton")
frames(2)
screenshot("main_menu.png")
-- The decorative layers flash now and then, one at a time.
local function flashing()
  local count = 0
  for n = 0, 3 do
    if shown("layer" .. n) then count = count + 1 end
  end
  return count
end
wait_until(function() return flashing() == 1 end, 400)
screenshot("main_menu_flash.png")
wait_until(function() return flashing() == 0 end, 30)

-- Options: a slider moves the volume at once; cancel puts it back.
click_window("options")
expect(top_modal() == "optionsmenu", "the options open")
expect(near(game("volumes").music, 0.75), "music starts at 0.75")
local slider = window("musiclevelslider")
click(slider.x + 15 + 81, slider.y + slider.h // 2)
local moved = game("volumes").music
expect(near(moved, 0.3), "the music slider moves the music volume, got " .. moved)
frames(2)
screenshot("options.png")
click_window("cancel")
expect(top_modal() == "mainmenu", "cancel closes the options")
expect(near(game("volumes").music, 0.75), "cancel restores the music volume")
expect(game("player_value", "musiclevel", -1) == 750, "cancel leaves the stored music volume as it was")

-- Saved: the volume stays and is stored in thousandths.
click_window("options")
slider = window("sfxlevelslider")
click(slider.x + 15 + 189, slider.y + slider.h // 2)
expect(near(game("volumes").effects, 0.7), "the effects slider moves the effects volume")
click_window("save")
expect(top_modal() == "mainmenu", "save closes the options")
expect(near(game("volumes").effects, 0.7), "the saved volume stays")
expect(game("player_value", "soundlevel", -1) == 700, "the effects volume is stored, got "
       .. tostring(game("player_value", "soundlevel", -1)))
expect(game("player_value", "musiclevel", -1) == 750, "the music volume is stored as it was")

-- Mute silences everything at once; cancel takes it back.
click_window("options")
click_window("mutebox")
expect(game("volumes").master == 0 and game("player_value", "soundoff", -1) == 1, "mute silences the game")
click_window("cancel")
expect(game("volumes").master == 1 and game("player_value", "soundoff", -1) == 0, "cancel takes the mute back")

-- Defaults put both volumes back to 0.75 and store them.
click_window("options")
expect(window("mutebox").on == false, "the mute box shows the stored state")
click_window("reset")
expect(near(game("volumes").effects, 0.75) and near(game("volumes").music, 0.75), "defaults reset the volumes")
expect(game("player_value", "soundlevel", -1) == 750, "and store them")
click_window("save")
expect(top_modal() == "mainmenu", "back in the menu")
