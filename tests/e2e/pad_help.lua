-- data: tests/fixtures/keyboard-flow +game
-- The help texts in the pad's words and the keyboard's, in English (see
-- lib/padhelp.lua).
require("lib.padhelp").run("english")
