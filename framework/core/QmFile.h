#pragma once
// C-style line reading of a game data file, for readers written that way
// (the credits). A thin layer over TFile: the same names and modes.

struct qm_file;

// Null when the file cannot be opened.
qm_file* qm_open(const char* name, int mode);
// fgets semantics: up to size - 1 bytes, stopping after a line break; null
// at the end of the file. In mode 1 a CR LF line break reads as LF.
char* qm_gets(qm_file* file, char* buffer, int size);
// 0 on success; accepts null.
int qm_close(qm_file* file);
