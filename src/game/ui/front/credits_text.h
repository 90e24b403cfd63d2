// Turns the credits file (Markdown as CREDITS.md writes it) into the rich text of the credits panel: headings in
// gold, list items with a bullet, wrapped source lines joined into paragraphs (with a space only between Latin
// text). A plain function.
#pragma once

#include <string>
#include <string_view>

namespace game {

std::string credits_rich_text(std::string_view markdown);

}  // namespace game
