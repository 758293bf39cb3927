-- An effect script that never returns: stopped, not a frozen game.
while true do end
