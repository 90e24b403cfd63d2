/*
 * Opens the sponsor panel on the tree's root and turns its `finished` callback into the reward
 * signal.
 */
#include "game/store/sponsor_ad_service.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/store/sponsor_panel.h"

namespace game {

void SponsorAdService::show_reward_video_ad() {
    // The reference is weak: it empties when the panel is freed, which lets the next request
    // through.
    if (panel_) return;
    auto* tree = engine::Services::current().find<engine::SceneTree>();
    auto node = engine::service<Builder>().build(PANEL);
    auto* panel = dynamic_cast<SponsorPanel*>(node.get());
    if (!tree || !panel) {
        engine::log_warn("赞助面板无法显示");
        return;
    }
    const engine::WeakRef<SponsorAdService> self(this);
    // Set before add_child, so the callback is in place when the countdown starts.
    panel->finished = [self] {
        if (self) self->reward_earned();
    };
    panel_ = engine::WeakRef<SponsorPanel>(panel);
    tree->get_root()->add_child(std::move(node));
}

}  // namespace game
