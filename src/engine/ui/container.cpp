/*
 * Registers the container base under Control and makes both constructors set PASS in place of
 * Control's STOP default.
 */
#include "engine/ui/container.h"

namespace engine {

Container::Container() { set_mouse_filter(MouseFilter::PASS); }

Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::PASS); }

const ClassInfo& Container::static_class_info() {
    static const ClassInfo info("Container", &Control::static_class_info());
    return info;
}

}  // namespace engine
