/*
 * Steps through one dialogue, driven by frame time, accepts and choices. start() and go_to() bring
 * up a line through show(), which resets the typing and waiting state; advance(), accept() and
 * choose() move on through go_to(), which shows another line or ends the dialogue. section_ and
 * line_ point into the shared resource, and a null line_ means that nothing is running.
 */
#include "engine/dialogue/dialogue_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/text/utf8.h"

namespace engine {

DialogueRunner::DialogueRunner(std::shared_ptr<const DialogueResource> resource, double letters_per_second)
    : resource_(std::move(resource)), letters_per_second_(letters_per_second) {}

bool DialogueRunner::start(std::string_view title) {
    const DialogueResource::Section* section = resource_ ? resource_->section(title) : nullptr;
    if (!section) {
        log_warn("对话中没有标题 {}", title);
        return false;
    }
    show(*section, 0);
    return true;
}

void DialogueRunner::show(const DialogueResource::Section& section, std::size_t index) {
    section_ = &section;
    index_ = index;
    line_ = &section.lines[index];
    letters_ = utf8_decode(line_->text);
    // Without a positive speed the line starts fully typed, so is_typing() is false and advance()
    // never divides by that speed.
    typed_ = letters_per_second_ > 0 ? 0.0 : static_cast<double>(letters_.size());
    waited_ = 0.0;
    // Emitted after all the state is set, so a handler that reads the runner sees the new line.
    line_started.emit();
}

void DialogueRunner::go_to(std::string_view next) {
    if (next == DialogueResource::END) return end();
    if (next.empty()) {
        if (index_ + 1 < section_->lines.size()) return show(*section_, index_ + 1);
        return end();
    }
    // The parser has checked every target, so a section is always found.
    const DialogueResource::Section* section = resource_->section(next);
    if (!section) return end();
    show(*section, 0);
}

void DialogueRunner::end() {
    section_ = nullptr;
    line_ = nullptr;
    letters_.clear();
    finished.emit();  // last: a handler may close the balloon that owns this runner
}

void DialogueRunner::advance(double seconds) {
    if (!line_ || seconds <= 0) return;
    if (is_typing()) {
        // Time left over from typing counts towards the wait. With 12 letters, 9 typed and 30
        // letters per second, 0.1 s is left; a step of 0.25 s finishes the line and passes on 0.15
        // s.
        const double left = (static_cast<double>(letters_.size()) - typed_) / letters_per_second_;
        if (seconds < left) {
            typed_ += seconds * letters_per_second_;
            return;
        }
        seconds -= left;
        typed_ = static_cast<double>(letters_.size());
    }
    if (!line_->wait_seconds) return;
    waited_ += seconds;
    // The parser allows no responses on a timed line, so this cannot run past a menu.
    if (waited_ >= *line_->wait_seconds) go_to(line_->next);
}

void DialogueRunner::accept() {
    if (!line_) return;
    if (is_typing()) {
        typed_ = static_cast<double>(letters_.size());
        return;
    }
    if (!line_->responses.empty()) return;
    // On a timed line this also cuts short whatever remains of the wait.
    go_to(line_->next);
}

bool DialogueRunner::choose(std::size_t index) {
    // Empty while the line is still typing, so every index is refused until the menu is up.
    const std::span<const DialogueResponse> menu = responses();
    if (index >= menu.size()) return false;
    const DialogueResponse& picked = menu[index];
    go_to(picked.next.empty() ? line_->next : picked.next);
    return true;
}

bool DialogueRunner::is_accept_event(const InputEvent& event) {
    if (event.kind == InputKind::MOUSE_BUTTON) return event.pressed && event.button == MouseButton::LEFT;
    if (event.kind != InputKind::KEY || !event.pressed || event.echo) return false;
    return event.key == "Return" || event.key == "Keypad Enter" || event.key == "Space";
}

std::string_view DialogueRunner::speaker() const { return line_ ? std::string_view(line_->speaker) : ""; }

std::string_view DialogueRunner::text() const { return line_ ? std::string_view(line_->text) : ""; }

std::size_t DialogueRunner::visible_letters() const {
    return std::min(letters_.size(), static_cast<std::size_t>(std::floor(typed_)));
}

std::string DialogueRunner::visible_text() const {
    // Cut by code point before encoding, so a multi-byte character is never split.
    return utf8_encode(std::u32string_view(letters_).substr(0, visible_letters()));
}

std::span<const DialogueResponse> DialogueRunner::responses() const {
    if (!line_ || is_typing()) return {};
    return line_->responses;
}

}  // namespace engine
