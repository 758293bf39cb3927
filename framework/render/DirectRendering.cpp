/*
 * Lets a renderer hint decide first, then asks an X11 server whether it offers the DRI3 or DRI2
 * extension.
 */
#include "framework/render/DirectRendering.h"

#include <SDL_syswm.h>

bool WindowSystemRendersDirectly(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to check the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(info.info.x11.display, "DRI2", &opcode, &event, &error);
#else
    (void)window;
    return true;
#endif
}
