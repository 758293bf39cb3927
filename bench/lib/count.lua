-- Counting what a stretch of play uploads, for the upload benchmarks.
local count = {}

-- Texture uploads and drawn frames while `play` runs.
function count.uploads(play)
  local uploads, drawn = game("texture_uploads"), game("frames_drawn")
  play()
  return game("texture_uploads") - uploads, game("frames_drawn") - drawn
end

return count
