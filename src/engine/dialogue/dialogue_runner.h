// DialogueRunner: plays a dialogue resource from a title, one line at a time, for the balloon that shows it.
// It holds the current speaker and line, how many letters are typed out, the response menu and the wait of a
// timed line, and says when the dialogue is over. It draws nothing: the balloon reads it every frame, calls
// advance() with the frame's time and forwards the player's accept (click or accept key) and choices.
// Owned by the balloon; it keeps the resource alive.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/dialogue/dialogue_resource.h"

namespace engine {

struct InputEvent;

class DialogueRunner {
public:
    static constexpr double DEFAULT_LETTERS_PER_SECOND = 30.0;

    // letters_per_second <= 0 shows each line whole at once.
    explicit DialogueRunner(std::shared_ptr<const DialogueResource> resource,
                            double letters_per_second = DEFAULT_LETTERS_PER_SECOND);

    // Starts (or restarts) at the first line under `title`. False (and a log line) for an unknown title.
    bool start(std::string_view title);

    // Types letters, and moves a fully shown timed line on once its time is up.
    void advance(double seconds);
    // The click or the accept key: finishes the typing at once, or else goes to the next line. Ignored while
    // the response menu waits for a choice.
    void accept();
    // Picks a response of the menu shown now. False when no menu is shown or the index is outside it.
    bool choose(std::size_t index);

    // A left click or the accept key ("Return", "Keypad Enter", "Space") pressed, not a key repeat.
    static bool is_accept_event(const InputEvent& event);

    bool is_running() const { return line_ != nullptr; }
    // The line shown now; nullptr when the dialogue is not running.
    const DialogueLine* line() const { return line_; }
    std::string_view speaker() const;
    std::string_view text() const;
    // The letters typed out so far (UTF-8, whole code points).
    std::string visible_text() const;
    std::size_t visible_letters() const;
    std::size_t total_letters() const { return letters_.size(); }
    bool is_typing() const { return line_ && visible_letters() < letters_.size(); }
    // The response menu, once the line is fully shown; empty otherwise.
    std::span<const DialogueResponse> responses() const;

    Signal<DialogueRunner> line_started;  // a new line is shown (typing starts from nothing)
    Signal<DialogueRunner> finished;      // the last line was passed; the balloon closes

private:
    void show(const DialogueResource::Section& section, std::size_t index);
    void go_to(std::string_view next);  // "" continues the section
    void end();

    std::shared_ptr<const DialogueResource> resource_;
    double letters_per_second_;
    const DialogueResource::Section* section_ = nullptr;
    std::size_t index_ = 0;
    const DialogueLine* line_ = nullptr;
    std::u32string letters_;  // the line's text as code points, which is what typing counts
    double typed_ = 0.0;      // letters, fractional
    double waited_ = 0.0;     // seconds since a timed line was fully shown
};

}  // namespace engine
