/*
 * Loads the player's countdown and its two dialogs as live QML in a ViewHarness, moves virtual
 * time by hand with advance, and judges the result by what the items expose as properties. The
 * dialog tests share a fixture that sets the dialog under test into a page with a button beneath
 * it and a counter for each thing that may happen. Taps go through the harness, the QML handlers
 * bump the counters, and the tests read them back through the property helper. A dialog must be
 * loaded before it is opened, and a second has to pass after an opening or a closing tap before
 * its state is checked.
 */
#include <QQmlContext>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/player/audio_settings.h"
#include "common/timer/timer_controller.h"
#include "features/workout/presentation/session/controllers/workout_audio_settings.h"
#include "phone_sizes.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// Reads through QQmlProperty with the object's own QML context, because attached names such as
// "Accessible.name" do not resolve through QObject::property. An unknown name yields an invalid
// QVariant, which converts to false, 0 or an empty string, so an expectation of false or 0 also
// holds for a misspelt name.
QVariant property(QObject* object, const char* name) {
    return QQmlProperty(object, QString::fromLatin1(name), qmlContext(object)).read();
}

TEST(PlayerCountdownView, PlaysOnlyWhileCountingAndKeepsCountingWhileHidden) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral("import Kinora\nPlayerCountdown { seconds: 30 }"));
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(property(root, "playing").toBool()) << "the first second, before the first tick";
    view.advance(1s);
    EXPECT_TRUE(property(root, "playing").toBool());
    EXPECT_EQ(property(root, "timeLeft").toString(), QStringLiteral("0:29"));

    // The provider is keyed by the duration: the 30 here must equal the seconds given in the QML,
    // or the test would reach another timer than the one the view shows.
    view.store().notifier(timerControllerProvider(30)).pause();
    view.settle();
    EXPECT_FALSE(property(root, "playing").toBool());
    view.store().notifier(timerControllerProvider(30)).start();
    view.settle();
    EXPECT_TRUE(property(root, "playing").toBool());

    // The pause and the restart cost no virtual second, so the count goes on from 0:29 and two
    // more seconds make 0:27.
    root->setProperty("hidden", true);
    view.advance(2s);
    EXPECT_EQ(property(root, "timeLeft").toString(), QStringLiteral("0:27")) << "hidden, it counts on";
    EXPECT_TRUE(view.store().exists(timerControllerProvider(30)));

    // Hiding the view keeps its timer, unloading it ends the timer: with the view gone nothing
    // uses the provider any more and the store drops it.
    view.unload();
    EXPECT_FALSE(view.store().exists(timerControllerProvider(30)));
}

