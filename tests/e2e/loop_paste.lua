-- data: tests/fixtures/shell
-- Control-V in the name dialog shows its OK button, unless the edit box
-- still shows the prompt.
wait_until(function() return top_modal() == "hub" end, 60)
click_window("toname")
wait_until(function() return top_modal() == "namedialog" end, 10)
if window("enterok").visible then fail("OK shown before any name") end
key("v", "ctrl")
frames(2)
if window("enterok").visible then fail("paste over the prompt showed OK") end
type_text("Al")
frames(2)
key("v", "ctrl")
frames(2)
if not window("enterok").visible then fail("paste after typing left OK hidden") end
