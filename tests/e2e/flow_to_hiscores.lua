-- data: tests/fixtures/storyflow +game
-- A new game runs every screen of the flow in order, saving each step, and
-- after the last one opens the high-score screen.
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
for entry = 0, 2 do
  wait_until(function() return top_modal() == "storyscreen" and game("flow_index") == entry end, 300)
  frames(40)
  click_window("skip")
end
wait_until(function() return top_modal() == "hiscores" end, 300)
if game("flow_index") ~= 3 then fail("flow index after the last screen: " .. tostring(game("flow_index"))) end
-- The screen fades in from black; its button shows once the fade is over.
wait_until(function() local back = window("mainmenu"); return back and back.visible end, 120)
screenshot("hiscores.png")
