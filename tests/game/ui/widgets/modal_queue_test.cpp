/*
 * Drives a queue that puts one panel at a time into a container and keeps later ones waiting. The
 * fixture hangs the container and the queue side by side under the tree root, and ask() pushes
 * named panels so that a test can tell by name which one is up. When a panel goes, the queue moves
 * on as frames run, so the tests step a frame before they expect the next name.
 */
#include "game/ui/widgets/modal_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "support/game_fixture.h"

namespace {

class ModalQueueTest : public ::testing::Test {
protected:
    ModalQueueTest() {
        container = fixture.tree->get_root()->add_child(std::make_unique<engine::Control>("Container"));
        queue = fixture.tree->get_root()->add_child(std::make_unique<game::ModalQueue>());
    }
    template <class T = engine::Control>
    void ask(const std::string& name, bool first = false) {
        // The name is set before the push because the move leaves panel null.
        auto panel = std::make_unique<T>();
        panel->set_name(name);
        queue->push(std::move(panel), *container, first);
    }
    // "-" stands for an empty screen, so a test can check for nothing shown without touching a
    // null pointer.
    std::string shown() const { return queue->shown() ? queue->shown()->get_name() : std::string("-"); }

    test_support::GameFixture fixture;
    engine::Control* container = nullptr;
    game::ModalQueue* queue = nullptr;
};

TEST_F(ModalQueueTest, OneIsUpAtATimeTheOthersFollowInTheOrderAskedAndTheFirstGoesBeforeThem) {
    ask("A");
    ask("B");
    // Being first means first among the waiting: A stays up, and Question gets ahead of B, which
    // was asked earlier.
    ask("Question", true);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(queue->waiting(), 2u);
    EXPECT_EQ(container->get_child_count(), 1u);

    // Freed, hidden or taken away: each counts as gone, and the next goes up at the queue's turn.
    queue->shown()->queue_free();
    EXPECT_EQ(shown(), "-");
    fixture.frames(1);
    EXPECT_EQ(shown(), "Question");
    static_cast<engine::Control*>(queue->shown())->hide();
    fixture.frames(1);
    EXPECT_EQ(shown(), "B");
    // The test now owns B and keeps it alive, so the queue has to notice that the panel left its
    // container, not that it was destroyed.
    std::unique_ptr<engine::Node> taken = container->remove_child(queue->shown());
    fixture.frames(1);
    EXPECT_EQ(shown(), "-");
    EXPECT_EQ(queue->waiting(), 0u);

    // With nothing up, a push shows its panel at once, without a frame in between.
    ask("C");
    EXPECT_EQ(shown(), "C");
}

TEST_F(ModalQueueTest, FindsAPanelOfAClassOnScreenFirstThenAmongTheWaiting) {
    EXPECT_EQ(queue->find<engine::Label>(), nullptr);
    ask("Up");
    ask<engine::Label>("FirstLabel");
    ask<engine::Label>("SecondLabel");
    ASSERT_NE(queue->find<engine::Label>(), nullptr);
    EXPECT_EQ(queue->find<engine::Label>()->get_name(), "FirstLabel");
    EXPECT_EQ(queue->find<engine::Control>()->get_name(), "Up");
}

TEST_F(ModalQueueTest, APanelWhoseContainerWentIsDroppedAndTheNextGoesUp) {
    auto* other = fixture.tree->get_root()->add_child(std::make_unique<engine::Control>("Other"));
    ask("A");
    queue->push(std::make_unique<engine::Control>("Lost"), *other);
    ask("B");
    other->queue_free();
    fixture.frames(1);
    // Lost is next in line but has no container left, so a single turn has to pass over it and put
    // B up. The count of 0 afterwards shows that Lost is not still held as waiting.
    queue->shown()->queue_free();
    fixture.frames(1);
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(queue->waiting(), 0u);
}

}  // namespace
