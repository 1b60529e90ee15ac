// What a screen reader is given beyond what the screens draw: a modal popup keeps it inside.

#include <QQuickItem>

#include <gtest/gtest.h>

#include "view_harness.h"
#include "view_queries.h"

namespace kinora::testing {
namespace {

bool ignored(QQuickItem* item) { return property(item, "Accessible.ignored").toBool(); }

// A control behind the dialog, one that is ignored already (a decoration), and a control inside.
const char* const kScreenWithADialog = R"(
    import QtQuick
    import Kinora
    Item {
        property alias dialog: dialog
        PrimaryButton { objectName: "behind"; label: "Confirm" }
        Rectangle { objectName: "decoration"; Accessible.ignored: true; width: 10; height: 10 }
        ModalFrame {
            id: dialog
            accessibleName: "Complete"
            contentItem: Item {
                PrimaryButton { objectName: "inside"; label: "See all" }
            }
        }
    }
)";

TEST(ModalPopupForAReader, HidesTheScreenBehindWhileOpenAndGivesItBackOnClosing) {
    ViewHarness view;
    QQuickItem* root = view.load(QString::fromLatin1(kScreenWithADialog));
    ASSERT_NE(root, nullptr);
    QObject* dialog = root->property("dialog").value<QObject*>();
    QQuickItem* behind = view.find(QStringLiteral("behind"));
    QQuickItem* decoration = view.find(QStringLiteral("decoration"));
    EXPECT_FALSE(ignored(behind));

    QMetaObject::invokeMethod(dialog, "open");
    view.advance(std::chrono::milliseconds(500));
    QQuickItem* inside = view.find(QStringLiteral("inside"));
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(ignored(behind)) << "a reader reaches the screen behind the dialog";
    EXPECT_FALSE(ignored(inside)) << "the dialog's own controls are hidden from a reader";

    QMetaObject::invokeMethod(dialog, "close");
    view.advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(ignored(behind)) << "the screen stays hidden after the dialog closed";
    EXPECT_TRUE(ignored(decoration)) << "closing gave a decoration back to the reader";
}

}  // namespace
}  // namespace kinora::testing
