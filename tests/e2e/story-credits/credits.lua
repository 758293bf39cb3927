-- The credits open over the menu, wait for their intro pause, scroll, stop
-- while the game has lost the focus and go on from the same place when it
-- comes back; "back" closes them, and so does Escape.

local function expect(condition, what)
  if not condition then fail(what) end
end

local function credits() return game("credits_offset") end

wait_until(function() return top_modal() == "testmenu" end, 60)
click_window("credits")
wait_until(function() return top_modal() == "creditswindow" end, 10)
frames(2)
screenshot("credits-start.png")

-- The intro pause is 3 s: the text stays put meanwhile.
frames(60)
expect(credits().offset == 0, "the credits wait for their intro pause")
wait_until(function() return credits().offset > 0 end, 200)
frames(120)
local moving = credits().offset
expect(moving > 20, "the credits scroll (offset " .. moving .. ")")
screenshot("credits.png")

focus(false)
frames(2)
local stopped = credits().offset
expect(not credits().scrolling, "losing the focus stops the scrolling")
frames(90)
expect(credits().offset == stopped, "stopped credits stay where they are")

focus(true)
frames(2)
expect(credits().scrolling, "regaining the focus resumes the scrolling")
local resumed = credits().offset
expect(resumed - stopped < 3, "the credits go on from where they stopped, not with a jump (" ..
       stopped .. " to " .. resumed .. ")")
frames(60)
expect(credits().offset > resumed, "and keep scrolling")

click_window("back")
wait_until(function() return top_modal() == "testmenu" end, 10)

-- Escape leaves them as it leaves every other screen.
click_window("credits")
wait_until(function() return top_modal() == "creditswindow" end, 10)
frames(2)
key("escape")
wait_until(function() return top_modal() == "testmenu" end, 10)
log("credits: scrolled to " .. moving .. " px, stopped at " .. stopped)
