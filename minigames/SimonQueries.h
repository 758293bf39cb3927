#pragma once
// The test driver's view of the Simon screen on show: "simon" gives its
// phase, the sequence, the pads and the results card, so that a driver can
// play it.
class Simon;

void RegisterSimonQueries(Simon* simon);
// Does nothing unless `simon` is the window the queries describe.
void UnregisterSimonQueries(Simon* simon);
