// The platform's text input (desktop input methods, a phone's on-screen keyboard): on while a text field has
// focus, off otherwise. A thin wrapper over SDL; it does nothing until SDL's video is running.
#pragma once

namespace engine {

void set_platform_text_input(bool active);

}  // namespace engine
