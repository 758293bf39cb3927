-- A first start in timeless mode, switched on in the main menu: the first
-- scene shows no clock, and its results card gives no times.
local scene = require "lib.scene"
local expect = scene.expect

scene.startNewGame({ timeless = true })
expect(game("timeless"), "the main menu's box switched timeless mode on")
scene.begin()
expect(scene.state().clock == "N/A", "the clock shows N/A, got \"" .. scene.state().clock .. "\"")
screenshot("timeless_scene.png")

scene.findAll()
local s = scene.state()
expect(s.found == 10 and s.complete, "all ten objects found")
expect(s.clock == "N/A", "the clock still shows N/A at the end, got \"" .. s.clock .. "\"")
local rows = {}
for _, row in ipairs(s.card) do rows[#rows + 1] = row.label .. " =" .. row.value end
local summary = table.concat(rows, "; ")
expect(s.card[1].value == " N/A" and s.card[2].value == " N/A", "the card has no goal time nor time taken: " .. summary)
expect(s.time_bonus == 0, "no time bonus without a clock")
frames(10)
screenshot("timeless_results.png")
log("timeless card: " .. summary)
