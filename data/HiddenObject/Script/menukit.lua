-- Pieces shared by the menu scripts: the kit's buttons and texts, the veil
-- behind dialogs, and the steps between the menu dialogs. Each script loads
-- it with dofile("HiddenObject/Script/menukit.lua").
local kit = {}

kit.titleFont = "HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec"
kit.parchment = { 0.8, 0.77, 0.71, 1 }
kit.gold = { 0.93, 0.8, 0.5, 1 }
kit.ink = { 0.2, 0.12, 0.05, 1 }
kit.dimmed = { 0.55, 0.53, 0.5, 1 }
kit.warning = { 0.98, 0.62, 0.5, 1 }
kit.veil = { 0.02, 0.01, 0.05, 0.6 }

local buttonSizes = {
  compact = { 96, 38, 17 }, small = { 120, 38, 19 }, medium = { 180, 44, 21 }, large = { 240, 52, 24 },
}

-- A kit button centred at (cx, cy): size "compact", "small", "medium" or
-- "large".
function kit.Button(name, size, cx, cy, labelkey, command, extra)
  local w, h, fontsize = table.unpack(buttonSizes[size])
  local picture = "HiddenObject/UI/Button/" .. size
  local entry = {
    type = "Button", name = name, x = cx - w // 2, y = cy - h // 2, w = w, h = h, command = command,
    style = { labelkey = labelkey, font = kit.titleFont, size = fontsize, textcolor = kit.parchment,
              picture = picture .. "_normal", overpicture = picture .. "_over",
              downpicture = picture .. "_down" },
  }
  for key, value in pairs(extra or {}) do entry[key] = value end
  return Window(entry)
end

-- The greyed twin of a button: the disabled face in every state, a dimmed
-- label and no command, passed over by the keyboard's focus ring. (A
-- disabled window would be drawn faded on top.)
function kit.DisabledButton(name, size, cx, cy, labelkey, extra)
  local button = kit.Button(name, size, cx, cy, labelkey, nil, extra)
  local picture = "HiddenObject/UI/Button/" .. size .. "_disabled"
  button.style.picture = picture
  button.style.overpicture = picture
  button.style.downpicture = picture
  button.style.textcolor = kit.dimmed
  button.style.keyfocus = false
  return button
end

-- The greyed twin of a round brass icon button (48 x 48) centred at (cx, cy):
-- shown in its place while it cannot act, hidden at first, does nothing.
function kit.DisabledIcon(name, icon, cx, cy)
  local picture = "HiddenObject/UI/Button/icon_" .. icon .. "_disabled"
  return Window {
    type = "Button", name = name, x = cx - 24, y = cy - 24, w = 48, h = 48, visible = false,
    style = { picture = picture, overpicture = picture, downpicture = picture, hitalpha = 40, keyfocus = false },
  }
end

-- A check box (36 x 36) at (x, y) with its label to the right, in a row of
-- their own; the label's size is 20 unless given.
function kit.CheckBox(name, x, y, labelkey, labelWidth, command, labelSize)
  return Window {
    type = "Window", name = name .. "row", x = x, y = y, w = 46 + labelWidth, h = 36,
    Window {
      type = "Button", name = name, w = 36, h = 36, command = command,
      style = { kind = "toggle", picture = "HiddenObject/UI/Widget/checkbox_off",
                overpicture = "HiddenObject/UI/Widget/checkbox_off_over",
                onpicture = "HiddenObject/UI/Widget/checkbox_on" },
    },
    Window {
      type = "Text", name = name .. "label", x = 46, w = labelWidth, h = 36,
      style = { textkey = labelkey, font = kit.titleFont, size = labelSize or 20, textcolor = kit.parchment,
                valign = "center" },
    },
  }
end

-- A title on a dialog's plaque.
function kit.Title(name, x, y, w, h, textkey)
  return Window {
    type = "Text", name = name, x = x, y = y, w = w, h = h,
    style = { textkey = textkey, font = kit.titleFont, size = 26, textcolor = kit.gold,
              align = "center", valign = "center" },
  }
end

-- A question panel with Yes and No: q.name (the modal window's name),
-- q.question and q.warning (text keys), q.onYes and q.onNo (commands), and
-- q.veil (true to dim the screen behind it).
function kit.QuestionDialog(q)
  return Window {
    type = "ModalWindow", name = q.name, style = q.veil and { color = kit.veil } or nil,
    Window { type = "Image", name = "panel", x = 180, y = 135, w = 440, h = 240,
             style = { picture = "HiddenObject/UI/Background/smalldialog" } },
    Window { type = "Text", name = "question", x = 210, y = 165, w = 380, h = 40,
             style = { textkey = q.question, font = kit.titleFont, size = 28, textcolor = { 0.51, 0.65, 0.72, 1 },
                       align = "center" } },
    Window { type = "Text", name = "warning", x = 215, y = 215, w = 370, h = 80,
             style = { textkey = q.warning, font = kit.titleFont, size = 20, textcolor = kit.parchment,
                       align = "center" } },
    kit.Button("yes", "small", 320, 335, "yesbutton", q.onYes),
    kit.Button("no", "small", 480, 335, "nobutton", q.onNo),
  }
end

-- Asks a question in the yes-no dialog; onYes runs after "yes" closed it.
-- `detail` is an optional literal line under the question (a player's name).
function kit.AskYesNo(questionkey, detail, onYes)
  YesNo = { question = questionkey, detail = detail, onYes = onYes }
  DoModal("HiddenObject/Script/yesno.lua")
end

-- The name dialog. entry.mode: "first" (the start with no player: a screen
-- of its own, followed by the main menu), "new" or "rename" (over the
-- player choice). entry.text refills the box, entry.error names a warning.
function kit.OpenNameEntry(entry, inPlaceOfTop)
  NameEntry = entry
  if inPlaceOfTop then
    SwapToModal("HiddenObject/Script/entername.lua")
  else
    DoModal("HiddenObject/Script/entername.lua")
  end
end

-- Opens the player choice over the main menu, listing the players as they
-- are now.
function kit.OpenPlayerChoice()
  DoModal("HiddenObject/Script/chooseplayer.lua")
  SetPlayerChoices()
end

-- Rebuilds the player choice after a change to the players.
function kit.ReopenPlayerChoice()
  PopModal("chooseplayer")
  kit.OpenPlayerChoice()
end

return kit
