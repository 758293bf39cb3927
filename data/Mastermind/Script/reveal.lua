-- Asks whether to give up the code on the board. "Yes" shows the code and
-- counts the game as lost (a retry is then offered); "no" goes back to play.
local kit = dofile("HiddenObject/Script/menukit.lua")

local function close()
  PopModal("revealWindow")
end

return kit.QuestionDialog {
  name = "revealWindow", question = "revealquestion", warning = "revealwarning", veil = true,
  onYes = function()
    close()
    SendGameMessage("reveal")
  end,
  onNo = close,
}
