// TitleBar: the head of every page, a back button on the left and the page's title in the middle (prefab
// "Scene/UI/TitleBar"). Pages set `cancel_callable`; without one the back button takes the owning HUD home.
// Owned by the page that holds it.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"

namespace game {

class TitleBar : public engine::Control {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_title_text() const { return title_text_; }
    void set_title_text(const std::string& text);
    bool get_show_cancel_btn() const { return show_cancel_btn_; }
    void set_show_cancel_btn(bool show);
    // Read at the time of the press, so a page may assign it after the bar was made.
    std::function<void()> cancel_callable;

    // What the back button does.
    void cancel();

    void ready() override;

private:
    void apply();

    std::string title_text_ = "默认";
    bool show_cancel_btn_ = true;
};

}  // namespace game
