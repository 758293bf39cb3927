// Game code reaches SQLite through the framework layer only.
#error "sqlite3.h: game code reaches SQLite through the framework layer only (TPrefs)"
