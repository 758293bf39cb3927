-- Mastermind's pauses and its give-up paths: a peg set left of the first
-- column, "go" on an incomplete row, the pause menu from Escape and from a
-- lost focus, "reveal" after two guesses (confirmed) and the retry
-- declined, and on the next screen Escape refused and skip greyed while the
-- results card shows.
-- data: tests/fixtures/mastermind +game

local out = os.getenv("E2E_OUT") or "."

local M = require "lib.mastermind"
local expect, state, shown, waitPlaying, place, wrongGuess =
  M.expect, M.state, M.shown, M.waitPlaying, M.place, M.wrongGuess

local function play(guess)
  M.fillRow(guess)
  click_window("go")
  frames(3)
end

-- Closes the pause menu with its resume button.
local function resume()
  click_window("resume")
  wait_until(function() return top_modal() == "MastermindWindow" end, 60)
  frames(40)
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
waitPlaying()

-- A click left of the first hole still reaches column 0; an incomplete row
-- is not scored.
place(2, 200, state().holes[1].y)
expect(state().board[10][1] == 2, "a click at x 200 sets the peg in the first column")
click_window("go")
frames(3)
expect(state().row == 9, "go on an incomplete row scores nothing")

key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 60)
frames(20)
screenshot(out .. "/mastermind_pause.png")
resume()

-- Losing the focus pauses through the main loop and latches the pause;
-- the menu's resume clears the latch, so Escape pauses again at once.
focus(false)
frames(2)
expect(top_modal() == "pausemenu", "losing the focus opens the pause menu")
expect(state().pause_latch, "and latches the pause")
focus(true)
resume()
expect(not state().pause_latch, "resume clears the latch")
key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 60)
resume()

-- Two guesses, then the code revealed.
play(wrongGuess())
play(wrongGuess())
click_window("reveal")
wait_until(function() return top_modal() == "revealWindow" end, 60)
click_window("yes")
frames(2)
expect(state().phase == "lost" and state().revealing, "reveal gives the game up")
wait_until(function() return shown("retry_no") end, 100)
expect(state().attempts == 2, "a reveal counts the guesses made, got " .. state().attempts)
expect(state().phase == "retry", "a retry is offered")
click_window("retry_no")
wait_until(function() return game("flow_index") == 1 end, 100)

-- The results card: Escape pauses nothing, skip is greyed and changes nothing.
waitPlaying()
play(state().code)
wait_until(function() return shown("ok") end, 400)
key("escape")
frames(40)
expect(top_modal() == "MastermindWindow", "Escape does not pause over the results card")
expect(not shown("skip") and shown("skip_Disabled"), "skip is greyed over the results card")
click_window("skip_Disabled")
frames(40)
expect(top_modal() == "MastermindWindow", "the greyed skip opens nothing")
expect(state().phase == "results" and game("flow_index") == 1, "a skip over the results card changes nothing")
expect(state().attempts == 1, "a first-guess win counts one attempt")
click_window("ok")
wait_until(function() return game("flow_index") == 2 end, 100)
waitPlaying()
