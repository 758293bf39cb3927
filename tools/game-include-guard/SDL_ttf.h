// Game code reaches SDL through the framework layer only.
#error "SDL_ttf.h: game code reaches SDL through the framework layer only (framework/render, framework/audio, framework/platform)"
