-- Asks whether to skip the puzzle on screen (Mastermind, Simon or
-- Concentration all open it). "Yes" tells the puzzle to move on without its
-- reward; "no" goes back to play.
local kit = dofile("HiddenObject/Script/menukit.lua")

local function close()
  PopModal("skipWindow")
end

return kit.QuestionDialog {
  name = "skipWindow", question = "skipquestion", warning = "skipwarning", veil = true,
  onYes = function()
    close()
    SendGameMessage("skip")
  end,
  onNo = close,
}
