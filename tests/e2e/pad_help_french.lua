-- data: tests/fixtures/keyboard-flow +game
-- env: LC_ALL=fr_FR.UTF-8
-- The help texts in the pad's words and the keyboard's, in French (see
-- lib/padhelp.lua).
require("lib.padhelp").run("french")
