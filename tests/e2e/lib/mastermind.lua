-- Steps shared by the Mastermind drivers: waiting for the board to be in
-- play, and setting a row from game("mastermind").
local M = {}

function M.expect(condition, what)
  if not condition then fail(what) end
end

function M.state() return game("mastermind") end

function M.shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

-- Waits for the puzzle's opening fade to end, closing the help shown on the
-- player's first Mastermind; settled means three calm frames (the help opens
-- on the frame after the fade). With `where`, logs the colour count.
function M.waitPlaying(where)
  local calm = 0
  wait_until(function()
    if top_modal() == "help" then click_window("close") end
    local s = M.state()
    local settled = top_modal() == "MastermindWindow" and s and s.phase == "playing" and not s.popup
                    and M.shown("go")
    calm = settled and calm + 1 or 0
    return calm >= 3
  end, 600)
  if where then log(where .. ": " .. M.state().colours .. " colours") end
end

-- Takes `colour` (0-based) from the palette and sets it into the hole at x, y.
function M.place(colour, x, y)
  local peg = M.state().palette[colour + 1]
  click(peg.x, peg.y)
  frames(2)
  click(x, y)
  frames(2)
end

-- Sets the colours of `guess` (0-based, one per column) into the current row.
function M.fillRow(guess)
  local holes = M.state().holes
  for column, colour in ipairs(guess) do M.place(colour, holes[column].x, holes[column].y) end
end

-- The code with its first colour changed: a guess that cannot win.
function M.wrongGuess()
  local c = {}
  for i, colour in ipairs(M.state().code) do c[i] = colour end
  c[1] = (c[1] + 1) % M.state().colours
  return c
end

return M
