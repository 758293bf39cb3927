-- A new player's way into the first scene, as the package's test plays it
-- with the unpacked program; its pictures are the metainfo's screenshots.
local scene = require "lib.scene"

scene.startNewGame({ atMenu = function() frames(30); screenshot("main_menu.png") end })
scene.begin()
scene.expect(#game("listed") > 0, "the first scene lists objects to find")
screenshot("first_scene.png")
