-- Idle frames against full ones, in the real game. A driver script for the
-- optimised program, headless on the virtual clock:
--   build/bench/umbravale --headless --step 16 --home "$(mktemp -d)" --driver bench/idle_frames.lua
-- It goes the way a new player goes to the first scene and measures the CPU
-- time of the whole program per frame (os.clock, driver included) in runs of
-- ten frames: the main menu between its flashes, a scene being played (every
-- frame drawn: the full frame) and the same scene paused under its pause
-- menu. It prints the median of each and the idle ones' ratio to the full
-- frame, and how many of each kind of frame were drawn.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local scene = dofile(here .. "../tests/e2e/lib/scene.lua")

local function median(values)
  table.sort(values)
  local n = #values
  return n % 2 == 1 and values[(n + 1) / 2] or (values[n / 2] + values[n / 2 + 1]) / 2
end

-- Milliseconds of CPU per frame: the median of `runs` runs of ten frames,
-- and the frames drawn among them.
local function measure(runs)
  local costs = {}
  local drawn = game("frames_drawn")
  for _ = 1, runs do
    local start = os.clock()
    frames(10)
    costs[#costs + 1] = (os.clock() - start) * 1000 / 10
  end
  return median(costs), game("frames_drawn") - drawn
end

local menu, menuDrawn
scene.startNewGame({ atMenu = function()
  -- The menu has faded in; its first flash comes three seconds after it opened.
  frames(40)
  menu, menuDrawn = measure(9)
end })
scene.begin()
local full, fullDrawn = measure(15)
click_window("pause")
wait_until(function() return top_modal() == "pausemenu" end, 60)
frames(60)
local paused, pausedDrawn = measure(15)

log(string.format("main menu between flashes: %.4f ms a frame (%d of 90 frames drawn), %.5f of a full frame",
                  menu, menuDrawn, menu / full))
log(string.format("paused scene: %.4f ms a frame (%d of 150 frames drawn), %.5f of a full frame",
                  paused, pausedDrawn, paused / full))
log(string.format("scene being played (full frame): %.4f ms a frame (%d of 150 frames drawn)", full, fullDrawn))
