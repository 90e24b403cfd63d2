/*
 * Describes the record's fields by name and adds the type to a record registry.
 */
#include "engine/graph/graph_node_data.h"

#include "engine/core/record_types.h"

namespace engine {

const ClassInfo& GraphNodeData::static_class_info() {
    // Built on the first call and shared afterwards; a new field must be listed here to be part of
    // it.
    static const ClassInfo info = [] {
        ClassInfo i("GraphNodeData");
        i.field("id", &GraphNodeData::id)
            .field("icon", &GraphNodeData::icon)
            .field("name", &GraphNodeData::name)
            .field("cost", &GraphNodeData::cost)
            .field("data", &GraphNodeData::data);
        return i;
    }();
    return info;
}

void register_graph_record_types(RecordTypes& types) { types.add<GraphNodeData>(); }

}  // namespace engine
