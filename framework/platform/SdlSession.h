#pragma once
// SDL for the whole run: started before the game and stopped after it.
// Headless runs use SDL's dummy video and audio drivers, so they go through
// the same code as real play without a window or a sound device.
#include "framework/core/Event.h"

#include <deque>
#include <memory>
#include <string>

class SdlEventTranslator;

class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // False, with SDL's reason in `error`, when SDL cannot start.
    bool Start(bool headless, std::string& error);
    // Appends the input that arrived since the last call.
    void PollEvents(std::deque<TEvent>& queue);

private:
    std::unique_ptr<SdlEventTranslator> translator_;
    bool started_ = false;
};
