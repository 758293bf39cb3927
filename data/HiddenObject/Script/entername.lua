-- The name dialog (see kit.OpenNameEntry for NameEntry). The box starts with
-- the prompt, or with the name being changed; "enterok" shows only while the
-- box holds text, over a greyed twin. Names stay within 14 bytes, the room a
-- name has in the high-score file. A refused name reopens the dialog with the typed text and
-- a warning.
local kit = dofile("HiddenObject/Script/menukit.lua")
local entry = NameEntry or { mode = "first" }
local first = entry.mode == "first"
local refill = entry.text ~= nil and entry.text ~= ""

local titles = { first = "welcometitle", new = "newplayertitle", rename = "renameplayertitle" }

local function reopenWith(typed, warning)
  kit.OpenNameEntry({ mode = entry.mode, index = entry.index, text = typed, error = warning }, true)
end

local function acceptName()
  local typed = GetText("nameedit")
  local name = typed:gsub(" +$", "")
  local newPlayer = entry.mode ~= "rename"
  if IsNameInvalid(name) then return reopenWith(typed, "nameinvalid") end
  if IsNameInUse(name, entry.index or GetCurrentUser(), newPlayer) then return reopenWith(typed, "nameinuse") end
  if entry.mode == "rename" then
    ChangeUserName(entry.index, name)
  else
    CreateNewUser(name)
  end
  if first then
    SwapToModal("HiddenObject/Script/mainmenu.lua")
  else
    PopModal("nameentry")
    kit.ReopenPlayerChoice()
  end
end

local box = {
  font = kit.titleFont, size = 22, textcolor = kit.ink, caretcolor = kit.ink,
  -- A backdrop, however faint, keeps the box from drawing its own panel
  -- over the field picture under it.
  color = { 1, 1, 1, 0.01 },
  maxlength = 14, maxbytes = 14, enablewindow = "enterok",
}
if refill then
  box.text = entry.text
else
  box.textkey = "enternameprompt"
  box.clearinitial = true
end

local screen = Window {
  type = "ModalWindow", name = "nameentry",
  style = { color = kit.veil, focus = "nameedit", enterbutton = "enterok", escapebutton = "entercancel" },
}
if first then
  -- The first start has no menu under it yet: show the manor behind the veil.
  screen.style.color = nil
  screen[#screen + 1] = Window { type = "Image", name = "background",
                                 style = { picture = "HiddenObject/UI/Background/mainmenu" } }
  screen[#screen + 1] = Window { type = "Window", name = "veil", style = { color = kit.veil } }
end

local okX = first and 400 or 320
local parts = {
  Window { type = "Image", name = "panel", x = 160, y = 125, w = 480, h = 260,
           style = { picture = "HiddenObject/UI/Background/namedialog" } },
  kit.Title("title", 280, 130, 240, 40, titles[entry.mode] or titles.first),
  Window { type = "Text", name = "explain", x = 190, y = 180, w = 420, h = 30,
           style = { textkey = first and "firststartprompt" or "choosenameprompt", font = kit.titleFont,
                     size = 18, textcolor = kit.parchment, align = "center", valign = "center" } },
  Window { type = "Image", name = "field", x = 240, y = 220, w = 320, h = 46,
           style = { picture = "HiddenObject/UI/Widget/textfield" } },
  Window { type = "TextEdit", name = "nameedit", x = 250, y = 228, w = 300, h = 28, style = box },
  Window { type = "Text", name = "warning", x = 190, y = 268, w = 420, h = 26,
           style = { textkey = entry.error, font = kit.titleFont, size = 17, textcolor = kit.warning,
                     align = "center", valign = "center" } },
  -- While the box is empty, a greyed OK holds its place, so that Cancel
  -- keeps its partner.
  kit.DisabledButton("enterok_disabled", "small", okX, 322, "okbutton"),
  kit.Button("enterok", "small", okX, 322, "okbutton", acceptName, { visible = refill }),
}
if not first then
  parts[#parts + 1] = kit.Button("entercancel", "small", 480, 322, "cancelbutton", function()
    PopModal("nameentry")
  end)
end
for _, part in ipairs(parts) do screen[#screen + 1] = part end

return screen
