// What a screen reader is given beyond what the screens draw: the states of the controls, and a
// modal popup that keeps it inside.

#include <QAccessible>
#include <QQuickItem>

#include <string>

#include <gtest/gtest.h>

#include "view_harness.h"
#include "view_queries.h"

namespace kinora::testing {
namespace {

// Reads the attached flag by its QML path, so a test sees the value the item holds at that moment,
// whether a binding or the popup wrote it last.
bool ignored(QQuickItem* item) { return property(item, "Accessible.ignored").toBool(); }

// Qt keeps the interface in its own cache and owns it, so callers must not delete it. The result
// is null for an object without one, which statesOf turns into text.
QAccessibleInterface* readerView(QQuickItem* item) { return QAccessible::queryAccessibleInterface(item); }

/// The states that the reader's view of an item holds, as AT-SPI names them, comma-separated.
std::string statesOf(QQuickItem* item) {
    QAccessibleInterface* reading = readerView(item);
    if (reading == nullptr) {
        return "(no accessible interface)";
    }
    // The state is a struct returned by value, a snapshot that does not follow the item. A test
    // that changes an item has to call statesOf again.
    const QAccessible::State state = reading->state();
    QStringList names;
    // The order here fixes the order of the names in the result, so an expected string must list
    // them the same way, for example "enabled,focusable,expandable,expanded,checked". Qt has only
    // a disabled flag, so "enabled" is its negation and shows for a plain text as well.
    const std::pair<bool, const char*> flags[] = {
        {!state.disabled, "enabled"},   {state.focusable, "focusable"}, {state.expandable, "expandable"},
        {state.expanded, "expanded"},   {state.collapsed, "collapsed"}, {state.busy, "busy"},
        {state.checked, "checked"},
    };
    for (const auto& [set, name] : flags) {
        if (set) {
            names << QString::fromLatin1(name);
        }
    }
    return names.join(QLatin1Char(',')).toStdString();
}

// One snippet together with what a reader should get from it; the text in "what" names the failing
// row in the test output.
struct StatesCase {
    const char* what;
    const char* qml;  // the item called "subject" is read
    const char* states;
    // Looked up among the action names and not derived from the states, so a control that claims
    // to be focusable must also offer the action that sets the focus.
    bool offersSetFocus;
};

// Two rows lose "enabled" by different routes: one is really disabled with enabled: false, the
// other only declares ReaderState.disabled and still takes presses. Both stay focusable, so a
// reader can land on them. An expandable row that says nothing of being expanded must read as
// collapsed, and never as both.
const StatesCase kStateCases[] = {
    {"a button", "PrimaryButton { objectName: 'subject'; label: 'Confirm' }", "enabled,focusable", true},
    {"a button that is not enabled",
     "PrimaryButton { objectName: 'subject'; label: 'Confirm'; enabled: false }", "focusable", true},
    {"a control that looks disabled but takes the press",
     "Rectangle { objectName: 'subject'; Accessible.role: Accessible.Button; Accessible.name: 'Build';"
     " ReaderState.disabled: true }", "focusable", true},
    {"a text", "Text { objectName: 'subject'; text: 'Powered by'; Accessible.role: Accessible.StaticText;"
     " Accessible.name: text }", "enabled", false},
    {"a heading", "Text { objectName: 'subject'; text: 'Assessments'; Accessible.role: Accessible.Heading;"
     " Accessible.name: text }", "enabled", false},
    {"a closed row", "Item { objectName: 'subject'; Accessible.role: Accessible.Button; Accessible.name: 'Mid-shin';"
     " ReaderState.expandable: true }", "enabled,focusable,expandable,collapsed", true},
    {"an open row", "Item { objectName: 'subject'; Accessible.role: Accessible.Button; Accessible.name: 'Mid-shin';"
     " ReaderState.expandable: true; ReaderState.expanded: true; Accessible.checkable: true;"
     " Accessible.checked: true }", "enabled,focusable,expandable,expanded,checked", true},
    {"a loading view", "Item { objectName: 'subject'; Accessible.role: Accessible.Animation;"
     " Accessible.name: 'Loading'; ReaderState.busy: true }", "enabled,busy", false},
};

// Builds a new harness for each row, so the name "subject" refers to one item at a time.
TEST(ReaderStates, AreReadAsTheControlsLook) {
    for (const StatesCase& c : kStateCases) {
        SCOPED_TRACE(c.what);
        ViewHarness view;
        // The snippet replaces %1 inside a plain Item, which makes the subject a child and not the
        // root. A failed ASSERT leaves the whole test, so the rows after it are not run.
        ASSERT_NE(view.load(QStringLiteral("import QtQuick\nimport Kinora\nItem { %1 }").arg(QLatin1String(c.qml))),
                  nullptr);
        QQuickItem* subject = view.find(QStringLiteral("subject"));
        ASSERT_NE(subject, nullptr);
        EXPECT_EQ(statesOf(subject), c.states);
        QAccessibleActionInterface* actions = readerView(subject)->actionInterface();
        // Having no action interface and having one without this action count the same: focus is
        // not offered.
        const bool setFocus =
            actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(setFocus, c.offersSetFocus);
    }
}

// Checks that a reader's view is computed from the item's present state and not fixed when the
// interface is first asked for: the same subject is read before and after the change.
TEST(ReaderStates, FollowTheItemWhenItChanges) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral(
        "import QtQuick\nimport Kinora\nItem { property bool open: false; property bool ready: false\n"
        " PrimaryButton { objectName: 'subject'; label: 'Confirm'; enabled: parent.ready;"
        " ReaderState.expandable: true; ReaderState.expanded: parent.open } }"));
    ASSERT_NE(root, nullptr);
    QQuickItem* subject = view.find(QStringLiteral("subject"));
    EXPECT_EQ(statesOf(subject), "focusable,expandable,collapsed");
    // The button's enabled and expanded values are bound to these two root properties. Writing
    // them re-evaluates the bindings at once, so the states are read again without settling the
    // view.
    root->setProperty("open", true);
    root->setProperty("ready", true);
    EXPECT_EQ(statesOf(subject), "enabled,focusable,expandable,expanded");
}

