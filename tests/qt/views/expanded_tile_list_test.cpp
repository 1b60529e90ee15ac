/*
 * Loads a list of three expandable tiles, the third one disabled, and taps their headers in turn
 * to check which tiles are open. The fixture reads the open state of the whole list after a tap,
 * and each expectation builds on the taps before it, so their order matters.
 */
#include <QQmlProperty>

#include <gtest/gtest.h>

#include "view_harness.h"

namespace kinora::testing {
namespace {

class ExpandedTileListView : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no tap runs on a list
        // that did not load.
        ASSERT_NE(view.load(QStringLiteral(R"(
            import QtQuick
            import Kinora
            ExpandedTileList {
                width: 390
                height: 800
                count: 3
                tile: Component {
                    ExpandedTile {
                        tileEnabled: index !== 2
                        title: Component { Text { text: "Question " + index } }
                        content: Component { Rectangle { height: 120; color: "#EEEEEE" } }
                    }
                }
            }
        )")),
                  nullptr);
    }
    // The headers share one object name, so the wanted one is found by its ancestor tile; null if
    // the tile or its header is missing.
    QQuickItem* header(int card) {
        QQuickItem* tile = view.find(QStringLiteral("expanded-tile-%1").arg(card));
        for (QQuickItem* found : view.findAll(QStringLiteral("expanded-tile-header"))) {
            if (tile != nullptr && tile->isAncestorOf(found)) {
                return found;
            }
        }
        return nullptr;
    }
    // Reads the property by name, which needs no C++ type for the tile.
    std::vector<bool> expanded() {
        std::vector<bool> states;
        for (int card = 0; card < 3; ++card) {
            states.push_back(QQmlProperty::read(view.find(QStringLiteral("expanded-tile-%1").arg(card)),
                                                QStringLiteral("expanded"))
                                 .toBool());
        }
        return states;
    }

    ViewHarness view;
};

TEST_F(ExpandedTileListView, KeepsAtMostOneCardOpen) {
    ASSERT_NE(header(0), nullptr);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));

    view.tap(header(0));
    EXPECT_EQ(expanded(), (std::vector<bool>{true, false, false}));
    view.tap(header(1));
    EXPECT_EQ(expanded(), (std::vector<bool>{false, true, false})) << "opening card 1 closes card 0";
    view.tap(header(2));
    EXPECT_EQ(expanded(), (std::vector<bool>{false, true, false})) << "a disabled card changes nothing";
    view.tap(header(1));
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false})) << "tapping the open card closes it";
}

}  // namespace
}  // namespace kinora::testing
