#include "game/ui/widgets/widget_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

void register_widget_node_classes(engine::NodeClasses& classes) {
    classes.add<TitleBar>("TitleBar");
}

}  // namespace game
