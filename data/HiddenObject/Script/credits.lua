-- The credits, opened over the main menu with
-- DoModal('HiddenObject/Script/credits.lua'); "back" or Escape closes them.
-- The text scrolls inside the framed column of the background (x 150-650,
-- y 30-530): roles right-aligned in the left column, names in the right one,
-- headings and single lines centred across both.
local kit = dofile("HiddenObject/Script/menukit.lua")

return Window {
  type = "ModalWindow", name = "creditswindow",
  style = { escapebutton = "back" },
  Window { type = "Image", name = "background",
           style = { picture = "HiddenObject/UI/Background/credits" } },
  Window {
    type = "CreditsWindow", name = "credits", x = 150, y = 62, w = 500, h = 420,
    style = {
      file = "HiddenObject/Credits/credits.txt",
      font = kit.titleFont,
      fontsize = 19, fontcolor = { 0.93, 0.9, 0.83, 1 },
      headerSize = 25, headercolor = { 0.92, 0.77, 0.43, 1 },
      columngap = 40, columnwidth = 190,
      -- One cycle scrolls one whole copy of the text: adjustment 1. The
      -- cycle's time grows with the text (79 lines, and a window's height of
      -- blank ones after them), so that the pace stays that of the first
      -- edition's 60 seconds for 56 lines.
      time = 77500, intropause = 3000, adjustment = 1,
    },
  },
  kit.Button("back", "small", 400, 565, "creditsbackbutton", function() PopModal("creditswindow") end),
}
