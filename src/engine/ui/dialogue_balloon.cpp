/*
 * Plays a dialogue in a box near the bottom of the canvas. start() builds a runner and makes the
 * balloon modal; after that process(), gui_input() and the response buttons drive the runner, and
 * sync() copies its text and responses into the child controls. The runner's finished signal leads
 * to close(), which gives up the input, emits dialogue_ended and queues the balloon for deletion.
 * runner_ and closed_ guard the frame and input paths, which can still be entered before start()
 * and after close().
 */
#include "engine/ui/dialogue_balloon.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_file.h"
#include "engine/text/rich_text.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

constexpr double TEXT_INSET_X = 56;       // the line's distance from the box's sides
constexpr double TEXT_INSET_TOP = 64;     // below the name plate
constexpr double TEXT_INSET_BOTTOM = 72;  // above the "go on" mark
constexpr double MENU_INSET_X = 96;
constexpr double PLATE_HEIGHT = 72;
constexpr double PLATE_INSET_X = 40;
constexpr double MARK_SIZE = 24;
constexpr double BOB_PERIOD = 0.9;  // seconds
const Color DIM{0, 0, 0, 0.35};

// Typed letters in the text colour, the rest laid out but transparent, so that lines never rewrap as they type.
std::string reveal_markup(std::string_view typed, std::string_view rest, Color text) {
    // Both halves are escaped, so a bracket in the dialogue is shown and not read as a tag. With
    // "Hel" typed of "Hello", "lo" goes inside a colour tag with alpha 0 and still takes up its
    // width.
    std::string out = escape_markup(typed);
    if (rest.empty()) return out;
    out += "[color=" + Color{text.r, text.g, text.b, 0}.to_hex() + "]";
    out += escape_markup(rest);
    out += "[/color]";
    return out;
}

}  // namespace

DialogueBalloon::DialogueBalloon() {
    set_name("DialogueBalloon");
    set_anchors_preset(LayoutPreset::FULL_RECT);
    set_mouse_filter(MouseFilter::STOP);
    // CLICK lets the balloon take the focus from a press or a direct request, while
    // Gui::focus_next(), which asks for ALL, passes it over.
    set_focus_mode(FocusMode::CLICK);
    set_z_index(BALLOON_Z);
    hide();

    auto text = std::make_unique<RichTextLabel>();
    text->set_name("Text");
    text_ = add_child(std::move(text));
    auto menu = std::make_unique<VBoxContainer>();
    menu->set_name("Responses");
    menu->set_mouse_filter(MouseFilter::IGNORE);
    menu_ = add_child(std::move(menu));
}

const ClassInfo& DialogueBalloon::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("DialogueBalloon", &Control::static_class_info())
                      .property("letters_per_second", &DialogueBalloon::get_letters_per_second,
                                &DialogueBalloon::set_letters_per_second));
    return info;
}

Gui* DialogueBalloon::gui_service() { return Services::exists() ? Services::current().find<Gui>() : nullptr; }

bool DialogueBalloon::start(std::shared_ptr<const DialogueResource> resource, std::string_view title) {
    if (!resource) {
        log_warn("对话框: 没有对话资源");
        return false;
    }
    // The speed is handed over here, so a later set_letters_per_second() does not reach this
    // runner. The runner stays local until its start() succeeds: an unknown title leaves runner_
    // as it was.
    auto runner = std::make_unique<DialogueRunner>(std::move(resource), letters_per_second_);
    runner->line_started.connect(*this, [this] { sync(); });
    runner->finished.connect(*this, [this] { close(); });
    if (!runner->start(title)) return false;
    runner_ = std::move(runner);
    closed_ = false;
    show();
    // While it shows, input reaches only the balloon and its menu.
    if (Gui* gui = gui_service()) gui->push_modal(*this);
    if (get_tree()) grab_focus();
    // A line_started emitted inside runner->start() would find runner_ still null and do nothing,
    // so the first line is brought in here.
    sync();
    return true;
}

// --- following the runner

