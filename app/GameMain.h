#pragma once
// The game's main function, called once by the framework's start function.
class TPlatform;

void GameMain(TPlatform* platform, const char* commandLine);
