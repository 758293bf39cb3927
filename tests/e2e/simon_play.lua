-- Simon played as a player would: the help on the first visit, two rounds, a
-- wrong pad and its message, the pause menu (by key and by focus loss), the
-- rounds up to the win, the results card and the story that follows; then
-- the next Simon is skipped.
-- Screenshots of the help, play with a pad lit, the wrong-pad message and
-- the results card.
-- data: tests/fixtures/simon +game

local out = os.getenv("E2E_OUT") or "."

local S = require "lib.simon"
local expect, state, shown, phase, repeatSequence =
  S.expect, S.state, S.shown, S.phase, S.repeatSequence

-- Repeats this round's sequence and waits for the next round (or the win).
local function playRound()
  local length = #state().sequence
  repeatSequence()
  wait_until(function() return phase() == "roundpause" end, 300)
  expect(state().rounds_text == tostring(length), "the rounds counter shows " .. length)
  wait_until(function() return phase() ~= "roundpause" end, 300)
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
wait_until(function() return top_modal() == "SimonWindow" or top_modal() == "help" end, 300)

-- The first visit opens the help once the opening fade has ended.
wait_until(function() return top_modal() == "help" end, 300)
frames(20)
screenshot(out .. "/simon_help.png")
click_window("close")
wait_until(function() return top_modal() == "SimonWindow" end, 60)
expect(shown("pause") and shown("skip") and shown("simonhint"), "the game's buttons are shown after the fade")
expect(state().milestone == 5, "the first Simon asks for five rounds, not " .. state().milestone)

-- Round one; in round two, a picture of a pad half way through its light.
playRound()
wait_until(function() return phase() == "playback" and state().step == 1 end, 300)
frames(17)
screenshot(out .. "/simon_playback.png")
playRound()
expect(#state().sequence == 3, "two rounds repeated make a sequence of three")

-- A click during playback counts for nothing.
wait_until(function() return phase() == "playback" end, 300)
local first = state().pads[state().sequence[1]]
click(first.x, first.y)
frames(2)
expect(state().entered == 0 and not state().failure_popup, "a click during playback is ignored")

-- A wrong pad: the sequence starts again from one pad, under a message.
wait_until(function() return phase() == "input" end, 2000)
local wrong = state().sequence[1] % 4 + 1
local hintsBefore = game("hints")
click(state().pads[wrong].x, state().pads[wrong].y)
frames(2)
expect(#state().sequence == 1 and phase() == "intro", "a wrong pad restarts with one pad")
expect(state().rounds_text == "0", "the rounds counter goes back to 0")
wait_until(function() return top_modal() == "SimonFailureMessageDialog" end, 120)
frames(30)
screenshot(out .. "/simon_wrongpad.png")
frames(120)
expect(phase() == "intro", "the game waits while the message is open")
click_window("continue")
wait_until(function() return top_modal() == "SimonWindow" end, 60)

-- Escape opens the pause menu; resume goes back to the game.
frames(5)
key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 120)
click_window("resume")
wait_until(function() return top_modal() == "SimonWindow" end, 60)

-- Losing the focus pauses too, once play has begun.
focus(false)
wait_until(function() return top_modal() == "pausemenu" end, 60)
expect(state().pause_latch, "the focus loss sent the simple pause")
focus(true)
frames(2)
click_window("resume")
wait_until(function() return top_modal() == "SimonWindow" end, 60)

-- Five rounds repeated win the puzzle.
for round = 1, 5 do
  expect(#state().sequence == round, "round " .. round .. " plays " .. round .. " pads")
  playRound()
end
expect(state().results, "the results card comes after the fifth round")
wait_until(function() return shown("statistics_ok") end, 60)
frames(5)
local s = state()
expect(s.results_zoomed and not s.running, "the card is in and the game stands still")
expect(s.rounds_completed == 5 and s.hints_earned == 1, "five rounds and one hint on the card")
expect(game("hints") == hintsBefore + 1, "the hint went into the bank")
expect(not s.active, "IsWindowActive is false while the card shows")
screenshot(out .. "/simon_results.png")

-- The card's button leaves for the next screen of the flow.
click_window("statistics_ok")
wait_until(function() return top_modal() == "storyscreen" end, 120)
expect(game("flow_index") == 1, "the story after Simon is open")
log("simon: won with " .. game("hints") .. " hints in the bank")

-- The next Simon is skipped.
frames(40)
click_window("skip")
wait_until(function() return top_modal() == "SimonWindow" end, 300)
wait_until(function() return shown("skip") end, 300)
frames(30)
expect(top_modal() == "SimonWindow" and not state().help_popup, "the help opens on the first visit only")
expect(state().milestone == 7, "the second Simon asks for seven rounds")
click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 120)
click_window("yes")
wait_until(function() return game("flow_index") == 3 and top_modal() == "SimonWindow" end, 300)
log("simon: skipped to the third Simon")
