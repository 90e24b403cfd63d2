/*
 * Lets the player pick a book kind and a number of books, previews the result and spends them. A
 * chip press goes through select_book(), which sets the slider's range and calls preview(); moving
 * the slider calls preview() directly. sim_all_xp_ and simed_ hold the preview that show_bar() and
 * previewed_level() read. confirm() spends the same slider_books() count, clears the preview and
 * redraws. friend_data_ has to be set before update_ui(), which does nothing without it.
 */
#include "game/friends/level_up_panel.h"

#include <cmath>
#include <string>

#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/slider.h"
#include "game/friends/friend_rows.h"
#include "game/friends/friend_upgrades.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/resources/character_data.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/item_arrow.h"

namespace game {

namespace {

constexpr std::string_view CHIP = "Scene/UI/ItemArrow";

// Rounds down and drops the decimals: 12.9 becomes "12".
std::string whole(double v) { return std::to_string(static_cast<std::int64_t>(std::floor(v))); }

}  // namespace

const engine::ClassInfo& LevelUpPanel::static_class_info() {
    static const engine::ClassInfo info("LevelUpPanel", &PagePanel::static_class_info());
    return info;
}

void LevelUpPanel::ready() {
    if (auto* slider = get_node_as<engine::HSlider>("%BookSlider"))
        slider->value_changed.connect(*this, [this](double) { preview(); });
    // Hidden until a book kind with stock is chosen; while it is hidden slider_books() counts 0,
    // so nothing is previewed or offered for spending.
    if (auto* area = get_node_as<engine::Control>("%SliderContent")) area->hide();
    if (auto* button = get_node_as<engine::BaseButton>("%YesBtn"))
        button->pressed.connect(*this, [this] { confirm(); });
    if (auto* button = get_node_as<engine::BaseButton>("%CancelBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            cancel.emit();
        });
}

// The panel does not hide itself; that is left to whoever listens to cancel.
void LevelUpPanel::close_panel() { cancel.emit(); }

void LevelUpPanel::update_ui() {
    if (!friend_data_) return;
    show_level(friend_data_->level());
    auto* chips = get_node("%NeedGoodsUI");
    if (!chips) return;
    // The chips are built anew on every call, so the old ones go first or they would pile up.
    clear_rows(*this, *chips);
    for (const auto& [key, count] : *engine::service<Master>().xp_book_inventory()) {
        if (!std::holds_alternative<std::int64_t>(key)) continue;
        const auto book = static_cast<Const::MONEY_TYPE>(std::get<std::int64_t>(key));
        auto node = engine::service<Builder>().build(CHIP);
        auto* chip = dynamic_cast<ItemArrow*>(node.get());
        if (!chip) continue;
        chip->set_id(static_cast<std::int64_t>(book));
        chip->set_icon_path(cost_icon(book));
        chip->set_desc(std::to_string(count.to_int()));
        chip->set_name("Book" + std::to_string(static_cast<int>(book)));
        chip->pressed.connect(*this, [this, book] { select_book(book); });
        chips->add_child(std::move(node));
    }
    // Choosing the kept kind again fits the slider's range to the count now held, which a spend
    // has lowered.
    if (current_select_ != Const::MONEY_TYPE::NONE) select_book(current_select_);
    // With no kind chosen yet, this is the call that draws the bar.
    show_bar();
}

void LevelUpPanel::select_book(Const::MONEY_TYPE book) {
    current_select_ = book;
    const std::int64_t count = xp_books_held(engine::service<Master>(), book);
    if (auto* name = get_node_as<engine::Label>("%BookLabel"))
        name->set_text(money_name(book) + "（每本 " + whole(book_xp(book)) + " 经验）");
    auto* area = get_node_as<engine::Control>("%SliderContent");
    auto* slider = get_node_as<engine::HSlider>("%BookSlider");
    if (!area || !slider) return;
    // A count of 0 hides the area, and the preview() below then clears the amount text and shows
    // the companion's own level.
    area->set_visible(count > 0);
    if (count > 0) {
        slider->set_min(1);
        slider->set_max(static_cast<double>(count));
        if (auto* low = get_node_as<engine::Label>("%MinLabel")) low->set_text("1");
        if (auto* high = get_node_as<engine::Label>("%MaxLabel")) high->set_text(std::to_string(count));
    }
    // Called outright because the slider's signal is tied to a change of its value, and another
    // book kind may leave that value as it was.
    preview();
}

std::int64_t LevelUpPanel::slider_books() const {
    const auto* slider = get_node_as<engine::HSlider>("%BookSlider");
    const auto* area = get_node_as<engine::Control>("%SliderContent");
    if (!slider || !area || !area->is_visible()) return 0;
    return static_cast<std::int64_t>(std::floor(slider->get_value()));
}

void LevelUpPanel::preview() {
    // Reset before the early return, so that no earlier preview survives when there is no
    // companion or no kind.
    sim_all_xp_ = 0;
    simed_ = false;
    if (!friend_data_ || current_select_ == Const::MONEY_TYPE::NONE) return;
    const std::int64_t books = slider_books();
    // For a kind worth 100 xp, 3 books preview 300 xp; 0 books leave simed_ false and the level
    // falls back to the companion's own.
    sim_all_xp_ = book_xp(current_select_) * static_cast<double>(books);
    simed_ = books > 0;
    if (auto* count = get_node_as<engine::Label>("%CountLabel"))
        count->set_text(books > 0 ? "使用 " + std::to_string(books) + " 本，共 " + whole(sim_all_xp_) + " 经验" : "");
    show_level(previewed_level());
    show_bar();
}

std::int64_t LevelUpPanel::previewed_level() const {
    if (!friend_data_) return 0;
    if (!simed_) return friend_data_->level();
    return level_reached(*friend_data_, current_select_, slider_books());
}

void LevelUpPanel::confirm() {
    play_interface_click();
    if (!friend_data_) return;
    const std::optional<std::int64_t> levels =
        spend_xp_books(engine::service<Master>(), *friend_data_, current_select_, slider_books());
    // No value means that nothing was spent, and the panel stays as it is. A value of 0 is a
    // success too: the books were spent without reaching a new level, so the sound is left out but
    // spent is still raised.
    if (!levels) return;
    // Cleared so that the spent xp is not counted on top of the record; update_ui() works out a
    // new preview if a kind is still chosen.
    sim_all_xp_ = 0;
    simed_ = false;
    if (*levels > 0)
        if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_ui_sound(Master::POPUP_SOUNDS);
    update_ui();
    spent.emit(*levels);
}

void LevelUpPanel::show_level(std::int64_t level) {
    if (auto* label = get_node_as<engine::Label>("%LevelLabel")) label->set_text("Lv. " + std::to_string(level));
}

void LevelUpPanel::show_bar() {
    auto* bar = get_node_as<engine::ProgressBar>("%ProgressBar");
    if (!bar || !friend_data_) return;
    const double need = simed_ ? level_requirement(previewed_level()) : level_requirement(friend_data_->level());
    // Without a preview, 30 xp against a need of 120 puts the bar at 25. The clamp keeps larger
    // sums at 100.
    bar->set_value(std::clamp((friend_data_->now_xp() + sim_all_xp_) / need * 100.0, 0.0, 100.0));
}

}  // namespace game
