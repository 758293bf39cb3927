// Must not compile: game code reaches SQLite through TPrefs only.
#include <sqlite3.h>
