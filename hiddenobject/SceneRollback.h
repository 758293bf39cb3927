#pragma once
// What a scene gives back when it is lost on time or restarted: the hints
// spent in it return to the bank and the points won in it are taken back
// from the score, which ScoreManager and the saved game then hold.

// A time-out: hints back, the scene's points and quick bonuses taken away,
// the scene's values of the saved game cleared, level clock 0, saved.
void RollBackLostLevel();
// A restart: hints back; the score gets the scene's points penalty back and
// loses its points and quick bonuses (never below 0); the scene's values of
// the saved game cleared and level clock 0. Not saved here.
void RollBackRestartedLevel();
