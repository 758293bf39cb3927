-- The player choice, over the main menu: ten name slots ("button0" to
-- "button9"), one per player, and the actions on the selected one. The slots
-- are laid out for the players there are now; their names arrive through
-- UpdatePlayerChoices once the dialog is open (kit.OpenPlayerChoice calls
-- SetPlayerChoices). After a change the kit rebuilds the dialog.
-- The panel (560 x 540) is centred on the screen; places below are in its
-- own coordinates.
local kit = dofile("HiddenObject/Script/menukit.lua")

local slots = 10
local count = GetNumUsers()
local current = GetCurrentUser()

-- Names are data: they only ever reach a window as a text.
function UpdatePlayerChoices(currentPlayer, playerCount, names)
  PlayerChoices = { current = currentPlayer, count = playerCount, names = names }
  for i = 0, slots - 1 do
    SetText("button" .. i, names[i + 1] or "")
  end
end

local function slot(i)
  return Window {
    type = "Button", name = "button" .. i, x = 130, y = 89 + 37 * i, w = 300, h = 38,
    enabled = i < count,
    style = { kind = "radio", group = "players", on = i == current,
              font = kit.titleFont, size = 21, textcolor = kit.parchment, align = "center",
              picture = "HiddenObject/UI/Widget/nameslot_off",
              overpicture = "HiddenObject/UI/Widget/nameslot_over",
              onpicture = "HiddenObject/UI/Widget/nameslot_on" },
  }
end

local function closeChoice()
  PopModal("chooseplayer")
  SetWelcomeName()
end

local function renameSelected()
  kit.OpenNameEntry({ mode = "rename", index = GetCurrentSelectedUser(), text = GetSelectedPlayerName() })
end

local function deleteSelected()
  local selected = GetCurrentSelectedUser()
  kit.AskYesNo("deleteplayerquestion", GetSelectedPlayerName(), function()
    DeleteUser(selected)
    if GetNumUsers() == 0 then
      -- Without a player the game starts over from the name.
      PopModal("chooseplayer")
      kit.OpenNameEntry({ mode = "first" }, true)
    else
      kit.ReopenPlayerChoice()
    end
  end)
end

local function action(name, cx, labelkey, command, allowed)
  if allowed then return kit.Button(name, "compact", cx, 500, labelkey, command) end
  return kit.DisabledButton(name, "compact", cx, 500, labelkey)
end

local choice = Window {
  type = "ChoosePlayerWindow", name = "choice", x = 120, y = 30, w = 560, h = 540,
  Window { type = "Image", name = "panel", style = { picture = "HiddenObject/UI/Background/playerselect" } },
  kit.Title("title", 180, 7, 200, 40, "chooseplayertitle"),
  action("newplayer", 121, "newplayerbutton", function() kit.OpenNameEntry({ mode = "new" }) end, count < slots),
  action("renameplayer", 227, "renameplayerbutton", renameSelected, count > 0),
  action("deleteplayer", 333, "deleteplayerbutton", deleteSelected, count > 0),
  action("selectplayer", 439, "selectplayerbutton", function()
    SetCurrentUser(GetCurrentSelectedUser())
    closeChoice()
  end, count > 0),
  Window {
    type = "Button", name = "close", x = 502, y = 12, w = 48, h = 48, command = closeChoice,
    style = { picture = "HiddenObject/UI/Button/icon_close_normal",
              overpicture = "HiddenObject/UI/Button/icon_close_over",
              downpicture = "HiddenObject/UI/Button/icon_close_down" },
  },
}
for i = 0, slots - 1 do
  choice[#choice + 1] = slot(i)
end

return Window {
  -- The keyboard's focus ring starts on the current player.
  type = "ModalWindow", name = "chooseplayer", style = { color = kit.veil, focus = "button" .. math.max(current, 0) },
  choice,
}
