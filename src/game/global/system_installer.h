// SystemInstaller: what a system's install call adds to. A system (a folder of the game: its screens, nodes,
// records and state) is installed by one call, `install_<name>_system(SystemInstaller&)`, which registers the node
// classes its scene files name and the record types its saves hold, provides its own state service, adds its HUD
// page rows and catalogues its prefab paths. `install_game_services` makes one installer over the core services
// and walks the list of systems (game_systems.h).
#pragma once

#include <memory>
#include <utility>

#include "engine/core/services.h"
#include "game/global/tessel_saver.h"

namespace engine {
class NodeClasses;
class RecordTypes;
}  // namespace engine

namespace game {

class HudPageTable;
class PrefabCatalogue;

class SystemInstaller {
public:
    // Over a registry that already holds the core services: the type registries, EventBus, TesselSaver, Builder
    // (whose prefab catalogue it fills), the HUD page table, Master, SoundManager.
    explicit SystemInstaller(engine::Services& services);
    // Keeps the record types only; the rest the systems add goes nowhere and no service is made. For reading
    // saves without a running game.
    explicit SystemInstaller(engine::RecordTypes& types);
    ~SystemInstaller();
    SystemInstaller(const SystemInstaller&) = delete;
    SystemInstaller& operator=(const SystemInstaller&) = delete;

    engine::NodeClasses& node_classes() { return node_classes_; }
    engine::RecordTypes& record_types() { return record_types_; }
    HudPageTable& pages() { return pages_; }
    PrefabCatalogue& catalogue() { return catalogue_; }
    // A save key the system writes outside a field table, with the test its stored value must pass (a slot
    // holding a value that fails it is damaged). Nothing for the records-only installer, which loads no slot.
    void declare_saved_key(const std::string& key, TesselSaver::ValueCheck check);

    // The system's own service: `make(services)` returns a std::unique_ptr<T> built over the core services. It is
    // provided after them, so it is destroyed before them.
    template <class T, class Make>
    T* add_service(Make&& make) {
        if (!services_) return nullptr;
        return &services_->provide<T>(std::forward<Make>(make)(*services_));
    }

private:
    struct Sinks;

    explicit SystemInstaller(engine::RecordTypes& types, std::unique_ptr<Sinks> sinks);

    engine::Services* services_ = nullptr;
    std::unique_ptr<Sinks> sinks_;  // the records-only installer's stand-ins for the other registries
    engine::RecordTypes& record_types_;
    engine::NodeClasses& node_classes_;
    HudPageTable& pages_;
    PrefabCatalogue& catalogue_;
};

}  // namespace game
