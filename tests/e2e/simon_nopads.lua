-- A Simon without pads in settings.xml is reported and passed over: the flow
-- moves on to the story after it.
-- data: tests/fixtures/simon-nopads +game
-- expect-stderr: settings.xml: settings/Simon has no Button pads; the puzzle is passed over

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
wait_until(function() return top_modal() == "SimonWindow" end, 300)
wait_until(function() return top_modal() == "storyscreen" end, 300)
if game("flow_index") ~= 1 then fail("the story after Simon should be open") end