TEST(ReaderStates, AListIsReadInTheOrderItsRowsLie) {
    // A list makes its header and footer before its rows.
    ViewHarness view;
    // The list is the root, and its 400 pixels of height leave room for two rows of 40 with the
    // header and footer, so all four children exist when they are read.
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        ListView {
            objectName: "list"; width: 300; height: 400
            Accessible.role: Accessible.List; Accessible.name: "Sessions"
            model: ["First", "Second"]
            header: Text { text: "Heading"; Accessible.role: Accessible.Heading; Accessible.name: text }
            footer: Text { text: "Footer"; Accessible.role: Accessible.StaticText; Accessible.name: text }
            delegate: Text {
                required property string modelData
                text: modelData; height: 40
                Accessible.role: Accessible.Button; Accessible.name: text
            }
        }
    )"));
    ASSERT_NE(root, nullptr);
    QAccessibleInterface* list = readerView(root);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i) {
        read << list->child(i)->text(QAccessible::Name);
        // The lookup has to work in both directions. If child() were sorted by position but
        // indexOfChild() still counted in order of creation, a reader would lose its place when
        // moving to the next row.
        EXPECT_EQ(list->indexOfChild(list->child(i)), i);
    }
    EXPECT_EQ(read.join(QLatin1Char(',')).toStdString(), "Heading,First,Second,Footer");
}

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

