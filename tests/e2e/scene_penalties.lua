-- Bursts of missed clicks: in a timed scene three quick misses cost the
-- penalty time (and show the penalty help once); spread-out misses cost
-- nothing; clicks on the object list are never penalised.
-- args: --step 16
local scene = require "lib.scene"
local expect = scene.expect
local penaltyTime = 15000  -- settings.xml "PenaltyTime"

scene.startNewGame()
scene.begin()

-- Three misses spread over more than three seconds.
local before = scene.state().elapsed
for _ = 1, 3 do
  scene.miss()
  frames(120)
end
local spread = scene.state()
expect(not spread.penalty_active, "spread-out misses make no penalty")
expect(spread.elapsed - before < 7000, "spread-out misses cost no time")

-- Clicks on the object list.
for _ = 1, 3 do
  click(400, 590)
  frames(5)
end
expect(not scene.state().penalty_active, "clicks on the panel make no penalty")

-- A quick burst.
before = scene.state().elapsed
for _ = 1, 3 do
  scene.miss()
  frames(5)
end
local burst = scene.state()
expect(burst.penalty_active, "three quick misses make a penalty")
expect(burst.elapsed - before >= penaltyTime and burst.elapsed - before < penaltyTime + 1000,
       "the penalty costs " .. penaltyTime .. " ms, cost " .. (burst.elapsed - before))
expect(burst.penalty == 0 and game("score") == 0, "a timed penalty costs no points")
wait_until(function() return top_modal() == "penaltyForcedHelp" end, 60)
screenshot("scene_penalty_help.png")
click_window("dontshow")
click_window("ok")
wait_until(function() return top_modal() == "thegame" and not scene.state().overlay end, 60)
frames(3)
screenshot("scene_penalty.png")

-- The help does not come back once the player asked so.
frames(150)
for _ = 1, 3 do
  scene.miss()
  frames(5)
end
frames(40)
expect(top_modal() == "thegame", "the penalty help is not shown again")
expect(scene.state().penalty_active, "the second burst is penalised too")
