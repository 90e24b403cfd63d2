// Container: a control that places its visible children itself (their anchors and positions are overridden);
// each child keeps at least its minimum size and uses the room by its size flags. Containers let pointer events
// pass to their parents unless a subclass says otherwise.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Container : public Control {
public:
    Container();
    explicit Container(std::string name);

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }
    bool is_container() const override { return true; }
};

}  // namespace engine
