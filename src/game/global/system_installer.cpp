/*
 * Binds one set of registry references in one of two ways: to the registries of the running
 * services, or, when record types alone are wanted, to throwaway ones held in Sinks. Systems
 * therefore register through the same accessors in both cases. A null services_ marks the second
 * case, and code that needs a service tests it first.
 */
#include "game/global/system_installer.h"

#include "engine/core/log.h"
#include "engine/core/record_types.h"
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/ui/hud/hud_pages.h"

namespace game {

struct SystemInstaller::Sinks {
    engine::NodeClasses node_classes;
    HudPageTable pages;
    PrefabCatalogue catalogue;
};

SystemInstaller::SystemInstaller(engine::Services& services)
    : services_(&services),
      record_types_(services.get<engine::RecordTypes>()),
      node_classes_(services.get<engine::NodeClasses>()),
      pages_(services.get<HudPageTable>()),
      catalogue_(services.get<Builder>().catalogue()) {}

SystemInstaller::SystemInstaller(engine::RecordTypes& types) : SystemInstaller(types, std::make_unique<Sinks>()) {}

// sinks_ is declared before the references, so it is initialised first and they can bind into it;
// moving it below them in the class would break this.
SystemInstaller::SystemInstaller(engine::RecordTypes& types, std::unique_ptr<Sinks> sinks)
    : sinks_(std::move(sinks)),
      record_types_(types),
      node_classes_(sinks_->node_classes),
      pages_(sinks_->pages),
      catalogue_(sinks_->catalogue) {}

// Defined here, where Sinks is a complete type, because the unique_ptr needs that to delete it.
SystemInstaller::~SystemInstaller() = default;

void SystemInstaller::declare_saved_key(const std::string& key, TesselSaver::ValueCheck check) {
    if (!services_) return;
    // Two owners of one key would each overwrite the other's value: a fault of the list of systems.
    if (!services_->get<TesselSaver>().declare_key(key, std::move(check)))
        engine::log_error("存档键 {} 已有别的系统或字段使用", key);
}

}  // namespace game