void DialogueBalloon::sync() {
    if (!runner_ || !runner_->is_running()) return;
    const std::string typed = runner_->visible_text();
    // The typed part must be a prefix of the whole text: its size in bytes is the offset at which
    // the untyped rest begins.
    const std::string_view rest = runner_->text().substr(typed.size());
    text_->set_text(reveal_markup(typed, rest, get_theme().text));
    const bool wants_menu = !runner_->responses().empty();
    // Rebuilds when a menu has to appear or go, or when one menu line follows another, which the
    // line's pointer tells. Otherwise the buttons stay, and with them their focus and a press in
    // progress.
    if (wants_menu != !buttons_.empty() || (wants_menu && menu_line_ != runner_->line())) rebuild_menu();
}

void DialogueBalloon::rebuild_menu() {
    // The old buttons may be mid-press (a choice is being made): they go at the end of the frame.
    for (Button* b : buttons_) {
        b->hide();
        b->queue_free();
    }
    buttons_.clear();
    menu_line_ = runner_->line();
    const auto responses = runner_->responses();
    for (std::size_t i = 0; i < responses.size(); ++i) {
        auto button = std::make_unique<Button>(responses[i].text);
        button->set_name("Response" + std::to_string(i + 1));
        // The index is captured by value and matches the runner's order: the second reply is
        // Response2 and calls choose(1).
        button->pressed.connect(*this, [this, i] { choose(i); });
        buttons_.push_back(menu_->add_child(std::move(button)));
    }
    menu_->update_minimum_size();
}

void DialogueBalloon::choose(std::size_t index) {
    // The runner's signals are connected to sync() and close(), so by the time its choose()
    // returns the menu can be rebuilt or closed_ set.
    if (!runner_ || !runner_->choose(index)) return;
    // Back to the balloon, which takes the accept key for the lines that follow.
    if (!closed_) grab_focus();
    sync();
}

void DialogueBalloon::close() {
    if (closed_) return;
    // Set before the rest, so that a second call, even from a dialogue_ended handler, does
    // nothing. runner_ is kept, because this runs inside its finished signal.
    closed_ = true;
    for (Button* b : buttons_) b->hide();
    hide();
    release_focus();
    if (Gui* gui = gui_service()) gui->remove_modal(*this);
    dialogue_ended.emit();
    queue_free();
}

// --- input

void DialogueBalloon::move_menu_focus(int step) {
    if (buttons_.empty()) return;
    const int count = static_cast<int>(buttons_.size());
    // With no button focused the search starts just outside the list: of three buttons, Down gives
    // (-1 + 1) % 3 = 0 and Up gives (3 - 1) % 3 = 2. Adding count below keeps Up from the first
    // button in range: -1 becomes 2.
    int at = step > 0 ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (buttons_[static_cast<std::size_t>(i)]->has_focus()) at = i;
    const int next = ((at + step) % count + count) % count;
    Button* target = buttons_[static_cast<std::size_t>(next)];
    if (Gui* gui = gui_service()) gui->set_focus(target, true);
}

void DialogueBalloon::gui_input(InputEvent& event) {
    // Everything stops here, handled or not: nothing under the balloon may see it.
    event.handled = true;
    if (!runner_ || closed_) return;
    if (event.is_key_press("Down") || event.is_key_press("Tab")) {
        move_menu_focus(1);
        return;
    }
    if (event.is_key_press("Up")) {
        move_menu_focus(-1);
        return;
    }
    if (DialogueRunner::is_accept_event(event)) {
        runner_->accept();
        sync();
    }
}

void DialogueBalloon::process(double delta) {
    if (!runner_ || closed_) return;
    // Wrapped to one period, where the sine in draw_control() joins up without a jump, so time_
    // stays small however long a line waits.
    time_ = std::fmod(time_ + delta, BOB_PERIOD);
    runner_->advance(delta);
    sync();
}

// --- layout and drawing

