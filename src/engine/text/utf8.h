// UTF-8 ⇄ code points for the text layer. Plain functions, no state.
// Malformed bytes decode to U+FFFD so a bad name from a save file still lays out.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string utf8_decode(std::string_view text);
void utf8_append(std::string& out, char32_t code_point);
std::string utf8_encode(std::u32string_view text);
// Every `what` in `text` replaced by `with`, left to right; a replacement is not searched again.
void replace_all(std::string& text, std::string_view what, std::string_view with);

}  // namespace engine