/// A dialog over a button that counts its taps: what lies below must never get one.
class PlayerDialogView : public ::testing::Test {
protected:
    // The dialog's QML takes the place of %1, inside the page's scope, so it may use the ids page
    // and choices. It must set objectName to "dialog", by which the helpers below find it. The
    // result is null when the QML does not load, hence the assertion in the callers.
    QQuickItem* load(const QString& dialog) {
        QQuickItem* root = view.load(QStringLiteral(R"(
            import QtQuick
            import Kinora
            Item {
                id: page
                property int below: 0
                property int stays: 0
                property int leaves: 0
                property int resumes: 0
                AudioSettingsModel { id: choices; player: "workout" }
                Rectangle {
                    objectName: "below"
                    width: 60; height: 60
                    TapHandler { onTapped: page.below += 1 }
                }
                %1
            }
        )").arg(dialog));
        if (root != nullptr) {
            view.settle();
        }
        return root;
    }
    void open() {
        QMetaObject::invokeMethod(dialog(), "open");
        view.advance(1s);  // the popup's opening transition
    }
    QObject* dialog() { return view.root()->findChild<QObject*>(QStringLiteral("dialog")); }
    int count(const char* name) { return property(view.root(), name).toInt(); }
    bool isOpen() { return property(dialog(), "opened").toBool(); }
    QQuickItem* find(const char* name) { return view.find(QString::fromLatin1(name)); }

    ViewHarness view;
};

TEST_F(PlayerDialogView, LeaveDialogStaysOpenOnOutsideTapsAndRunsItsActions) {
    ASSERT_NE(load(QStringLiteral(R"(
        LeaveSessionDialog {
            objectName: "dialog"
            onStayChosen: page.stays += 1
            onLeaveChosen: page.leaves += 1
        })")),
              nullptr);
    open();
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(property(find("leave-dialog-title"), "text").toString(), QStringLiteral("Leave without finishing?"));
    EXPECT_EQ(property(find("leave-dialog-message"), "text").toString(),
              QStringLiteral("If you leave now, this session won\u2019t be saved."));
    EXPECT_EQ(property(find("leave-dialog-stay"), "Accessible.name").toString(), QStringLiteral("STAY AND FINISH"));
    EXPECT_EQ(property(find("leave-dialog-leave"), "Accessible.name").toString(), QStringLiteral("LEAVE ANYWAY"));

    view.tap(find("below"));
    view.advance(1s);
    EXPECT_TRUE(isOpen()) << "a tap outside does not close it";
    EXPECT_EQ(count("below"), 0) << "nor reaches what lies below";

    // The two numbers are running totals, not the change made by one tap: close gives 1 and 0,
    // stay 2 and 0, leave 2 and 1. The rows therefore depend on their order.
    struct Case {
        const char* button;
        int stays;
        int leaves;
    };
    const Case cases[] = {{"leave-dialog-close", 1, 0}, {"leave-dialog-stay", 2, 0}, {"leave-dialog-leave", 2, 1}};
    for (const Case& c : cases) {
        // The first row finds the dialog still open from the checks above; each tap closes it, so
        // the later rows open it again.
        if (!isOpen()) {
            open();
        }
        view.tap(find(c.button));
        view.advance(1s);
        EXPECT_FALSE(isOpen()) << c.button;
        EXPECT_EQ(count("stays"), c.stays) << c.button;
        EXPECT_EQ(count("leaves"), c.leaves) << c.button;
    }
    EXPECT_EQ(count("below"), 0);
}

TEST_F(PlayerDialogView, OnEveryPhoneTheDialogsButtonsAreAsWideAsTheThemeSaysOrTheCardAllows) {
    const struct {
        const char* qml;
        const char* card;
        std::vector<const char*> buttons;
    } dialogs[] = {
        {"LeaveSessionDialog { objectName: 'dialog' }", "leave-dialog-card", {"leave-dialog-stay", "leave-dialog-leave"}},
        {"AudioSettingsDialog { objectName: 'dialog'\n"
         "  AudioSettingsContent { width: parent.width; settings: choices } }",
         "audio-settings-dialog-card",
         {"audio-settings-confirm"}},
    };
    for (const QSize size : kPhoneSizes) {
        for (const auto& d : dialogs) {
            // The checks are the same for each size and dialog, so the trace is what tells which
            // pair failed.
            SCOPED_TRACE(std::string(d.card) + " at " + sizeName(size));
            view.resize(size);
            ASSERT_NE(load(QString::fromLatin1(d.qml)), nullptr);
            open();
            const QRectF card = windowRect(find(d.card));
            for (const char* name : d.buttons) {
                const QRectF button = windowRect(find(name));
                // The theme's 300 holds from a card width of 332 on; a narrower card decides
                // itself, so one of 320 would ask for buttons of 288.
                EXPECT_DOUBLE_EQ(button.width(), std::min(300.0, card.width() - 32)) << name;
                EXPECT_DOUBLE_EQ(button.height(), 50) << name;
                EXPECT_TRUE(card.contains(button)) << name;
            }
            view.unload();
        }
    }
}

TEST_F(PlayerDialogView, AudioSettingsToggleTheChoicesAndResumeAsThePlayerWas) {
    ASSERT_NE(load(QStringLiteral(R"(
        AudioSettingsDialog {
            id: dialog
            objectName: "dialog"
            onResumeAsked: page.resumes += 1
            AudioSettingsContent {
                width: parent.width
                settings: choices
                onConfirmed: dialog.confirm()
            }
        })")),
              nullptr);
    // Tells the dialog whether the player was playing, which later decides if closing asks to
    // resume. The argument travels as a QVariant, the type that QML functions without annotated
    // parameters take.
    const auto openFor = [this](bool playing) {
        QMetaObject::invokeMethod(dialog(), "openFor", Q_ARG(QVariant, playing));
        view.advance(1s);
        EXPECT_TRUE(isOpen());
    };

    openFor(true);
    // One tap turns the timing cues off; two taps turn the form tips off and on again. The
    // expected settings thus differ from the start in timingCues alone.
    view.tap(find("audio-settings-timing")->findChild<QQuickItem*>(QStringLiteral("circle-checkbox")));
    view.tap(find("audio-settings-tips")->findChild<QQuickItem*>(QStringLiteral("circle-checkbox")));
    view.tap(find("audio-settings-tips")->findChild<QQuickItem*>(QStringLiteral("circle-checkbox")));
    view.settle();
    EXPECT_EQ(view.store().read(audioSettingsControllerProvider),
              (AudioSettings{.audioName = true, .timingCues = false, .formTips = true}));
    // The store has the new choice already; this checks that the row in the dialog follows it.
    EXPECT_EQ(property(find("audio-settings-timing"), "value").toBool(), false);
    EXPECT_EQ(count("resumes"), 0) << "toggling does not resume";

    // Close resumes a player that was playing; on one that was not, it only closes.
    view.tap(find("audio-settings-dialog-close"));
    view.advance(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(count("resumes"), 1);
    openFor(false);
    view.tap(find("audio-settings-dialog-close"));
    view.advance(1s);
    EXPECT_EQ(count("resumes"), 1);

    // CONFIRM resumes whatever the player did before.
    openFor(false);
    view.tap(find("audio-settings-confirm"));
    view.advance(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(count("resumes"), 2);

    // A tap outside closes without resuming, and reaches nothing below.
    openFor(true);
    // The dialog was opened for a playing player, which the close button would resume. That the
    // count stays at 2 is due to the way of closing, not to the flag.
    view.tap(find("below"));
    view.advance(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(count("resumes"), 2);
    EXPECT_EQ(count("below"), 0);
}

}  // namespace
}  // namespace kinora::testing
