/*
 * Runs the ranking page as rounds of awaited requests: open saves the player's score, on_saved
 * asks for the top entries and on_top lists them. An error in either step, or too long a wait,
 * leads to fail, which offers a retry over the local scores. The connections for answers hang on
 * the round's owner object, so replacing or dropping it silences late ones. waiting_since_ holds a
 * time only while a round is being timed.
 */
#include "game/ranking/ranking_list.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/tab_container.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/ranking/ranking_identity.h"
#include "game/ranking/ranking_list_item.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

const engine::ClassInfo& RankingList::static_class_info() {
    static const engine::ClassInfo info("RankingList", &engine::Control::static_class_info());
    return info;
}

void RankingList::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    if (auto* retry = get_node_as<engine::BaseButton>("%RetryBtn"))
        retry->pressed.connect(*this, [this] {
            play_interface_click();
            open();
        });
    visibility_changed.connect(*this, [this] {
        if (is_visible_in_tree()) {
            open();
        } else {
            // Hiding the page ends the round: its answers are cut off and process has nothing left
            // to time.
            round_owner_.reset();
            waiting_since_.reset();
            remove_rows();
        }
    });
    show_status(nullptr, false);
}

RankingList::TAB RankingList::get_current_tab() const {
    const auto* tabs = get_node_as<engine::TabContainer>("%Tabs");
    return tabs ? static_cast<TAB>(tabs->get_current_tab()) : TAB::WAITING;
}

void RankingList::show_tab(TAB tab) {
    if (auto* tabs = get_node_as<engine::TabContainer>("%Tabs")) tabs->set_current_tab(static_cast<int>(tab));
}

// A null text hides the label and the row; retry chooses both the button and the colour.
void RankingList::show_status(const char* text, bool retry) {
    if (auto* label = get_node_as<engine::Label>("%StatusLabel")) {
        label->set_text(text ? text : "");
        label->set_visible(text != nullptr);
        // A fault in the warning red; a plain note (no account) dimmed.
        label->set_font_color(engine::Color::from_hex(retry ? "D9534F" : "B8B09A"));
    }
    if (auto* button = get_node_as<engine::Control>("%RetryBtn")) button->set_visible(retry);
    if (auto* row = get_node_as<engine::Control>("%StatusRow")) row->set_visible(text != nullptr);
}

// Needs a round owner, so open and fail make one before they call this. A request that is already
// done is handled at once, inside this call, since waiting for its signal could mean waiting for
// one already sent.
void RankingList::await(const LeaderboardRequestPtr& request, void (RankingList::*then)(const LeaderboardRequest&)) {
    if (request->done) {
        (this->*then)(*request);
        return;
    }
    // The connection belongs to this round's owner, so a new round or the page's end cuts it.
    LeaderboardRequest* answer = request.get();  // alive while it emits; holding it here would keep it forever
    request->completed.connect(*round_owner_, [this, then, answer] { (this->*then)(*answer); });
}

void RankingList::open() {
    round_owner_ = std::make_shared<engine::Object>();
    remove_rows();
    show_status(nullptr, false);
    show_tab(TAB::WAITING);

    Master& master = engine::service<Master>();
    // Brought up to date before the player's line and the save below use the score.
    master.update_player_score();
    // The page shows and hides, not the line inside it: it is told.
    if (auto* own = get_node_as<RankingListItem>("%PlayerItem")) own->show_player_line();
    const std::string player_id = engine::service<RankingIdentity>().id();
    auto saved =
        engine::service<LeaderboardClient>().save_score(master.player_name(), master.player_score(), player_id);
    // Set before await, because a request already done may run on_saved and on_top inside that
    // call. Set afterwards, it would start the clock again on a finished round, and process would
    // later replace the list with the failure note.
    waiting_since_ = engine::service<engine::Clock>().unix_seconds();
    await(saved, &RankingList::on_saved);
}

// The wait must exceed the limit. With a limit of 5, a round begun at second 100 still waits at
// 105 and fails at 106.
void RankingList::process(double) {
    // Nothing a service does keeps the page waiting longer than this; whole seconds make it five to six.
    if (!waiting_since_ || engine::service<engine::Clock>().unix_seconds() - *waiting_since_ <= TIMEOUT_SECONDS) return;
    engine::log_info("排行榜超时");
    fail();
}

void RankingList::on_saved(const LeaderboardRequest& saved) {
    if (!saved.error.empty()) {
        engine::log_info("排行榜保存失败: {}", saved.error);
        fail();
        return;
    }
    engine::service<Master>().player_socre_id.set(saved.score_id);
    remove_rows();
    show_tab(TAB::WAITING);
    // The clock is not started again here, so one limit covers the save and the list together.
    await(engine::service<LeaderboardClient>().get_top_scores(TOP_COUNT), &RankingList::on_top);
}

void RankingList::on_top(const LeaderboardRequest& top) {
    if (!top.error.empty()) {
        engine::log_info("排行榜读取失败: {}", top.error);
        fail();
        return;
    }
    // Stops the clock, or process would fail a round whose list is already showing.
    waiting_since_.reset();
    show_tab(TAB::LIST);
    add_rows(top);
    if (!engine::service<LeaderboardClient>().is_online()) show_status(LOCAL_ONLY_TEXT, false);
}

void RankingList::fail() {
    // A new round: whatever the service says later is no longer awaited.
    round_owner_ = std::make_shared<engine::Object>();
    // Without this, process would call fail again on the next frame, and on each one after it.
    waiting_since_.reset();
    remove_rows();
    show_tab(TAB::LIST);
    show_status(UNREACHABLE_TEXT, true);
    await(engine::service<LeaderboardClient>().get_local_top_scores(TOP_COUNT), &RankingList::on_local_top);
}

void RankingList::on_local_top(const LeaderboardRequest& top) {
    // An error here adds no second message: the note and the retry button from fail are already
    // up, over an empty list.
    if (top.error.empty()) add_rows(top);
}

void RankingList::add_rows(const LeaderboardRequest& top) {
    auto* rows = get_node_as<engine::Control>("%Rows");
    if (!rows) return;
    // Places follow the order of the answer, so two equal scores still get different places, such
    // as 1 and 2.
    int place = 0;
    for (const LeaderboardEntry& entry : top.scores) {
        auto node = engine::service<Builder>().build(RankingListItem::SCENE);
        auto* item = dynamic_cast<RankingListItem*>(node.get());
        if (!item) return;
        item->player_name = entry.player_name;
        item->score = entry.score;
        item->rank_sort = ++place;
        // The rows take over the node here; item still points to it, which lets refresh run once
        // the row is in place.
        rows->add_child(std::move(node));
        item->refresh();
    }
}

// Does nothing on an empty list, so each stage of a round can call it without checking.
void RankingList::remove_rows() {
    auto* rows = get_node_as<engine::Control>("%Rows");
    if (!rows) return;
    while (rows->get_child_count() > 0) rows->remove_child(rows->get_child(rows->get_child_count() - 1));
}

}  // namespace game
