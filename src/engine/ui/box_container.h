// BoxContainer: children in one row (HBoxContainer) or one column (VBoxContainer), a gap apart. Children that
// EXPAND share the spare room by their stretch ratios; without any, the row is aligned by `alignment`.
#pragma once

#include "engine/ui/container.h"

namespace engine {

enum class BoxAlignment { BEGIN, CENTER, END };
const char* box_alignment_name(BoxAlignment alignment);
bool parse_box_alignment(std::string_view name, BoxAlignment& out);

class BoxContainer : public Container {
public:
    BoxContainer() = default;
    explicit BoxContainer(bool vertical) : vertical_(vertical) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    bool is_vertical() const { return vertical_; }
    void set_vertical(bool vertical);
    // The gap between children; negative: the theme's gap.
    double get_separation() const;
    void set_separation(double separation);
    BoxAlignment get_alignment() const { return alignment_; }
    void set_alignment(BoxAlignment alignment) { alignment_ = alignment; }

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void arrange_children(Canvas& metrics) override;

private:
    double get_separation_raw() const { return separation_; }
    std::string get_alignment_text() const { return box_alignment_name(alignment_); }
    void set_alignment_text(std::string name);

    bool vertical_ = false;
    double separation_ = -1;
    BoxAlignment alignment_ = BoxAlignment::BEGIN;
};

class HBoxContainer : public BoxContainer {
public:
    HBoxContainer() : BoxContainer(false) {}
    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }
};

class VBoxContainer : public BoxContainer {
public:
    VBoxContainer() : BoxContainer(true) {}
    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }
};

}  // namespace engine
