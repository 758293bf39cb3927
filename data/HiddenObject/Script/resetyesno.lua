-- Asks whether to restart the scene. "Yes" takes back the scene's points and
-- hints and opens the scene again with a fresh choice of objects; "No" goes
-- back to play.
local kit = dofile("HiddenObject/Script/menukit.lua")

return kit.QuestionDialog {
  name = "yesNoDialog", question = "restartquestion", warning = "restartwarning",
  onYes = function()
    SendGameMessage("resetgame")
    PopModal("yesNoDialog")
    SwapToModal("HiddenObject/Script/hiddenobject.lua")
  end,
  onNo = function()
    SendGameMessage("resetgame_no")
    PopModal("yesNoDialog")
    SendGameMessage("resume")
  end,
}
