#include "framework/platform/SdlSession.h"

#include "framework/platform/SdlEventTranslator.h"

#include <SDL.h>

SdlSession::SdlSession() : translator_(std::make_unique<SdlEventTranslator>()) {}

SdlSession::~SdlSession() {
    if (started_) SDL_Quit();
}

bool SdlSession::Start(bool headless, std::string& error) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // The close button is a close request for the game to handle, not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = SDL_GetError();
        return false;
    }
    started_ = true;
    // Without game controllers the game plays on with the keyboard and mouse.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();
    SDL_StartTextInput();
    return true;
}

void SdlSession::PollEvents(std::deque<TEvent>& queue) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (auto& translated : translator_->Translate(event)) queue.push_back(std::move(translated));
    }
}
