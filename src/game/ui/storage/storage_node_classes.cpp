/*
 * Puts the repository page and the item picker into whichever registry the caller passes, under
 * the names scene files use.
 */
#include "game/ui/storage/storage_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/storage/repository.h"
#include "game/ui/storage/select_item.h"

namespace game {

void register_storage_node_classes(engine::NodeClasses& classes) {
    classes.add<Repository>("Repository");
    classes.add<SelectItem>("SelectItem");
}

}  // namespace game