Rect2 DialogueBalloon::box_rect() const {
    // On a 1920 by 1080 canvas the box is at x 32, y 1080 - 32 - 360 = 688, and measures 1856 by
    // 360.
    const Vec2 size = get_size();
    return {BOX_MARGIN, size.y - BOX_MARGIN - BOX_HEIGHT, size.x - 2 * BOX_MARGIN, BOX_HEIGHT};
}

void DialogueBalloon::arrange_children(Canvas& metrics) {
    const Rect2 box = box_rect();
    fit_child_in_rect(*text_, {box.x + TEXT_INSET_X, box.y + TEXT_INSET_TOP, box.w - 2 * TEXT_INSET_X,
                               box.h - TEXT_INSET_TOP - TEXT_INSET_BOTTOM});
    const Vec2 menu = menu_->measure_minimum_size(metrics);
    // Above the name plate, which stands half out of the box.
    const double bottom = box.y - PLATE_HEIGHT / 2 - get_theme().padding;
    fit_child_in_rect(*menu_, {MENU_INSET_X, bottom - menu.y, get_size().x - 2 * MENU_INSET_X, menu.y});
}

void DialogueBalloon::draw_control(Canvas& canvas) {
    if (!runner_ || !runner_->is_running()) return;
    const Theme& theme = get_theme();
    canvas.draw_rect(get_local_rect(), DIM);
    const Rect2 box = box_rect();
    theme.panel_raised_box.draw(canvas, box);

    // The speaker's name on a gold-trimmed plate astride the box's top edge.
    if (!runner_->speaker().empty()) {
        TextStyle name = theme.text_style(TextRole::BODY);
        name.weight = FontWeight::BOLD;
        name.color = theme.gold_hover;
        const std::string speaker(runner_->speaker());
        const Vec2 size = canvas.measure_text(speaker, name);
        const Rect2 plate{box.x + PLATE_INSET_X, box.y - PLATE_HEIGHT / 2, size.x + 2 * theme.padding, PLATE_HEIGHT};
        StyleBox pill = theme.panel_box;
        pill.radius = PLATE_HEIGHT / 2;
        pill.border = theme.gold;
        pill.draw(canvas, plate);
        canvas.draw_text(speaker, name, place_box(size, plate, 0.5, 0.5));
    }

    // A bobbing chevron once the line is whole and waits for the player.
    if (!runner_->is_typing() && runner_->responses().empty()) {
        // Swings 6 units either way: a quarter period in, at 0.225 s, the sine is 1 and the mark
        // is at its lowest.
        const double bob = 6 * std::sin(time_ / BOB_PERIOD * 2 * std::numbers::pi);
        const Vec2 tip{box.right() - TEXT_INSET_X - MARK_SIZE / 2, box.bottom() - TEXT_INSET_BOTTOM / 2 + bob};
        const Vec2 left = tip - Vec2{MARK_SIZE / 2, MARK_SIZE / 2};
        const Vec2 right = tip + Vec2{MARK_SIZE / 2, -MARK_SIZE / 2};
        canvas.draw_line(left, tip, theme.gold, 5);
        canvas.draw_line(tip, right, theme.gold, 5);
    }
}

// --- the dialogue engine

DialogueBalloon* show_dialogue_balloon(Node& parent, std::string_view resource_path, std::string_view title) {
    const SceneLoader* loader = Services::exists() ? Services::current().find<SceneLoader>() : nullptr;
    if (!loader) {
        log_warn("对话框: 没有资源目录，无法读取 {}", resource_path);
        return nullptr;
    }
    auto resource = load_dialogue(loader->root(), resource_path);
    if (!resource) return nullptr;
    auto balloon = std::make_unique<DialogueBalloon>();
    // Started before it joins the tree, so a failed start just drops the balloon and leaves the
    // parent untouched. The modal entry made by start() counts once the balloon is in the tree, as
    // Gui::get_modal() skips controls outside it.
    if (!balloon->start(std::move(resource), title)) return nullptr;
    auto* shown = parent.add_child(std::move(balloon));
    shown->grab_focus();  // start() could not: it was not in the tree yet
    return shown;
}

}  // namespace engine
