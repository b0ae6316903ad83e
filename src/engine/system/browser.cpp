/*
 * Passes the address to SDL's URL opener and logs SDL's error when that fails.
 */
#include "engine/system/browser.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace brevanta {

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("The browser could not be opened: {}", SDL_GetError());
}

}  // namespace brevanta
