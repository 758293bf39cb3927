// Game code reaches fontconfig through the framework layer only.
#error "fontconfig/fontconfig.h: game code reaches fontconfig through the framework layer only (the font map of framework/render)"
