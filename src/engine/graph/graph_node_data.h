// GraphNodeData: the record a graph-map node carries — its id, icon, name, cost in points and a data list
// for the game's own payload (a talent's buff). Shared records (shared_ptr), kept by the graph and by saves
// that store a tree's layout, so the type is registered for the save codec.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/record.h"

namespace engine {

class RecordTypes;

class GraphNodeData : public RecordOf<GraphNodeData> {
public:
    std::string id;    // the node's number as text
    std::string icon;  // logical picture path
    std::string name;
    std::int64_t cost = 0;  // points; the graph refuses a negative cost
    ListPtr data = make_list();

    static const ClassInfo& static_class_info();
};

using GraphNodeDataPtr = std::shared_ptr<GraphNodeData>;

void register_graph_record_types(RecordTypes& types);

}  // namespace engine
