-- The splash movies over black. The main loop knows this screen by its name:
-- losing the focus skips to the game, closing the window ends it at once.
return Window {
  type = "ModalWindow", name = "FlashContainer",
  style = { color = { 0, 0, 0, 1 }, focus = "movies" },
  Window { type = "FlashContainer", name = "movies" },
}
