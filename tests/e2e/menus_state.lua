-- The menus keep their state on the routes off the straight path: Defaults
-- then Cancel in the options leaves what was stored, heard and shown; renaming
-- or deleting a player who is not current keeps the current player; Back
-- while the story's first page turns brings the first page back with its
-- buttons.
-- args: --step 16 --windowed
local out = os.getenv("E2E_OUT") or "."

-- Every route is tried; the faults found are reported together at the end.
local faults = {}
local function expect(condition, what)
  if not condition then
    faults[#faults + 1] = what
    log("fault: " .. what)
  end
  return condition
end
local function shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end
local function near(a, b) return math.abs(a - b) < 0.01 end

wait_until(function() return top_modal() == "FlashContainer" end, 10)
for _ = 1, 3 do key("escape") end
wait_until(function() return top_modal() == "nameentry" end, 10)
type_text("Ann")
click_window("enterok")
wait_until(function() return top_modal() == "mainmenu" end, 10)

-- Options: a music level of the player's own, windowed, signs on colours;
-- then Defaults and Cancel.
click_window("options")
local slider = window("musiclevelslider")
click(slider.x + slider.w // 5, slider.y + slider.h // 2)
frames(2)
click_window("symbolsbox")
click_window("save")
expect(game("player_value", "symbolsoncolours", 0) == 1, "Save stored the signs on colours")
local stored = { music = game("player_value", "musiclevel", 750), fullscreen = game("player_value", "fullscreen", 1) }
local heard = game("volumes").music
expect(stored.music < 500 and near(heard, stored.music / 1000), "the slider set the music level, got " .. stored.music)
click_window("options")
expect(not window("fullscreen").on, "the run is windowed")
click_window("reset")
frames(2)
click_window("cancel")
frames(2)
expect(near(game("volumes").music, heard), "Cancel after Defaults plays the music at " .. game("volumes").music)
expect(game("player_value", "musiclevel", 750) == stored.music,
  "Cancel after Defaults left the stored music level at " .. game("player_value", "musiclevel", 750))
expect(game("player_value", "fullscreen", 1) == stored.fullscreen, "Cancel after Defaults stored full screen")
expect(game("player_value", "symbolsoncolours", 0) == 1, "Cancel after Defaults turned the signs off")
click_window("options")
expect(not window("fullscreen").on, "Cancel after Defaults left the game full screen")
expect(window("symbolsbox").on, "the options show the signs on")
click_window("cancel")

-- A second player, current; the first renamed.
click_window("changeplayer")
click_window("newplayer")
type_text("Bob")
click_window("enterok")
click_window("button0")
click_window("renameplayer")
for _ = 1, 3 do key("backspace") end
type_text("Anna")
click_window("enterok")
click_window("close")
frames(2)
expect(game("current_player") == 1 and window("welcome").text == "Bob",
  "renaming Ann made " .. window("welcome").text .. " current")
-- A third player; the first made current again; the second deleted.
click_window("changeplayer")
click_window("newplayer")
type_text("Cid")
click_window("enterok")
click_window("button0")
click_window("selectplayer")
frames(2)
click_window("changeplayer")
click_window("button1")
click_window("deleteplayer")
click_window("yes")
click_window("close")
frames(2)
expect(window("welcome").text == "Anna", "deleting Bob made " .. window("welcome").text .. " current")

-- The first story: Next, and Back while the page turns.
click_window("newgame")
wait_until(function() return top_modal() == "storyscreen" and shown("next") end, 300)
click_window("next")
frames(3)
click_window(shown("prev") and "prev" or "lastprev")
wait_until(function() return game("story").idle end, 60)
frames(2)
screenshot(out .. "/story_back_during_turn.png")
local story = game("story")
expect(story.page == 0, "Back during the first turn left page " .. story.page + 1)
local firstPageButtons = shown("skip") and shown("next") and not shown("prev") and not shown("lastprev")
expect((story.page == 0) == firstPageButtons, "page " .. story.page + 1 .. " shows the buttons of another page")

if #faults > 0 then fail(#faults .. " fault(s): " .. table.concat(faults, "; ")) end
