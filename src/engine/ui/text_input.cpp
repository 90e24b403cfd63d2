#include "engine/ui/text_input.h"

#include <SDL.h>

namespace engine {

void set_platform_text_input(bool active) {
    // Without video SDL would keep event-state tables alive that nothing frees (headless tests).
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
