// TabContainer: pages (its Control children) of which only the current one shows, under an optional bar of
// tabs that share the width equally. Selecting a tab shows its page and hides the others, so pages see
// visibility_changed; the HUD's page switcher hides the bar and is driven by its own buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/container.h"

namespace engine {

class TabContainer : public Container {
public:
    TabContainer() = default;

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    int get_tab_count() const { return static_cast<int>(pages().size()); }
    // The index asked for; it applies once that many pages exist.
    int get_current_tab() const { return current_; }
    // Shows page `tab` and hides the others; `tab_changed` when the index changes. Negative: ignored.
    void set_current_tab(int tab);
    Control* get_tab_control(int tab) const;
    Control* get_current_tab_control() const { return get_tab_control(current_); }

    bool are_tabs_visible() const { return tabs_visible_; }
    void set_tabs_visible(bool visible);
    // A tab's title: set, else its page's name.
    std::string get_tab_title(int tab) const;
    void set_tab_title(int tab, std::string title);
    // The bar's height while it shows.
    double get_tab_bar_height() const;
    Rect2 get_tab_rect(int tab) const;

    void gui_input(InputEvent& event) override;

    Signal<TabContainer, int> tab_changed;

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void arrange_children(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;
    void engine_enter_tree() override;

private:
    std::vector<Control*> pages() const;
    void show_current();
    ListPtr get_titles_list() const;
    void set_titles_list(ListPtr titles);

    int current_ = 0;
    bool tabs_visible_ = true;
    std::vector<std::string> titles_;
    int pressed_tab_ = -1;
};

}  // namespace engine
