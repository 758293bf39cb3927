-- data: tests/fixtures/shell
-- expect-stdout: StopScrolling
-- expect-stdout: ResumeScrolling
-- expect-stdout: message: next
-- expect-stdout: StartGame
-- Focus changes: the credits stop and resume scrolling; on the splash the
-- game starts; on a scene whose pausing is off nothing opens.
wait_until(function() return top_modal() == "hub" end, 60)
click_window("tocredits")
wait_until(function() return top_modal() == "creditswindow" end, 10)
focus(false)
frames(2)
focus(true)
frames(2)
click_window("closecredits")
wait_until(function() return top_modal() == "hub" end, 10)

click_window("tosplash")
wait_until(function() return top_modal() == "FlashContainer" end, 10)
focus(false)
wait_until(function() return top_modal() == "hub" end, 10)
focus(true)

click_window("toscene")
wait_until(function() return top_modal() == "thegame" end, 10)
focus(false)
frames(3)
if top_modal() ~= "thegame" then fail("focus loss opened " .. tostring(top_modal()) .. " while pausing is off") end
