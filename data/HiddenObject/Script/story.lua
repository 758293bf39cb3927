-- An illustrated story between two steps of the game flow. The ScreenWindow
-- draws the pages of the story folder the flow names, each with its caption
-- from the string table ("story1page1" and on) on the page's dark band, and
-- shows or hides the buttons and their plates below by name as the player
-- pages through.
--
-- Places along the bottom (y 567): "prev" 250, "skip" 400, "next" 550, on a
-- three-button plate centred at 400; a two-button plate at 475 holds "skip"
-- (first page) or "lastprev" (last page) with "next"; the one-button plate at
-- 550 holds "next" alone. "lastprev" lies under "skip": when the player goes
-- back from the last page it stays shown but "skip" covers it.
local kit = dofile("HiddenObject/Script/menukit.lua")

local plateWidths = { 180, 330, 480 }

local function plate(buttons, centreX)
  local w = plateWidths[buttons]
  return Window { type = "Image", name = buttons .. "buttonholder",
                  x = centreX - w // 2, y = 537, w = w, h = 60,
                  style = { picture = "Story/UI/" .. buttons .. "buttonholder" } }
end

local function button(name, centreX, labelkey, message, extra)
  return kit.Button(name, "small", centreX, 567, labelkey, function() SendGameMessage(message) end, extra)
end

return Window {
  type = "ModalWindow", name = "storyscreen",
  Window {
    type = "ScreenWindow", name = "story",
    plate(3, 400), plate(2, 475), plate(1, 550),
    button("prev", 250, "storybackbutton", "previous"),
    button("lastprev", 400, "storybackbutton", "previous", { visible = false }),  -- the last page shows it
    button("skip", 400, "storyskipbutton", "skip"),
    button("next", 550, "storynextbutton", "next"),
  },
}
