-- Texture uploads per frame in the real game. A driver script, best run in a
-- real window on the accelerated renderer (see the README's "Measuring"):
--   SDL_RENDER_DRIVER=opengl xvfb-run -a build/bench/umbravale --windowed --step 16 \
--     --home "$(mktemp -d)" --driver bench/uploads.lua
-- It goes the way a new player goes to the first scene and counts the
-- pictures and texts made into renderer textures while the main menu shows,
-- while the scene is played (finds with their sparkles, a hint, the pause
-- menu), and while the scene's load screen brings its pictures in, each
-- against the frames drawn. Once a screen is open nothing should be uploaded
-- again: its pictures went up while it loaded.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
local scene = dofile(here .. "../tests/e2e/lib/scene.lua")
local count = dofile(here .. "lib/count.lua").uploads

local function report(what, uploads, drawn)
  log(string.format("%s: %d uploads in %d drawn frames, %.3f a frame", what, uploads, drawn,
                    drawn > 0 and uploads / drawn or 0))
end

local menuUploads, menuDrawn
local loadUploads, loadDrawn
scene.startNewGame({ atMenu = function()
  frames(40)
  menuUploads, menuDrawn = count(function() frames(200) end)
end })
loadUploads, loadDrawn = count(function()
  wait_until(function() return scene.state().phase == "waiting" end, 600)
end)
scene.begin()
local playUploads, playDrawn = count(function()
  for _ = 1, 3 do
    scene.findOne()
    frames(70)
  end
  click(755, 567)  -- a hint from the bank
  frames(120)
  click_window("pause")
  wait_until(function() return top_modal() == "pausemenu" end, 60)
  frames(60)
  key("escape")
  frames(60)
end)

log("renderer: " .. game("renderer"))
report("main menu open", menuUploads, menuDrawn)
report("scene loading (its pictures going up)", loadUploads, loadDrawn)
report("scene open and played", playUploads, playDrawn)
