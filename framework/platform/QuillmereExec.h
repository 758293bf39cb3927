#pragma once
// The framework's start function.
class TPlatform;

// The game's main function: called once with the platform and the command
// line; the game's run ends when it returns.
typedef void (*TGameMain)(TPlatform* platform, const char* commandLine);

// Reads the command line (see LaunchOptions.h), opens the platform, calls
// `gameMain` once and closes the platform when it returns. The instance
// handles and show state are the Windows entry point's; `reserved` is false.
// Returns the exit status: 0, 1 when a test driver failed, 2 for a refused
// command line.
int QuillmereExec(void* instance, void* previousInstance, const char* commandLine, int show, TGameMain gameMain,
                  bool reserved);
