-- The two card-pairs screens of the flow played through: a quick win on the
-- first that moves straight on; on the second (its second occurrence) a win
-- with the wildcard whose retry is taken, a skip question declined, and a
-- second win whose retry is declined, leading to the story screen.
-- Screenshots of play, the rebus answer, the results card and the retry offer.
-- data: tests/fixtures/concentration +game
local C = require "lib.concentration"
local expect, state = C.expect, C.state
local out = os.getenv("E2E_OUT") or "."

-- First puzzle: the help opens by itself once.
expect(C.startNewGame(), "the help opens on the player's first card-pairs puzzle")
expect(game("flow_index") == 0, "the flow starts at the first puzzle")
C.expectButtons("pause hint skip", "in play")

local s = state()
local perPair = {}
for _, card in ipairs(s.cards) do
  expect(card.state == "closed", "every card starts face down")
  perPair[card.pair] = (perPair[card.pair] or 0) + 1
end
for pair = 0, 11 do expect(perPair[pair] == 2, "pair " .. pair .. " lies twice") end
expect(perPair[12] == 1 and state().cards[s.wildcard_cell + 1].pair == 12, "one wildcard")
local hintsAtStart = game("hints")

-- A mismatch turns back after a second; clicks wait meanwhile.
local a, b = C.cellsOf(0)[1], C.cellsOf(1)[1]
C.turn(a)
C.turn(a)
expect(state().first_card == a and state().second_card == -1, "the first card again is ignored")
C.turn(b)
expect(state().label == "nomatch", "two faces that differ: no match")
C.turn(C.cellsOf(2)[1])
expect(C.card(C.cellsOf(2)[1]).state == "closed", "a third card waits for the move")
frames(50)
expect(C.card(a).state == "open", "the cards stay up for a second")
C.waitMoveResolved()
expect(C.card(a).state == "closed" and C.card(b).state == "closed", "both cards turn back")

-- The pause menu holds the board still.
click_window("pause")
wait_until(function() return top_modal() == "pausemenu" end, 60)
local held = state().elapsed
frames(60)
expect(state().elapsed == held, "the clock stands while paused")
click_window("resume")
wait_until(C.settled, 60)
frames(10)
expect(state().elapsed > held, "the clock runs again after resume")

-- Four pairs off, then a card caught turning over.
for _ = 1, 4 do C.playLowestPair() end
C.turn(C.cellsOf(4)[1])
frames(6)
screenshot(out .. "/concentration_play.png")
C.turn(C.cellsOf(4)[2])
C.waitMoveResolved()

-- The eleventh pair brings the last pair and the wildcard up with it.
while state().resolutions < 11 do C.playLowestPair() end
local pair = C.cellsOf(10)
C.turn(pair[1])
C.turn(pair[2])
local left = 0
for _, card in ipairs(state().cards) do
  if card.state == "open" then left = left + 1 end
  expect(card.state ~= "closed", "cell " .. card.cell .. " is up or off once the eleventh pair is turned")
end
expect(left == 5, "two pairs and the wildcard are up, got " .. left)
C.waitMoveResolved()
expect(state().phase == "solved", "the board is solved, got " .. state().phase)
frames(30)
screenshot(out .. "/concentration_celebration.png")

C.readRebus(out .. "/concentration_rebus.png")
C.expectButtons("pause_Disabled hint skip_Disabled ok", "results card")
s = state()
expect(s.rebus_text == "Moonlight", "the first rebus reads Moonlight")
local quick = s.award1
expect(quick > 0 and s.hints_earned == quick and game("hints") == hintsAtStart + quick,
       "a quick finish earns the first slot's hints: " .. s.hints_earned .. ", bank " .. game("hints"))
expect(s.time_taken:match("^00:%d%d$"), "time taken " .. s.time_taken)
screenshot(out .. "/concentration_results.png")
log("first board: " .. s.time_taken .. ", " .. s.hints_earned .. " hints")

-- A first occurrence finished in the first slot moves on.
click_window("ok")
wait_until(function() return game("flow_index") == 1 end, 120)
expect(not C.waitPuzzle(), "the help opens only on the first puzzle")
expect(state().rebus_text == "Keystone", "the second level's rebus")

-- Second puzzle: the wildcard turned first takes the other card's pair.
local hintsBefore = game("hints")
local wild = state().wildcard_cell
local other = C.cellsOf(3)
C.turn(wild)
C.turn(other[1])
expect(state().label == "wildcard", "the wildcard's label")
C.waitMoveResolved()
for _, cell in ipairs({ wild, other[1], other[2] }) do
  expect(C.card(cell).state == "removed", "the wildcard and pair 3 are off: cell " .. cell)
end
C.solve()
C.readRebus(out .. "/concentration_rebus2.png")
expect(state().hints_earned == quick and game("hints") == hintsBefore + quick, "the second board earns as much")

-- A second occurrence always offers the retry.
click_window("ok")
wait_until(function() return C.shown("retry_yes") and C.shown("retry_no") end, 60)
frames(2)
C.expectButtons("pause_Disabled hint skip_Disabled retry_yes retry_no", "retry offer")
expect(state().phase == "retry", "the retry offer, got " .. state().phase)
screenshot(out .. "/concentration_retry.png")

click_window("retry_yes")
frames(3)
C.expectButtons("pause hint skip", "a retried game")
s = state()
-- The first frame of a game counts half a second, as the opening one does.
expect(s.phase == "playing" and s.resolutions == 1 and s.elapsed <= 600,
       "a fresh board and clock: " .. s.phase .. ", " .. s.resolutions .. ", " .. s.elapsed .. " ms")
for _, card in ipairs(s.cards) do expect(card.state == "closed", "the new deal is face down") end
expect(game("hints") == hintsBefore + quick, "a retry keeps the hints the screen has paid")

-- Declining the skip question plays on.
click_window("skip")
wait_until(function() return top_modal() == "skipWindow" end, 60)
click_window("no")
wait_until(C.settled, 60)
held = state().elapsed
frames(10)
expect(state().elapsed > held and state().in_play, "the board plays on after \"no\"")

-- The wildcard turned second this time; then a win whose retry is declined.
local firstCell = C.cellsOf(5)[1]
C.turn(firstCell)
C.turn(state().wildcard_cell)
expect(state().label == "wildcard" and state().second_card == C.cellsOf(5)[2], "the partner comes up")
C.waitMoveResolved()
C.solve()
C.readRebus()
expect(state().hints_earned == 0, "a finish no better than the paid one adds nothing: " .. state().hints_earned)
click_window("ok")
wait_until(function() return C.shown("retry_no") end, 60)
click_window("retry_no")
wait_until(function() return top_modal() == "storyscreen" end, 120)
expect(game("flow_index") == 2, "the flow moves on to the story")
expect(game("hints") == hintsBefore + quick, "the screen paid its award once")
log("second board: retried once, bank " .. game("hints"))
