-- Enter accepts the first player's name; Escape answers "no" to the quit question.
wait_until(function()
  if top_modal() == "FlashContainer" then click(400, 300) end
  return top_modal() == "nameentry"
end, 900)
type_text("Wren")
key("enter")
wait_until(function() return top_modal() == "mainmenu" end, 60)
click_window("quit")
wait_until(function() return top_modal() == "yesNoDialog" end, 60)
key("escape")
wait_until(function() return top_modal() == "mainmenu" end, 60)
