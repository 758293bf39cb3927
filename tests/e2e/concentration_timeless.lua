-- The card-pairs puzzle in timeless mode: no clock shown, the results card
-- without times, the third slot's award, and so, when that is less than the
-- first slot's, a retry offer even on the first puzzle of the flow;
-- declining it moves on. (The fixture's boards pay 3, 2 and 1 hints by
-- time; with every slot alike, the board would move straight on.)
-- data: tests/fixtures/concentration +game
local C = require "lib.concentration"
local expect, state = C.expect, C.state
local out = os.getenv("E2E_OUT") or "."

C.startNewGame({ timeless = true })
expect(game("timeless"), "timeless mode is on")
expect(state().clock == "N/A", "no clock in timeless mode, got " .. state().clock)
local hints = game("hints")

C.solve()
C.readRebus()
local s = state()
expect(s.time_taken == "N/A", "no time taken in timeless mode, got " .. s.time_taken)
local third = s.hints_earned
expect(third > 0 and game("hints") == hints + third, "timeless mode earns the third slot's hints")
screenshot(out .. "/concentration_timeless_results.png")

click_window("ok")
if third ~= s.award1 then
  wait_until(function() return C.shown("retry_no") end, 60)
  expect(game("flow_index") == 0, "the retry is offered on the first puzzle too")
  click_window("retry_no")
end
wait_until(function() return game("flow_index") == 1 end, 120)
C.waitPuzzle()
expect(game("hints") == hints + third, "the hints stay in the bank")
