/*
 * Passes text to and from SDL's clipboard when video is running.
 */
#include "engine/ui/clipboard.h"

#include <SDL.h>

namespace engine {

bool set_clipboard_text(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string get_clipboard_text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated this buffer, so the copy above has to come first.
    SDL_free(text);
    return out;
}

}  // namespace engine
