-- data: tests/fixtures/shell
-- expect-stdout: message: resume
-- Escape on an enabled pause menu tells the screen to resume and closes the
-- menu; a pause menu that is not enabled stays open.
wait_until(function() return top_modal() == "hub" end, 60)
click_window("topause")
wait_until(function() return top_modal() == "pausemenu" end, 10)
key("escape")
wait_until(function() return top_modal() == "hub" end, 10)

click_window("tostuckpause")
wait_until(function() return top_modal() == "pausemenu" end, 10)
key("escape")
frames(3)
if top_modal() ~= "pausemenu" then fail("Escape closed a pause menu that is not enabled") end
