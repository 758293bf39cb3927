-- The quit button asks first; "no" stays, "yes" leaves through the game's
-- normal exit (exit status 0).
local function expect(condition, what)
  if not condition then fail(what) end
end

wait_until(function() return top_modal() == "FlashContainer" end, 10)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)
type_text("Wren")
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 10)
click_window("quit")
expect(top_modal() == "yesNoDialog", "quit asks first")
click_window("no")
expect(top_modal() == "mainmenu", "no stays in the menu")
click_window("quit")
click_window("yes")
frames(10)
fail("yes did not end the game")
