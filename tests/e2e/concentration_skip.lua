-- Leaving the card-pairs puzzle without playing it: Escape and a lost focus
-- open the pause menu, and the skip question's "yes" moves the flow on
-- without hints, from both puzzles of the flow to the story screen.
-- data: tests/fixtures/concentration +game
local C = require "lib.concentration"
local expect, state = C.expect, C.state
local out = os.getenv("E2E_OUT") or "."

C.startNewGame()
local hints = game("hints")

-- Escape opens the pause menu through its popup; "resume" plays on.
key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 60)
click_window("resume")
wait_until(C.settled, 60)

-- A lost focus latches the pause and opens the menu at once; its resume
-- clears the latch.
focus(false)
wait_until(function() return top_modal() == "pausemenu" end, 10)
expect(state().pause_latch, "a lost focus latches the pause")
focus(true)
click_window("resume")
wait_until(C.settled, 60)
expect(not state().pause_latch, "resuming from the pause menu clears the latch")

C.turn(C.cellsOf(0)[1])
click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 60)
frames(10)
screenshot(out .. "/concentration_skip.png")
click_window("yes")
frames(2)
expect(not state().in_play, "a skipped board is over")
C.expectButtons("", "fading out after a skip")
wait_until(function() return game("flow_index") == 1 end, 120)
C.waitPuzzle()
expect(game("hints") == hints, "a skip earns nothing")

click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 60)
click_window("yes")
wait_until(function() return top_modal() == "storyscreen" end, 120)
expect(game("hints") == hints, "neither skip earned a hint")
