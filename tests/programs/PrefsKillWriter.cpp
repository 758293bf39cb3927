// Writes preferences in an endless loop until it is killed. Each round c
// stores, in this order: the shared "counter" = c; player 0's "text" and
// "record" derived from c; then moves the players: a new player 2 "mover"
// with "moved" = c, and DeleteUser(1), so the new mover slides down to 1.
// After a round it writes c (4 bytes) to stdout: everything up to c is on
// disk. Usage: prefs_kill_writer HOME
#include "framework/core/DataPaths.h"
#include "framework/data/Prefs.h"
#include "tests/programs/PrefsKillValues.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "prefs_kill_writer: %s failed\n", what);
    std::exit(3);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_kill_writer HOME\n");
        return 2;
    }
    DataPaths::SetHome(argv[1]);
    TPrefs prefs(true);

    // Finish a round cut short between creating player 2 and deleting 1.
    if (prefs.GetNumUsers() == 3) require(prefs.DeleteUser(1), "finishing the move");
    if (prefs.GetNumUsers() < 2) {
        require(prefs.SetStr("name", "main", 0), "naming player 0");
        require(prefs.SetStr("name", "mover", 1), "naming player 1");
    }

    for (uint32_t c = static_cast<uint32_t>(prefs.GetInt("counter", 0, -1)) + 1;; ++c) {
        const prefs_kill::Record record = prefs_kill::RecordFor(c);
        require(prefs.SetInt("counter", static_cast<int>(c), -1, true), "counter");
        require(prefs.SetStr("text", prefs_kill::TextFor(c), 0, true), "text");
        require(prefs.SetBinary("record", record.data(), record.size(), 0, true), "record");
        require(prefs.SetStr("name", "mover", 2, true), "new mover");
        require(prefs.SetInt("moved", static_cast<int>(c), 2, true), "moved");
        require(prefs.DeleteUser(1), "delete");
        require(::write(STDOUT_FILENO, &c, sizeof c) == sizeof c, "acknowledging");
    }
}
