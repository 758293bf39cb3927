#pragma once
// The hints that the puzzle on the current screen of the game flow has paid
// into the bank. One screen pays its award once, however often it is
// retried, left for the main menu or resumed from the saved game: a better
// result later tops the payment up to its own award, never beyond. The
// record lives beside the saved game (per player and mode) and belongs to the
// screen the flow opened last; the flow's next screen starts a new one.
class ScreenAward {
public:
    // Adds to the bank what `award` exceeds this screen's payment by, saves
    // the game, and returns the hints added (0 when the screen has paid as
    // much already).
    static int Pay(int award);
    // What this screen has paid so far.
    static int Paid();
    // The flow has opened a new screen: nothing paid yet.
    static void Forget();
};
