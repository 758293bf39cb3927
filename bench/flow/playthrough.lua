-- The whole flow played headless (tests/e2e/lib/flow.lua) for the
-- benchmark bench/scene_load.py. Prints on stdout, for every scene, "bench
-- load ENTRY LEVEL MS STEP STEPS CPU": the real time from its first frame
-- (STEP pictures of STEPS loaded by then) to its "click anywhere", and the
-- processor time the game's thread (the one the driver runs on) spent in
-- it.
local here = debug.getinfo(1, "S").source:match("^@(.*/)")
package.path = here .. "../../tests/e2e/?.lua"
local flow = require "lib.flow"
local scene = require "lib.scene"

-- Milliseconds the calling thread has run on a processor.
local function threadCpu()
  local file = assert(io.open("/proc/thread-self/schedstat"))
  local ns = file:read("n")
  file:close()
  return ns / 1e6
end

local function timeLoad()
  wait_until(function() return scene.state() ~= nil end, 300)
  local first, firstCpu = game("wall_clock"), threadCpu()
  local s = scene.state()
  wait_until(function() return scene.state().phase == "waiting" end, 600)
  local ms, cpu = game("wall_clock") - first, threadCpu() - firstCpu
  print(string.format("bench load %d %s %.2f %d %d %.2f", game("flow_index"), s.level, ms, s.load_step,
                      s.load_steps, cpu))
end

-- Splash, a new player, New Game.
scene.newPlayerAtMenu()
click_window("newgame")
flow.playToHiscores(0, { sceneEntered = timeLoad })
