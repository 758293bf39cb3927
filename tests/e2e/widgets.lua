-- The driver works the framework's widgets the way a player would: a push
-- button's command, a toggle, and typing into a text edit.
-- data: tests/fixtures/widgets
wait_until(function() return top_modal() == "widgetscreen" end, 60)

local function expect(condition, what)
  if not condition then fail(what) end
end

local label = window("label")
expect(label and label.visible, "the label is shown")
local before = label.text
click_window("pushme")
expect(window("label").text ~= before, "pushing the button changes the label (still \"" .. before .. "\")")

local toggle = window("toggleme")
expect(toggle and toggle.on ~= nil, "the toggle reports its state")
click_window("toggleme")
expect(window("toggleme").on == not toggle.on, "a click flips the toggle")
click_window("toggleme")
expect(window("toggleme").on == toggle.on, "a second click flips it back")

click_window("nameedit")
type_text("Wren")
key("space")
key("O")
local typed = window("nameedit").text
expect(typed:sub(-6) == "Wren O", "typed text reaches the edit, got \"" .. typed .. "\"")
key("backspace")
expect(window("nameedit").text:sub(-5) == "Wren ", "backspace removes the last character")

-- The screen's backdrop colour {0.09, 0.10, 0.13} in a corner.
local r, g, b, a = pixel(5, 595)
expect(math.abs(r - 23) <= 3 and math.abs(g - 26) <= 3 and math.abs(b - 33) <= 3 and a == 255,
       string.format("backdrop pixel %d %d %d %d", r, g, b, a))

screenshot("widgets.png")
log("widgets: label \"" .. window("label").text .. "\", edit \"" .. window("nameedit").text .. "\"")