// Reads the ignored flag of the three controls around one opening and closing of the dialog.
TEST(ModalPopupForAReader, HidesTheScreenBehindWhileOpenAndGivesItBackOnClosing) {
    ViewHarness view;
    QQuickItem* root = view.load(QString::fromLatin1(kScreenWithADialog));
    ASSERT_NE(root, nullptr);
    // The dialog is reached through the root's alias, because a QML id is not visible from C++.
    QObject* dialog = root->property("dialog").value<QObject*>();
    QQuickItem* behind = view.find(QStringLiteral("behind"));
    QQuickItem* decoration = view.find(QStringLiteral("decoration"));
    EXPECT_FALSE(ignored(behind));

    QMetaObject::invokeMethod(dialog, "open");
    view.advance(std::chrono::milliseconds(500));
    // Looked up only now, after opening, while the items of the screen behind are found before it.
    QQuickItem* inside = view.find(QStringLiteral("inside"));
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(ignored(behind)) << "a reader reaches the screen behind the dialog";
    EXPECT_FALSE(ignored(inside)) << "the dialog's own controls are hidden from a reader";

    QMetaObject::invokeMethod(dialog, "close");
    view.advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(ignored(behind)) << "the screen stays hidden after the dialog closed";
    // The decoration was ignored before the dialog opened. Closing must restore what each item
    // had: clearing the flag everywhere would pass the check on "behind" and fail here.
    EXPECT_TRUE(ignored(decoration)) << "closing gave a decoration back to the reader";
}

// Only "opener" opens the dialog; a press on "elsewhere" opens nothing, but makes it a control
// that was pressed earlier.
const char* const kScreenWithAnOpener = R"(
    import QtQuick
    import Kinora
    Item {
        property alias dialog: dialog
        PrimaryButton { objectName: "elsewhere"; label: "Back"; y: 60 }
        PrimaryButton { objectName: "opener"; label: "Confirm"; onTapped: dialog.open() }
        ModalFrame {
            id: dialog
            accessibleName: "Complete"
            contentItem: Item {
                PrimaryButton { objectName: "inside"; label: "See all" }
            }
        }
    }
)";

// Covers two ways of knowing the opener: the control a reader pressed last, or the one that held
// the active focus when the dialog opened.
TEST(ModalPopupForAReader, GivesTheFocusBackToTheControlThatOpenedIt) {
    struct Case {
        const char* how;
        bool byReader;  // else the opener has the keyboard's focus, which moves into the dialog
    };
    for (const Case c : {Case{"pressed by a screen reader", true}, Case{"focused from the keyboard", false}}) {
        SCOPED_TRACE(c.how);
        ViewHarness view;
        QQuickItem* root = view.load(QString::fromLatin1(kScreenWithAnOpener));
        ASSERT_NE(root, nullptr);
        QObject* dialog = root->property("dialog").value<QObject*>();
        QQuickItem* opener = view.find(QStringLiteral("opener"));
        // A press from the reader elsewhere before: the focus goes to the last one only.
        readerView(view.find(QStringLiteral("elsewhere")))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        if (c.byReader) {
            // The press reaches onTapped, which opens the dialog, so this branch makes no call to
            // open() itself.
            readerView(opener)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            // The focus has to be on the opener before the dialog opens, as this branch sends no
            // press that could point to it.
            opener->forceActiveFocus();
            QMetaObject::invokeMethod(dialog, "open");
        }
        view.advance(std::chrono::milliseconds(500));
        // Without this check the keyboard case could pass for nothing: if the dialog never opened,
        // the opener would simply still have its focus.
        ASSERT_TRUE(dialog->property("visible").toBool());
        if (!c.byReader) {
            // Moves the focus off the opener, so that finding it there after closing shows a real
            // return.
            view.find(QStringLiteral("inside"))->forceActiveFocus();
        }
        QMetaObject::invokeMethod(dialog, "close");
        view.advance(std::chrono::milliseconds(500));
        EXPECT_EQ(view.window().activeFocusItem(), opener);
    }
}

}  // namespace
}  // namespace kinora::testing
