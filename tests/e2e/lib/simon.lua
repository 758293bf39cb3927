-- Steps shared by the Simon drivers: the puzzle's state from game("simon")
-- and repeating a sequence as a player would.
local S = {}

function S.expect(condition, what)
  if not condition then fail(what) end
end

function S.state() return game("simon") end

function S.shown(name)
  local w = window(name)
  return w ~= nil and w.visible
end

function S.phase()
  local s = S.state()
  return s and s.phase
end

-- Clicks the pads of the sequence in order, once the player may repeat it.
function S.repeatSequence()
  wait_until(function() return S.phase() == "input" end, 2000)
  local s = S.state()
  for _, pad in ipairs(s.sequence) do
    click(s.pads[pad].x, s.pads[pad].y)
    frames(2)
  end
end

return S
