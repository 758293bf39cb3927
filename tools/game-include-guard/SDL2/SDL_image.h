// Game code reaches SDL through the framework layer only.
#error "SDL2/SDL_image.h: game code reaches SDL through the framework layer only (framework/render, framework/audio, framework/platform)"
