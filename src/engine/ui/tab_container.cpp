/*
 * Shows one of its Control children at a time and, while the bar is on, lets a click on a tab
 * choose which. The pages are not stored: pages() gathers them from the children on each call, and
 * a tab's index is its place in that list. current_ is the index asked for, and show_current()
 * applies it to the pages on selection, on entering the tree and in each layout pass. Titles are
 * kept by index in a list of their own, so they may exist before their pages do.
 */
#include "engine/ui/tab_container.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"

namespace engine {

const ClassInfo& TabContainer::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("TabContainer", &Container::static_class_info())
                      .property("current_tab", &TabContainer::get_current_tab, &TabContainer::set_current_tab)
                      .property("tabs_visible", &TabContainer::are_tabs_visible, &TabContainer::set_tabs_visible)
                      .property("tab_titles", &TabContainer::get_titles_list, &TabContainer::set_titles_list));
    return info;
}

// Children that are not Controls are skipped, so a tab index can differ from the child index: with
// a Control, another node and a Control, tab 1 is child 2.
std::vector<Control*> TabContainer::pages() const {
    std::vector<Control*> out;
    for (std::size_t i = 0; i < get_child_count(); ++i)
        if (auto* c = dynamic_cast<Control*>(get_child(i))) out.push_back(c);
    return out;
}

Control* TabContainer::get_tab_control(int tab) const {
    const std::vector<Control*> all = pages();
    return tab >= 0 && static_cast<std::size_t>(tab) < all.size() ? all[static_cast<std::size_t>(tab)] : nullptr;
}

void TabContainer::set_current_tab(int tab) {
    if (tab < 0) return;
    const bool changed = tab != current_;
    // An index past the last page is kept as well; all present pages are then hidden until one
    // with that index exists.
    current_ = tab;
    show_current();
    // Emitted last, so listeners find the new page already showing. Asking for the current tab
    // again applies the visibility once more but emits nothing.
    if (changed) tab_changed.emit(tab);
}

void TabContainer::show_current() {
    const std::vector<Control*> all = pages();
    // Hide first, so the page that shows is never on screen together with the old one.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i) != current_) all[i]->set_visible(false);
    if (Control* page = get_tab_control(current_)) page->set_visible(true);
}

void TabContainer::engine_enter_tree() {
    Container::engine_enter_tree();
    show_current();
}

void TabContainer::set_tabs_visible(bool visible) {
    tabs_visible_ = visible;
    // The bar's height is part of the minimum size, so showing or hiding it calls for a new
    // measurement.
    update_minimum_size();
}

// An empty stored title counts as not set and falls back to the page's name; without a page the
// result is empty.
std::string TabContainer::get_tab_title(int tab) const {
    if (tab >= 0 && static_cast<std::size_t>(tab) < titles_.size() && !titles_[static_cast<std::size_t>(tab)].empty())
        return titles_[static_cast<std::size_t>(tab)];
    const Control* page = get_tab_control(tab);
    return page ? page->get_name() : std::string();
}

void TabContainer::set_tab_title(int tab, std::string title) {
    if (tab < 0) return;
    // The gap is filled with empty titles: setting tab 2 first leaves tabs 0 and 1 showing their
    // pages' names.
    if (titles_.size() <= static_cast<std::size_t>(tab)) titles_.resize(static_cast<std::size_t>(tab) + 1);
    titles_[static_cast<std::size_t>(tab)] = std::move(title);
}

ListPtr TabContainer::get_titles_list() const {
    ListPtr list = make_list();
    for (const std::string& t : titles_) list->items.emplace_back(t);
    return list;
}

void TabContainer::set_titles_list(ListPtr titles) {
    // Cleared before the null check, so a null list removes all titles.
    titles_.clear();
    if (!titles) return;
    for (const Variant& t : titles->items) titles_.push_back(t.to_text());
}

double TabContainer::get_tab_bar_height() const { return tabs_visible_ ? get_theme().touch_target : 0; }

Rect2 TabContainer::get_tab_rect(int tab) const {
    const int count = get_tab_count();
    if (!tabs_visible_ || count == 0 || tab < 0 || tab >= count) return {};
    // Three tabs in a width of 900 are 300 each, so tab 1 starts at x = 300.
    const double w = get_size().x / count;
    return {w * tab, 0, w, get_tab_bar_height()};
}

Vec2 TabContainer::compute_minimum_size(Canvas& metrics) {
    // Every page counts, shown or not, so switching tabs never changes the size.
    Vec2 largest{0, 0};
    for (Control* page : pages()) {
        const Vec2 m = page->measure_minimum_size(metrics);
        // Width and height are taken separately: pages of 300 x 100 and 200 x 400 need 300 x 400,
        // plus the bar.
        largest = {std::max(largest.x, m.x), std::max(largest.y, m.y)};
    }
    return {largest.x, largest.y + get_tab_bar_height()};
}

void TabContainer::arrange_children(Canvas& /*metrics*/) {
    show_current();  // pages added since the last pass start hidden
    const double bar = get_tab_bar_height();
    // A container lower than its bar gives the pages a height of 0, not a negative one.
    fit_children({0, bar, get_size().x, std::max(0.0, get_size().y - bar)});
}

void TabContainer::gui_input(InputEvent& event) {
    if (event.kind != InputKind::MOUSE_BUTTON || event.button != MouseButton::LEFT || !tabs_visible_) return;
    int hit = -1;
    for (int i = 0; i < get_tab_count(); ++i)
        if (get_tab_rect(i).contains(event.position)) hit = i;
    if (event.pressed) {
        pressed_tab_ = hit;
    } else {
        // A tab is chosen on release, and only when the press began on the same tab, so sliding
        // off cancels it. The test for hit >= 0 is needed because a press and a release that both
        // miss the tabs are both -1 and would match.
        if (hit >= 0 && hit == pressed_tab_) set_current_tab(hit);
        pressed_tab_ = -1;
    }
    // Clicks outside the tabs stay unhandled.
    if (hit >= 0) event.handled = true;
}

void TabContainer::draw_control(Canvas& canvas) {
    if (!tabs_visible_) return;
    const Theme& theme = get_theme();
    for (int i = 0; i < get_tab_count(); ++i) {
        const bool selected = i == current_;
        const Rect2 r = get_tab_rect(i);
        // A quarter of the gap on each side leaves half a gap between neighbouring pills.
        const Rect2 pill{r.x + theme.gap / 4, r.y + theme.gap / 4, r.w - theme.gap / 2, r.h - theme.gap / 2};
        (selected ? theme.tab_selected : theme.tab_normal).draw(canvas, pill);
        TextStyle style = theme.text_style(TextRole::BODY);
        style.color = selected ? theme.gold : theme.text_dim;
        // Set before the title is measured, since bold text can be wider and is centred by its
        // measured size.
        if (selected) style.weight = FontWeight::BOLD;
        const std::string title = get_tab_title(i);
        const Vec2 size = canvas.measure_text(title, style);
        canvas.draw_text(title, style, place_box(size, pill, 0.5, 0.5));
    }
}

}  // namespace engine
