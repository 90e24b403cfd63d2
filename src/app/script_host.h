// The running game as scripted play sees it: input goes in through the interface dispatcher as a player's would,
// time passes in whole frames (shown in the window when there is one), screenshots come from the renderer, game
// fields and signals go through Master and EventBus.
#pragma once

#include <string>
#include <vector>

#include "engine/script/script_runner.h"

namespace engine {
class Gui;
class Renderer;
class SceneTree;
class Window;
}  // namespace engine

namespace game {
class EventBus;
class Master;
}  // namespace game

namespace app {

class ScriptHost final : public engine::ScriptHost {
public:
    // `window` is nullptr for headless runs; frames then pass without pacing or presenting.
    ScriptHost(engine::SceneTree& tree, engine::Gui& gui, engine::Renderer& renderer, engine::Window* window,
               game::Master& master, game::EventBus& bus);

    engine::Node* script_root() override;
    std::string click(engine::Node& target) override;
    std::string type_text(engine::Node& target, const std::string& text) override;
    std::string press_key(const std::string& name) override;
    void advance(double seconds) override;
    void step(int physics_steps) override;
    std::string screenshot(const std::string& file) override;
    // "master.FIELD" sets a progress field of Master; nothing else can be set.
    std::string set_value(const std::string& name, const engine::Variant& value) override;
    std::string emit_signal(const std::string& name, const std::vector<engine::Variant>& args) override;
    bool text_of(engine::Node& node, std::string& out) override;
    bool is_shown(engine::Node& node) override;
    void quit() override;
    bool quit_requested() override;

private:
    void frame();

    engine::SceneTree& tree_;
    engine::Gui& gui_;
    engine::Renderer& renderer_;
    engine::Window* window_;
    game::Master& master_;
    game::EventBus& bus_;
};

}  // namespace app
