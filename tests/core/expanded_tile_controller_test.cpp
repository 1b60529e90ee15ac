/*
 * Checks the open state of a single card and a group that keeps at most one card open. A
 * controller holds the state and tells its listeners, while the group turns taps into changes on
 * its controllers. Listener counts reveal which controllers the group touched, which the final
 * states alone would not show.
 */
#include "common/expanded_tile_controller.h"

#include <gtest/gtest.h>

#include <vector>

namespace kinora {
namespace {

// Takes the state of each card by index, so an expectation also covers the cards that should not
// have changed.
std::vector<bool> openStates(ExpandedTileGroup& group) {
    std::vector<bool> states;
    for (std::size_t i = 0; i < group.count(); ++i) {
        states.push_back(group.controller(i).expanded());
    }
    return states;
}

TEST(ExpandedTileController, TellsListenersOfEveryChangeRequestUntilRemoved) {
    ExpandedTileController controller;
    int told = 0;
    const auto id = controller.addListener([&] { ++told; });
    EXPECT_FALSE(controller.expanded());
    controller.toggle();
    EXPECT_TRUE(controller.expanded());
    // The card is already open, yet the request is still told: toggle, this call and collapse make
    // the 3 expected below.
    controller.setExpanded(true);
    controller.collapse();
    EXPECT_FALSE(controller.expanded());
    EXPECT_EQ(told, 3);
    // The id from addListener is what identifies the listener here; the next toggle then leaves
    // the count at 3.
    controller.removeListener(id);
    controller.toggle();
    EXPECT_EQ(told, 3);
}

TEST(ExpandedTileGroup, KeepsAtMostOneCardOpen) {
    ExpandedTileGroup group(3);
    EXPECT_EQ(openStates(group), (std::vector<bool>{false, false, false}));

    group.tap(0);
    EXPECT_EQ(openStates(group), (std::vector<bool>{true, false, false}));
    group.tap(1);
    EXPECT_EQ(openStates(group), (std::vector<bool>{false, true, false})) << "opening card 1 closes card 0";
    EXPECT_EQ(group.openCards(), (std::vector<std::size_t>{1}));

    group.tap(2, /*enabled=*/false);
    EXPECT_EQ(openStates(group), (std::vector<bool>{false, true, false}))
        << "a disabled card neither opens nor closes the open one";

    group.tap(1);
    EXPECT_EQ(openStates(group), (std::vector<bool>{false, false, false})) << "tapping the open card closes it";
    EXPECT_TRUE(group.openCards().empty());

    // Opens a higher card before a lower one, so closing the other card must work in both
    // directions.
    group.tap(2);
    group.tap(0);
    EXPECT_EQ(openStates(group), (std::vector<bool>{true, false, false}));
}

TEST(ExpandedTileGroup, AClosedCardIsLeftAloneWhenAnotherOpens) {
    ExpandedTileGroup group(2);
    int toldCard0 = 0;
    group.controller(0).addListener([&] { ++toldCard0; });
    group.tap(0);
    group.tap(0);
    group.tap(1);
    // Two taps on card 0 open and close it, which gives 2. A third notice would mean that the
    // group collapsed a card that was already closed.
    EXPECT_EQ(toldCard0, 2) << "card 0 was no longer open, so opening card 1 leaves it alone";
}

}  // namespace
}  // namespace kinora
