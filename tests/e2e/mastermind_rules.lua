-- Mastermind's rules where a route could break them. Reveal asks first and
-- its help says what it does; the third Mastermind of the flow, which always
-- offers a retry, pays its award once however often it is won again,
-- retried, or left for the main menu and continued; while the results card
-- or the retry panel is up, reveal, go, pause and skip are shown greyed.
-- data: tests/fixtures/mastermind +game

local out = os.getenv("E2E_OUT") or "."

local M = require "lib.mastermind"
local expect, state, shown, waitPlaying = M.expect, M.state, M.shown, M.waitPlaying

local function play(guess)
  M.fillRow(guess)
  click_window("go")
  frames(3)
end

local function skipScreen(next)
  click_window("skip")
  wait_until(function() return top_modal() == "skipWindow" end, 60)
  click_window("yes")
  wait_until(function() return game("flow_index") == next end, 200)
  waitPlaying()
end

-- Every control that acts on a game in play is greyed, none is live.
local function expectControlsGreyed(where)
  for _, name in ipairs({ "reveal", "go", "pause", "skip" }) do
    expect(not shown(name), name .. " is live " .. where)
    expect(shown(name .. "_Disabled"), name .. " is not shown greyed " .. where)
  end
end

local function winAndWaitCard()
  play(state().code)
  wait_until(function() return shown("ok") and state().results_zoomed end, 400)
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
waitPlaying()

-- The help tells what Reveal does.
click_window("hint")
wait_until(function() return top_modal() == "help" end, 60)
frames(2)
expect(window("page").text:find("Reveal gives up", 1, true), "the help says what Reveal does")
screenshot(out .. "/mastermind_rules_help.png")
click_window("close")
waitPlaying()

-- Reveal asks; "no" plays on, "yes" gives the game up.
click_window("reveal")
wait_until(function() return top_modal() == "revealWindow" end, 60)
frames(2)
expect(window("question").text == "Give up and see the code?", "reveal asks before it gives up")
screenshot(out .. "/mastermind_rules_reveal.png")
click_window("no")
frames(20)
expect(top_modal() == "MastermindWindow" and state().phase == "playing" and not state().revealing,
       "declining the question plays on")
click_window("reveal")
wait_until(function() return top_modal() == "revealWindow" end, 60)
click_window("yes")
wait_until(function() return state().phase == "retry" and shown("retry_no") end, 200)
expectControlsGreyed("over the retry panel after a reveal")
click_window("retry_no")
wait_until(function() return game("flow_index") == 1 end, 200)
waitPlaying()
skipScreen(2)

-- The third Mastermind: a win pays, and offers a retry.
local before = game("hints")
winAndWaitCard()
local paid = state().hint_bonus
expect(paid > 0 and game("hints") == before + paid, "the first win pays its award")
expectControlsGreyed("over the results card")
screenshot(out .. "/mastermind_rules_results.png")
click_window("ok")
wait_until(function() return shown("retry_yes") end, 100)
expectControlsGreyed("over the retry panel")
screenshot(out .. "/mastermind_rules_retry.png")

-- Won again after a retry: nothing more.
click_window("retry_yes")
waitPlaying()
expect(shown("pause") and not shown("pause_Disabled"), "a retry makes the controls live again")
winAndWaitCard()
log(string.format("third Mastermind: %d hints before, %d after the first win, %d after the second", before,
                  before + paid, game("hints")))
expect(game("hints") == before + paid, "a second win on the same screen paid again: " .. game("hints"))
expect(state().hint_bonus == 0, "the card of the second win shows no hints added")

-- Left for the main menu in a retried game and continued: nothing more.
click_window("ok")
wait_until(function() return shown("retry_yes") end, 100)
click_window("retry_yes")
waitPlaying()
key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 60)
click_window("mainmenu")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("loadgame")
wait_until(function() return top_modal() == "MastermindWindow" and game("flow_index") == 2 end, 300)
waitPlaying()
expect(game("hints") == before + paid, "the continued game holds the award once: " .. game("hints"))
winAndWaitCard()
expect(game("hints") == before + paid, "a win after continuing paid again: " .. game("hints"))
