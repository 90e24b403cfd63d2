// HSlider: a horizontal slider (the volume settings). Pressing the track moves the grabber there and dragging
// follows the pointer; Left / Right step it (by its step, else a twentieth of the range) while it has focus.
#pragma once

#include "engine/ui/range.h"

namespace engine {

class HSlider : public Range {
public:
    static constexpr double TRACK_HEIGHT = 16;
    static constexpr double GRABBER_RADIUS = 24;

    HSlider();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    bool is_editable() const { return editable_; }
    void set_editable(bool editable) { editable_ = editable; }
    bool is_input_enabled() const override { return editable_; }
    bool is_dragging() const { return dragging_; }
    // The track's span in local x (the grabber's centre travels along it).
    double track_start() const { return GRABBER_RADIUS; }
    double track_end() const { return get_size().x - GRABBER_RADIUS; }

    void gui_input(InputEvent& event) override;

    Signal<HSlider> drag_started;
    Signal<HSlider, bool> drag_ended;  // whether the value changed during the drag

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;
    void pointer_cancelled() override;

private:
    void follow(double x);

    bool editable_ = true;
    bool dragging_ = false;
    double value_at_press_ = 0;
};

}  // namespace engine
