// DialogueBalloon: the box at the bottom of the screen that plays a dialogue — the speaker's name on a plate,
// the line typed out letter by letter, the response menu above the box. A click or the accept key skips the
// typing or goes on; timed lines go on by themselves. While shown it covers the whole screen, swallows every
// pointer event and holds the keyboard focus, so nothing under it sees input. After the last line it hides,
// reports `dialogue_ended` and frees itself. Owns its DialogueRunner; lives in the tree like any control.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/dialogue/dialogue_runner.h"
#include "engine/ui/control.h"

namespace engine {

class Button;
class RichTextLabel;
class VBoxContainer;

class DialogueBalloon : public Control {
public:
    // Above everything else on its canvas layer.
    static constexpr int BALLOON_Z = 1000;
    // The box, in canvas units: its height and its distance from the screen's edges.
    static constexpr double BOX_HEIGHT = 360;
    static constexpr double BOX_MARGIN = 32;

    // Hidden until start().
    DialogueBalloon();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    // Shows the dialogue from the first line under `title`. False (and a log line) without a resource or for
    // an unknown title; the balloon then stays hidden and holds nothing back.
    bool start(std::shared_ptr<const DialogueResource> resource, std::string_view title);
    // The runner of the dialogue shown; nullptr before start().
    const DialogueRunner* runner() const { return runner_.get(); }
    // The response buttons shown now, in order (empty while there is no menu).
    const std::vector<Button*>& response_buttons() const { return buttons_; }

    double get_letters_per_second() const { return letters_per_second_; }
    void set_letters_per_second(double letters) { letters_per_second_ = letters; }

    void gui_input(InputEvent& event) override;
    void process(double delta) override;

    // Once, after the last line; the balloon is hidden by then and goes away at the end of the frame.
    Signal<DialogueBalloon> dialogue_ended;

protected:
    void arrange_children(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;

private:
    Rect2 box_rect() const;
    // Brings the text, the menu and the focus in line with the runner.
    void sync();
    void rebuild_menu();
    void choose(std::size_t index);
    // Up / Down between the response buttons.
    void move_menu_focus(int step);
    static Gui* gui_service();
    void close();

    std::unique_ptr<DialogueRunner> runner_;
    double letters_per_second_ = DialogueRunner::DEFAULT_LETTERS_PER_SECOND;
    RichTextLabel* text_ = nullptr;
    VBoxContainer* menu_ = nullptr;
    std::vector<Button*> buttons_;
    const DialogueLine* menu_line_ = nullptr;  // the line whose responses the buttons show
    bool closed_ = false;
    double time_ = 0;  // bobs the "go on" mark
};

// The dialogue engine: loads the dialogue at a logical path ("Assets/Dialogues/Start") from the scene loader's
// resource folder, adds a balloon under `parent` and starts it at `title`. nullptr (and a log line) when the
// dialogue cannot be read or has no such title.
DialogueBalloon* show_dialogue_balloon(Node& parent, std::string_view resource_path, std::string_view title);

}  // namespace engine
