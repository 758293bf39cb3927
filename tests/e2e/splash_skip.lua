-- A click skips a movie, and so do Enter and Escape; other keys do nothing.
local function expect(condition, what)
  if not condition then fail(what) end
end

wait_until(function() return top_modal() == "FlashContainer" end, 10)
frames(30)
key("a")
key("space")
expect(game("splash_movie") == 1, "keys other than Enter and Escape are swallowed")
click(400, 300)
expect(game("splash_movie") == 2, "a click goes on to the developer's logo")
frames(20)
key("escape")
expect(game("splash_movie") == 3, "Escape goes on to the game's logo")
frames(20)
key("enter")
frames(1)
expect(top_modal() == "nameentry", "Enter after the last movie starts the game, got " .. tostring(top_modal()))
