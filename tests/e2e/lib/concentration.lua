-- Steps shared by the Concentration drivers: the way from the main menu to
-- the puzzle, and playing the board with game("concentration").
local C = {}

function C.expect(condition, what)
  if not condition then fail(what) end
end

function C.state() return game("concentration") end

function C.shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

-- The buttons of `names` that are shown, as one text in the given order.
function C.buttons(names)
  local list = {}
  for _, name in ipairs(names) do
    if C.shown(name) then list[#list + 1] = name end
  end
  return table.concat(list, " ")
end

C.allButtons = { "pause", "pause_Disabled", "hint", "skip", "skip_Disabled", "rebus_ok", "ok",
                 "retry_yes", "retry_no" }

function C.expectButtons(want, where)
  local got = C.buttons(C.allButtons)
  C.expect(got == want, where .. ": buttons \"" .. got .. "\", expected \"" .. want .. "\"")
end

-- The board is in play, faded in, with nothing over it.
function C.settled()
  local s = C.state()
  return top_modal() == "ConcentrationWindow" and s ~= nil and s.phase == "playing" and s.fader == 2
         and not s.popup
end

-- From the main menu (timeless mode first when asked) to the first puzzle of
-- the flow; returns whether the help opened by itself.
function C.startNewGame(options)
  options = options or {}
  wait_until(function() return top_modal() == "mainmenu" end, 300)
  frames(5)
  if options.timeless then
    click_window("timelessmodebutton")
    frames(2)
  end
  click_window("newgame")
  return C.waitPuzzle()
end

-- Waits for a puzzle screen to settle (the help, when it is to open by
-- itself, starts on the frame after the opening fade); closes the help and
-- returns whether it opened.
function C.waitPuzzle()
  local helped, calm = false, 0
  wait_until(function()
    if top_modal() == "help" then
      helped = true
      click_window("close")
    end
    calm = (C.settled() and C.shown("hint")) and calm + 1 or 0
    return calm >= 3
  end, 400)
  return helped
end

function C.card(cell)
  return C.state().cards[cell + 1]
end

-- The cells of the pair still on the board, lowest first.
function C.cellsOf(pair)
  local cells = {}
  for _, card in ipairs(C.state().cards) do
    if card.pair == pair and card.state ~= "removed" then cells[#cells + 1] = card.cell end
  end
  return cells
end

function C.turn(cell)
  local card = C.card(cell)
  click(card.x, card.y)
  frames(2)
end

-- Waits for the move on the board to be resolved.
function C.waitMoveResolved()
  wait_until(function() return C.state().second_card == -1 end, 120)
end

-- Plays the lowest pair still on the board; false when none is left.
function C.playLowestPair()
  for pair = 0, 11 do
    local cells = C.cellsOf(pair)
    if #cells == 2 then
      C.turn(cells[1])
      C.turn(cells[2])
      C.waitMoveResolved()
      return true
    end
  end
  return false
end

-- Clears the board pair by pair.
function C.solve()
  while C.state().phase == "playing" and C.playLowestPair() do end
  wait_until(function() return C.state().phase ~= "playing" end, 60)
end

-- From the cleared board to the results card, with a look at the answer.
function C.readRebus(shot)
  wait_until(function() return C.shown("rebus_ok") end, 400)
  frames(2)
  if shot then screenshot(shot) end
  click_window("rebus_ok")
  wait_until(function() return C.shown("ok") end, 60)
  frames(2)
end

return C
