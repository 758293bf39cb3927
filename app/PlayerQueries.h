#pragma once
// Inspections of the players and their sound settings for test-driver
// scripts: "players" (the names), "current_player" (index, -1 for none),
// "player_value" (key [, default]: the current player's stored number) and
// "volumes" ({effects, music, master} as the sound manager has them).
void RegisterPlayerQueries();
