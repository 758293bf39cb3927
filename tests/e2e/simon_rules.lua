-- Simon's win as a player sees it: the milestone's flourish plays over the
-- results card, and while the card is up Pause and Skip are shown greyed
-- (Escape pauses nothing either); the hint goes into the bank once.
-- data: tests/fixtures/simon +game

local out = os.getenv("E2E_OUT") or "."

local S = require "lib.simon"
local expect, state, shown, phase = S.expect, S.state, S.shown, S.phase

local function playRound()
  S.repeatSequence()
  wait_until(function() return phase() ~= "input" end, 300)
  wait_until(function() return phase() ~= "roundpause" end, 300)
end

wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("newgame")
wait_until(function() return top_modal() == "help" end, 300)
click_window("close")
wait_until(function() return top_modal() == "SimonWindow" and shown("pause") end, 120)
expect(not shown("pause_Disabled") and not shown("skip_Disabled"), "in play the live buttons are shown")

local before = game("hints")
for _ = 1, state().milestone do playRound() end
expect(state().results, "the milestone wins the puzzle")

-- The flourish: particles alive over the card as it comes in.
local most = 0
for _ = 1, 30 do
  frames(1)
  most = math.max(most, state().flourish)
end
log("simon: at most " .. most .. " particles of the flourish over the results card")
expect(most > 0, "the milestone's flourish plays over the results card")
wait_until(function() return shown("statistics_ok") end, 60)
frames(2)
screenshot(out .. "/simon_rules_flourish.png")

for _, name in ipairs({ "pause", "skip" }) do
  expect(not shown(name), name .. " is live over the results card")
  expect(shown(name .. "_Disabled"), name .. " is not shown greyed over the results card")
end
key("escape")
frames(30)
expect(top_modal() == "SimonWindow", "Escape pauses nothing over the results card")
click_window("pause_Disabled")
frames(30)
expect(top_modal() == "SimonWindow" and state().results, "the greyed pause opens nothing")
local s = state()
expect(s.hints_earned == 1 and game("hints") == before + 1, "one hint, paid once")

click_window("statistics_ok")
wait_until(function() return top_modal() == "storyscreen" end, 120)
expect(game("hints") == before + 1, "the hint stays in the bank on the next screen")
