-- Run once at start-up: the splash movies play first; when they end (or the
-- player skips them) the splash window calls StartGame().

-- Leaves the splash for the main menu. On the very first start there is no
-- player yet: the name comes first and the main menu follows it.
function StartGame()
  if GetNumUsers() == 0 then
    NameEntry = { mode = "first" }
    SwapToModal("HiddenObject/Script/entername.lua")
  else
    SwapToModal("HiddenObject/Script/mainmenu.lua")
  end
end

DoModal("HiddenObject/Script/splash.lua")
