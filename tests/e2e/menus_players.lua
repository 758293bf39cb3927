-- Players: a second profile through the player choice, a name that holds
-- quotes and backslashes reaching the list unchanged, a refused rename,
-- switching players, deleting one, and deleting the last, which asks for a
-- name again.
local function expect(condition, what)
  if not condition then fail(what) end
end
local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end
local function listed(...)
  local want = { ... }
  local got = game("players")
  if #got ~= #want then return false end
  for i, name in ipairs(want) do
    if got[i] ~= name then return false end
  end
  return true
end

wait_until(function() return top_modal() == "FlashContainer" end, 10)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)
type_text("Elspeth")
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 10)

-- A second player, whose name would end a script string early.
local tricky = [[O'Hara\"]] .. "]]x"
click_window("changeplayer")
expect(top_modal() == "chooseplayer", "the player choice opens")
expect(window("button0").text == "Elspeth" and window("button0").on, "the first slot holds the player")
expect(window("button1").text == "", "the other slots are empty")
click_window("newplayer")
expect(top_modal() == "nameentry", "new opens the name entry")
type_text(tricky)
click_window("enterok")
expect(top_modal() == "chooseplayer", "the choice comes back with the new player")
expect(listed("Elspeth", tricky), "the new player is stored under the typed name")
expect(window("button1").text == tricky, "the name reaches the list unchanged, got " .. window("button1").text)
expect(window("button1").on and not window("button0").on, "the new player is selected")
expect(game("current_player") == 1, "and current")
frames(2)
screenshot("player_choice.png")

-- Renaming to a name in use, in other letter case, is refused.
click_window("renameplayer")
expect(window("nameedit").text == tricky, "rename starts from the player's name")
for _ = 1, #tricky do key("backspace") end
expect(not shown("enterok"), "an emptied box hides OK")
type_text("ELSPETH")
click_window("enterok")
expect(top_modal() == "nameentry" and window("warning").text ~= "", "a name in use is refused")
expect(window("nameedit").text == "ELSPETH", "the typed name stays for another try")
frames(2)
screenshot("name_in_use.png")
click_window("entercancel")
expect(top_modal() == "chooseplayer" and listed("Elspeth", tricky), "cancel renames nobody")

-- Renaming to a free name.
click_window("renameplayer")
for _ = 1, #tricky do key("backspace") end
type_text("Bram")
click_window("enterok")
expect(listed("Elspeth", "Bram"), "the player is renamed")
expect(window("button1").text == "Bram", "the list shows the new name")

-- Switching to the first player.
click_window("button0")
click_window("selectplayer")
expect(top_modal() == "mainmenu", "play closes the choice")
expect(game("current_player") == 0 and window("welcome").text == "Elspeth", "the menu greets the chosen player")

-- Deleting the second player, after a question.
click_window("changeplayer")
click_window("button1")
click_window("deleteplayer")
expect(top_modal() == "yesNoDialog", "delete asks first")
expect(window("detail").text == "Bram", "the question names the player")
frames(2)
screenshot("delete_question.png")
click_window("no")
expect(top_modal() == "chooseplayer" and listed("Elspeth", "Bram"), "no keeps the player")
click_window("button1")
click_window("deleteplayer")
click_window("yes")
expect(top_modal() == "chooseplayer", "the choice comes back")
expect(listed("Elspeth"), "yes deletes the player")
expect(window("button1").text == "", "the slot is free again")

-- Deleting the last player starts over from the name.
click_window("deleteplayer")
click_window("yes")
expect(#game("players") == 0, "no player is left")
expect(top_modal() == "nameentry" and not shown("entercancel"), "a name is asked for, with no way around it")
type_text("Wren")
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 10)
expect(window("welcome").text == "Wren" and listed("Wren"), "the menu greets the new player")
