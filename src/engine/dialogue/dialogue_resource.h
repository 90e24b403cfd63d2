// DialogueResource: a parsed dialogue file — titled sections of lines, each line with an optional speaker,
// an optional time after which it goes on by itself, an optional response menu and where it leads next.
// Immutable once parsed and shared (shared_ptr) by every runner that plays it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct DialogueResponse {
    std::string text;
    std::string next;  // a title or END; empty: the line's own next
};

struct DialogueLine {
    std::string speaker;  // empty for narration
    std::string text;
    std::optional<double> wait_seconds;  // a timed line goes on by itself this long after it is fully shown
    std::vector<DialogueResponse> responses;
    std::string next;  // a title or END; empty: the following line of the section (its end closes the dialogue)
    int source_line = 0;
};

class DialogueResource {
public:
    static constexpr std::string_view END = "END";
    static constexpr std::string_view FILE_EXTENSION = ".dialogue";

    struct Section {
        std::string title;
        std::vector<DialogueLine> lines;
    };

    explicit DialogueResource(std::vector<Section> sections);

    // Nullptr for an unknown title.
    const Section* section(std::string_view title) const;
    const std::vector<Section>& sections() const { return sections_; }

private:
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> by_title_;
};

struct DialogueParseResult {
    std::shared_ptr<const DialogueResource> resource;  // nullptr when the text has a fault
    std::string error;                                 // the first fault, with its line number
};

// The dialogue text format (docs/dialogue.md).
DialogueParseResult parse_dialogue(std::string_view text);

// Reads "<data_root>/<path>.dialogue" for a logical path such as "Assets/Dialogues/Start". Nullptr (and one
// log line) for an unsafe path, a missing file or a file with a fault.
std::shared_ptr<const DialogueResource> load_dialogue(const std::filesystem::path& data_root, std::string_view path);

}  // namespace engine
