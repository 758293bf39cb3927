-- data: tests/fixtures/shell
-- expect-stdout: message: quit
-- Quitting while a dialog is open over a scene still tells the scene under
-- it to record its result.
wait_until(function() return top_modal() == "hub" end, 60)
click_window("toscene")
wait_until(function() return top_modal() == "thegame" end, 10)
click_window("opendialog")
wait_until(function() return top_modal() == "yesNoDialog" end, 10)
quit()
