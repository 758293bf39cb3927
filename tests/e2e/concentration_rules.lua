-- The card-pairs puzzle pays its award once per screen of the flow: on its
-- second occurrence, which always offers a retry, Escape does nothing while
-- the retry offer is up (its Pause is greyed), and a retried board left for
-- the main menu and continued does not pay the award again.
-- data: tests/fixtures/concentration +game
local C = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "lib/concentration.lua")
local expect, state = C.expect, C.state

C.startNewGame()
C.solve()
C.readRebus()
click_window("ok")
wait_until(function() return game("flow_index") == 1 end, 120)
C.waitPuzzle()

local before = game("hints")
C.solve()
C.readRebus()
local paid = state().hints_earned
expect(paid > 0 and game("hints") == before + paid, "the second board pays its award")
click_window("ok")
wait_until(function() return C.shown("retry_yes") and C.shown("retry_no") end, 60)
key("escape")
frames(40)
expect(top_modal() == "ConcentrationWindow", "Escape opened " .. tostring(top_modal()) .. " over the retry offer")
C.expectButtons("pause_Disabled hint skip_Disabled retry_yes retry_no", "retry offer after Escape")

-- A retried board, left for the main menu and continued, then cleared.
click_window("retry_yes")
wait_until(C.settled, 60)
key("escape")
wait_until(function() return top_modal() == "pausemenu" end, 120)
click_window("mainmenu")
wait_until(function() return top_modal() == "mainmenu" end, 300)
frames(5)
click_window("loadgame")
wait_until(function() return top_modal() == "ConcentrationWindow" and game("flow_index") == 1 end, 300)
C.waitPuzzle()
expect(game("hints") == before + paid, "the continued game holds the award once: " .. game("hints"))
C.solve()
C.readRebus()
log(string.format("second board: %d hints before, %d after its first finish, %d after the continued one", before,
                  before + paid, game("hints")))
expect(game("hints") == before + paid, "the continued board paid its award again: " .. game("hints"))
expect(state().hints_earned == 0, "the card shows no hints added")
