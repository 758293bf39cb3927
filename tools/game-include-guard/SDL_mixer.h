// Game code reaches SDL through the framework layer only.
#error "SDL_mixer.h: game code reaches SDL through the framework layer only (framework/render, framework/audio, framework/platform)"
