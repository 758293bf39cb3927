-- Three Mastermind screens played through: a quick win that moves straight
-- on, a game lost on the last row and retried, a slow win whose retry is
-- declined, and on the third screen (a colour count clamped to five) a win
-- whose retry is taken and then skipped. Screenshots of play, the results
-- card, the retry panel and the dialogs.
-- data: tests/fixtures/mastermind +game
-- expect-stderr: gameflow.xml: Mastermind colour count "6" is not 2 to 5; playing with 5 colours

local out = os.getenv("E2E_OUT") or "."

local M = require "lib.mastermind"
local expect, state, shown, waitPlaying, fillRow, wrongGuess =
  M.expect, M.state, M.shown, M.waitPlaying, M.fillRow, M.wrongGuess

local function play(guess)
  local row = state().row
  fillRow(guess)
  expect(state().row_complete, "the row is complete after five pegs")
  click_window("go")
  frames(3)
  expect(state().row == row - 1 or state().solved, "a scored guess moves up one row")
end

local function code()
  local c = {}
  for i, colour in ipairs(state().code) do c[i] = colour end
  return c
end

local function waitPhase(phase, frameCount)
  wait_until(function() return state() and state().phase == phase end, frameCount or 600)
end

local function waitResults()
  waitPhase("results", 400)
  wait_until(function() return shown("ok") end, 60)
  frames(2)
end

local function waitRetry()
  wait_until(function() return shown("retry_yes") and shown("retry_no") end, 200)
  frames(2)
end

local function waitNextScreen(index)
  wait_until(function() return game("flow_index") == index end, 200)
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")

-- 1. Four colours: one colour of the palette is left out of the code.
wait_until(function() return top_modal() == "help" or top_modal() == "MastermindWindow" end, 300)
wait_until(function() return top_modal() == "help" end, 300)
frames(20)
screenshot(out .. "/mastermind_help.png")
waitPlaying("first screen")
local s = state()
expect(s.colours == 4 and #s.palette == 4, "the first screen plays with four colours")
expect(s.row == 9, "play starts on the bottom row")
local used = {}
for _, colour in ipairs(s.code) do used[colour] = true end
local count = 0
for colour = 0, 3 do if used[colour] then count = count + 1 end end
expect(count <= 3, "with four colours one colour never occurs in the code")

local hints = game("hints")
play(wrongGuess())
local pins = state().feedback[10]
expect(pins[1] + pins[2] + pins[3] + pins[4] + pins[5] > 0, "a scored guess shows feedback pins")
-- A colour in hand over the board, for the picture.
fillRow({ 0, 1, 2 })
local peg = state().palette[4]
click(peg.x, peg.y)
frames(2)
mouse_move(420, 330)
frames(30)
screenshot(out .. "/mastermind_play.png")
-- A click on another row changes nothing and keeps the colour in hand.
click(250, 144)
frames(2)
expect(state().board[2][1] == -1, "a click on another row places nothing")
expect(state().selected == 3, "and the colour stays in hand")
fillRow(code())
click_window("go")
frames(2)
expect(state().solved and state().phase == "solved", "the code is broken on the second guess")
frames(50)
expect(state().celebration, "the celebration is sent after half a second")
waitResults()
s = state()
expect(s.attempts == 2, "two attempts, got " .. s.attempts)
expect(game("hints") == hints + s.hint_bonus and s.hint_bonus == s.award1, "a quick solution awards the first hint slot")
screenshot(out .. "/mastermind_results.png")
click_window("ok")
waitNextScreen(1)

-- 2. Five colours: nine wrong guesses lose the game on the last row.
waitPlaying("second screen")
expect(state().colours == 5, "the second screen plays with five colours")
for _ = 1, 9 do play(wrongGuess()) end
expect(state().row == 0 and state().phase == "lost", "after nine wrong guesses the game is lost")
waitPhase("retry", 60)
waitRetry()
expect(state().attempts == 9, "a loss on rows counts nine attempts")
screenshot(out .. "/mastermind_lost.png")
click_window("retry_yes")
frames(3)
expect(state().phase == "playing" and state().row == 9, "a retry starts a fresh game")
expect(not shown("retry_yes") and not shown("retry_no"), "the retry buttons go with the panel")
-- A slow win: past the first threshold, so the result offers a retry.
local slow = state().threshold1
for _ = 1, slow do play(wrongGuess()) end
play(code())
waitResults()
expect(state().attempts == slow + 1, "a slow win counts its attempts")
click_window("ok")
waitRetry()
expect(not shown("ok"), "the results' ok goes with the card")
screenshot(out .. "/mastermind_retry.png")
click_window("retry_no")
waitNextScreen(2)

-- 3. A count beyond the pictures plays with five; the third screen always
-- offers a retry, which is taken and then skipped.
waitPlaying("third screen")
expect(state().colours == 5, "a colour count of 6 plays with five colours")
play(code())
waitResults()
click_window("ok")
waitRetry()
click_window("retry_yes")
waitPlaying("retried")
click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 60)
frames(20)
screenshot(out .. "/mastermind_skip.png")
click_window("yes")
wait_until(function() return top_modal() == "hiscores" or game("flow_index") == 3 end, 200)
log("after the last puzzle: " .. tostring(top_modal()))
