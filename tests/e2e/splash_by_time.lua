-- Without input the splash plays its three movies by time (8 s, then the
-- two sounds' lengths: 3.5 s and 6.5 s) and then leaves for the name entry
-- of a first start.
local function expect(condition, what)
  if not condition then fail(what) end
end

wait_until(function() return top_modal() == "FlashContainer" end, 10)
expect(game("splash_movie") == 1, "the publisher's splash plays first")
frames(120)
screenshot("splash_publisher.png")

local frame = 0
local started = {}
while top_modal() == "FlashContainer" and frame < 1300 do
  local movie = game("splash_movie")
  if not started[movie] then started[movie] = frame end
  frames(1)
  frame = frame + 1
  if movie == 2 and frame - started[2] == 100 then screenshot("splash_developer.png") end
  if movie == 3 and frame - started[3] == 150 then screenshot("splash_logo.png") end
end
expect(started[2] and started[3], "all three movies played")
-- At 16 ms a frame: 8000 ms is 500 frames, 3500 ms 219, 6500 ms 407 (each
-- movie ends on the first tick at or past its length).
local function near(value, wanted, what)
  expect(math.abs(value - wanted) <= 3, what .. ": " .. value .. " frames, expected about " .. wanted)
end
near(started[2], 500 - 120, "the splash lasts 8 s")
near(started[3] - started[2], 219, "the developer's logo lasts as long as its sound")
near(frame - started[3], 407, "the game's logo lasts as long as its sound")
expect(top_modal() == "nameentry", "a first start asks for a name after the splash, got " .. tostring(top_modal()))
