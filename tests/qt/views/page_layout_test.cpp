// Where the screens put their titles, lists and buttons, and the colours they draw them in,
// measured on the laid-out views at phone sizes.

#include <QColor>
#include <QImage>
#include <QRectF>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "counting_navigator.h"
#include "../../core/fakes/fake_workout_repository.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "ports/port_providers.h"
#include "theme/contrast.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// Each colour is far from what the tests expect without a host: the navy is #172957 by default and
// the black #4F4F4F. The pure red for icons is close to none of the dashboard icons' own colours,
// so a tinted icon stands out.
constexpr const char* kHostPalette =
    R"({"kinora_navy": "#5A1E6E", "icons_color": "#FF0000", "session_builder": "#FFD54F", "kinora_black": "#222222"})";

/// One screen in a window of a phone's size, over a fake workout backend (each call takes one
/// virtual second), in a module started on the ready-made workouts.
class Screen {
public:
    // The colours are the text of a JSON object, passed on to configure() with no workout
    // categories. The backend pointer is set by the repository's factory, so it is null until that
    // has run.
    explicit Screen(QSize windowSize, const char* colors = "{}")
        : view_({workoutRepositoryProvider.overrideWith([this](Ref& ref) {
                     backend = std::make_shared<fakes::FakeWorkoutRepository>(ref.loop());
                     backend->templates = {WorkoutTemplate{.id = 1, .name = "Squats", .tags = {"strength"}},
                                           WorkoutTemplate{.id = 2, .name = "Flow", .tags = {"yoga"}}};
                     backend->recommended = {WorkoutTemplate{.id = 2, .name = "Flow"}};
                     backend->attributes = {.modality = {"Strength"}, .duration = {20}, .areaOfBody = {"Core"}};
                     backend->equipment = {{.id = 3, .label = "Band"}};
                     return std::static_pointer_cast<IWorkoutRepository>(backend);
                 }),
                 systemNavigatorProvider.overrideWithValue(navigator)},
                windowSize) {
        configure(colors, "[]");
    }

    // Joins the two arguments into the module's JSON message, so colors must be a whole JSON
    // object and categories a whole array; "{}" and "[]" stand for no choice by the host. It may
    // be called again after the constructor, but before show() if the view is to load with the new
    // keys.
    void configure(const char* colors, const char* categories) {
        view_.store().notifier(moduleKeysManagerProvider)
            .updateModuleKeys(parseModuleKeysMessage(
                std::string(R"({"apiKey": "k", "userId": "u", "startingPage": "minis", "theme": {"colors": )") + colors +
                R"(}, "workout_categories": )" + categories + "}"));
        view_.settle();
    }

    /// Loads the view on a page above the start page, and lets its backend calls finish.
    QQuickItem* show(const char* qml) {
        // Puts a second page on the router's stack, so that going back has a page to return to.
        view_.store().read(routerProvider)->push("/workout");
        QQuickItem* root = view_.load(QStringLiteral("import QtQuick\nimport Kinora\n") + QLatin1String(qml));
        // At one virtual second for a backend call, this covers three calls made one after
        // another.
        view_.advance(3s);
        view_.grab();  // lays everything out
        return root;
    }

    // The first shown item of that name, or null when none is shown; use all() where a screen
    // repeats the name.
    QQuickItem* shown(const char* objectName) const {
        const std::vector<QQuickItem*> items = shownItems(view_, objectName);
        return items.empty() ? nullptr : items.front();
    }
    std::vector<QQuickItem*> all(const char* objectName) const { return shownItems(view_, objectName); }

    ViewHarness& view() { return view_; }
    std::shared_ptr<fakes::FakeWorkoutRepository> backend;
    // Must stay declared before view_, whose initializer copies this pointer into the navigator
    // override. Declared after it, the pointer would not yet be built at that moment.
    std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();

private:
    ViewHarness view_;
};

// Maps the item's own box to window coordinates, so that items with different parents can be
// compared.
QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

const QSize kPhoneSizes[] = {{390, 844}, {360, 640}};

// Runs each case at both phone sizes on a screen of its own, so no scroll position or route is
// carried over from one case to the next. The rule of a case picks the comparison in the switch
// below.
TEST(PageLayout, NothingLiesAcrossTheSheetEdgeOrUnderTheBackButton) {
    enum class Rule {
        offTheSheetEdge,      // wholly above or wholly below the sheet's top edge
        belowTheBackButton,   // starts under the back button's bottom (and clips what it scrolls)
        besideTheBackButton,  // shares no point with the back button
        atTheLeftMargin,      // starts 16 from the page's left edge, beside the back button
    };
    const struct {
        const char* name;
        const char* qml;
        const char* categories;
        const char* item;
        Rule rule;
    } cases[] = {
        {"builder: its title", "BuildrSessionInput {}", "[]", "session-builder-title", Rule::offTheSheetEdge},
        {"builder loading: the sheet", "SessionBuilderLoading {}", "[]", "page-sheet", Rule::belowTheBackButton},
        {"ready-made grid: its title", "WorkoutPregeneratedList {}", "[]", "workout-pregenerated-title",
         Rule::offTheSheetEdge},
        {"ready-made grid: the sheet, with the tint above it", "WorkoutPregeneratedList {}", "[]", "page-sheet",
         Rule::belowTheBackButton},
        {"ready-made grid: the list", "WorkoutPregeneratedList {}", "[]", "workout-pregenerated-body",
         Rule::belowTheBackButton},
        {"ready-made sections: its title", "WorkoutPregeneratedList {}",
         R"([{"name": "Yoga", "tags": ["yoga"]}])", "workout-pregenerated-title", Rule::offTheSheetEdge},
        {"ready-made sections: the list", "WorkoutPregeneratedList {}", R"([{"name": "Yoga", "tags": ["yoga"]}])",
         "workout-pregenerated-body", Rule::belowTheBackButton},
        {"ready-made loading: the sheet", "WorkoutPregeneratedLoading {}", "[]", "page-sheet",
         Rule::belowTheBackButton},
        {"health score loading: the title bar", "HealthScoreScreenLoading {}", "[]",
         "health-score-title-placeholder", Rule::besideTheBackButton},
        {"health score loading: the title's bars", "HealthScoreScreenLoading {}", "[]", "title-placeholder-bar",
         Rule::atTheLeftMargin},
        {"assessments loading: the title's bars", "AssessmentsLoadingList {}", "[]", "title-placeholder-bar",
         Rule::atTheLeftMargin},
        {"prescriptions loading: the title's bars", "PrescriptionCategoriesLoading {}", "[]",
         "title-placeholder-bar", Rule::atTheLeftMargin},
    };
    for (const QSize size : kPhoneSizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            Screen screen(size);
            // Replaces the empty categories set by the constructor. It comes before show() because
            // the categories decide whether the ready-made list is a grid or has sections.
            screen.configure("{}", c.categories);
            QQuickItem* loaded = screen.show(c.qml);
            QQuickItem* item = screen.shown(c.item);
            QQuickItem* back = screen.shown("custom-back-button");
            // Records the failure and goes on with the next case; an ASSERT would leave the test
            // and hide the results of the remaining ones.
            if (loaded == nullptr || item == nullptr || back == nullptr) {
                ADD_FAILURE() << "missing: the view, " << c.item << " or the back button";
                continue;
            }
            const QRectF rect = sceneRect(item);
            switch (c.rule) {
                case Rule::offTheSheetEdge: {
                    const qreal edge = sceneRect(screen.shown("page-sheet")).top();
                    // Touching the edge is allowed. With the sheet at 120, a title from 90 to 120
                    // or from 120 to 150 passes, while one from 110 to 130 lies across the edge
                    // and fails.
                    EXPECT_TRUE(rect.bottom() <= edge || rect.top() >= edge)
                        << "from " << rect.top() << " to " << rect.bottom() << ", sheet at " << edge;
                    break;
                }
                case Rule::belowTheBackButton:
                    EXPECT_GE(rect.top(), sceneRect(back).bottom());
                    EXPECT_GT(rect.top(), 0) << "the page's tint shows above it";
                    // Only the lists have names ending in -body. They scroll, so without clipping
                    // their rows would be drawn up over the back button; the sheets are not asked
                    // to clip.
                    if (QString::fromLatin1(c.item).endsWith(QLatin1String("-body"))) {
                        EXPECT_TRUE(item->clip()) << "what scrolls is cut at its top";
                    }
                    break;
                case Rule::besideTheBackButton:
                    // Rectangles that merely share an edge do not intersect, so the title bar may
                    // begin exactly where the button ends.
                    EXPECT_FALSE(rect.intersects(sceneRect(back)));
                    break;
                case Rule::atTheLeftMargin:
                    EXPECT_DOUBLE_EQ(rect.left(), 16);
                    EXPECT_FALSE(rect.intersects(sceneRect(back)));
                    break;
            }
        }
    }
}

TEST(PageLayout, TheBuildersLoadingViewLeadsBackOrOutOfTheModule) {
    // A new screen for each button, since the tap changes the router's stack.
    for (const char* button : {"custom-back-button", "custom-close-button"}) {
        SCOPED_TRACE(button);
        Screen screen(kPhoneSizes[0]);
        ASSERT_NE(screen.show("SessionBuilderLoading {}"), nullptr);
        QQuickItem* control = screen.shown(button);
        ASSERT_NE(control, nullptr);
        screen.view().tap(control);
        const bool backs = std::string(button) == "custom-back-button";
        // show() had made it two pages, so both buttons must take the loading view off the stack.
        // They differ in the next check: only the close button also asks the navigator to close
        // the module.
        EXPECT_EQ(screen.view().store().read(routerProvider)->pages().size(), 1U);
        EXPECT_EQ(screen.navigator->closeRequests, backs ? 0 : 1);
    }
}

TEST(PageColours, LockedQuestionsKeepTheirTypeInTheHeadingNavy) {
    const struct {
        const char* colors;
        QColor navy;
    } cases[] = {{"{}", QColor::fromRgba(0xFF172957)}, {kHostPalette, QColor::fromRgba(0xFF5A1E6E)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colors);
        Screen screen(kPhoneSizes[0], c.colors);
        ASSERT_NE(screen.show("BuildrSessionInput {}"), nullptr);
        const std::vector<QQuickItem*> titles = screen.all("question-tile-title");
        // Fixes the number of questions, so the loop below cannot pass by finding no titles.
        ASSERT_EQ(titles.size(), 4U);
        for (QQuickItem* title : titles) {
            EXPECT_EQ(property(title, "color").value<QColor>(), c.navy) << textOf(title).toStdString();
        }
        // Makes sure the colours above were read with a locked question on the screen; with all
        // tiles enabled the test would say nothing about locked ones.
        EXPECT_FALSE(property(screen.shown("expanded-tile-1"), "tileEnabled").toBool()) << "a locked tile is shown";
    }
}

/// Whether some pixel of `area` is within a small distance of `colour`.
bool drawsIn(const QImage& image, const QRectF& area, QColor colour) {
    // Cut to the image, so pixelColor is never asked for a point outside it; an area wholly
    // outside gives false. Scene coordinates are used as pixel positions, which holds at a device
    // pixel ratio of 1.
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            // Adds up the differences of the three channels and ignores alpha. For #3E66B9, which
            // is 62, 102, 185, a pixel of 66, 108, 190 is 15 away and counts; one of 70, 112, 195
            // is 28 away and does not.
            if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                    std::abs(seen.blue() - colour.blue()) <
                24) {
                return true;
            }
        }
    }
    return false;
}

TEST(PageColours, DashboardIconsKeepTheirOwnColoursUnderAHostIconColour) {
    // Taller than a phone, to have room for all five tiles: an icon below the grabbed image would
    // find none of its pixels in drawsIn().
    Screen screen({390, 1200}, kHostPalette);
    ASSERT_NE(screen.show("MovementHealthDashboard {}"), nullptr);
    const std::vector<QQuickItem*> icons = screen.all("dashboard-tile-icon");
    // Matched to the icons by position, so this list must follow the order in which the dashboard
    // shows its tiles. The last two share one colour.
    const QColor own[] = {QColor::fromRgb(0x3E66B9), QColor::fromRgb(0x38BFA7), QColor::fromRgb(0xF58E65),
                          QColor::fromRgb(0x172957), QColor::fromRgb(0x172957)};
    ASSERT_EQ(icons.size(), std::size(own));
    const QImage image = screen.view().grab();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(property(icons[i], "path").toString().toStdString());
        EXPECT_TRUE(drawsIn(image, sceneRect(icons[i]), own[i]));
        // The own colour nearest to red, #F58E65, is still 253 away from it by drawsIn()'s
        // measure, so an untinted icon cannot be taken for a tinted one.
        EXPECT_FALSE(drawsIn(image, sceneRect(icons[i]), QColor(Qt::red))) << "not tinted in the host's icon colour";
    }
}

TEST(PageColours, RaisedButtonLabelsReadOnTheirFill) {
    const struct {
        const char* name;
        const char* qml;
        const char* button;
    } cases[] = {
        {"error screen: GO BACK on the status red", "ErrorScreen {}", "error-go-back-button"},
        {"the primary colour", "PrimaryButton { label: 'Confirm' }", "primary-button"},
        {"a light host colour", "PrimaryButton { label: 'Confirm'; color: '#F1E643' }", "primary-button"},
        {"disabled", "PrimaryButton { label: 'Confirm'; enabled: false }", "primary-button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(kPhoneSizes[0]);
        ASSERT_NE(screen.show(c.qml), nullptr);
        QQuickItem* button = screen.shown(c.button);
        ASSERT_NE(button, nullptr);
        QQuickItem* label = nullptr;
        QQuickItem* fill = nullptr;
        // The screen may hold other buttons with the same item names, so only a label inside the
        // wanted button is taken.
        for (QQuickItem* item : screen.all("primary-button-label")) {
            label = button->isAncestorOf(item) ? item : label;
        }
        for (QQuickItem* item : screen.all("primary-button-surface")) {
            // The surface may be the button item itself, which isAncestorOf() does not count as
            // inside it.
            fill = button->isAncestorOf(item) || button == item ? item : fill;
        }
        ASSERT_NE(label, nullptr);
        ASSERT_NE(fill, nullptr);
        const QColor text = property(label, "color").value<QColor>();
        const QColor background = property(fill, "color").value<QColor>();
        // 4.5 to 1 is the least contrast WCAG level AA accepts for text of normal size.
        EXPECT_GE(contrastRatio(text.rgba(), background.rgba()), 4.5)
            << text.name().toStdString() << " on " << background.name().toStdString();
    }
}

TEST(PageColours, ADisabledBarButtonIsKinoraBlackAtThirtyPercentWithWhiteText) {
    const struct {
        const char* name;
        const char* colors;
        // Written without an alpha byte, which is harmless here because only the red, green and
        // blue parts are read.
        QRgb kinoraBlack;
    } palettes[] = {{"default", "{}", 0x4F4F4F}, {"host", kHostPalette, 0x222222}};
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        Screen screen(kPhoneSizes[0], p.colors);
        ASSERT_NE(screen.show("BuildrSessionInput {}"), nullptr);
        QQuickItem* button = screen.shown("build-session-button");
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(property(screen.shown("build-session"), "buttonEnabled").toBool()) << "nothing answered yet";
        // Between the rounded end and the label, over the bar's white.
        const QRectF rect = sceneRect(button);
        const QColor drawn = screen.view().grab().pixelColor(QPointF(rect.left() + 30, rect.center().y()).toPoint());
        // What a channel becomes at 30 percent over white: 0x4F is 79 and gives 23.7 + 178.5,
        // rounded to 202; 0x22 is 34 and gives 189. The checks allow 2 either way for the
        // renderer's own rounding.
        const auto overWhite = [](int channel) { return qRound(channel * 0.3 + 255 * 0.7); };
        EXPECT_NEAR(drawn.red(), overWhite(qRed(p.kinoraBlack)), 2) << drawn.name().toStdString();
        EXPECT_NEAR(drawn.green(), overWhite(qGreen(p.kinoraBlack)), 2) << drawn.name().toStdString();
        EXPECT_NEAR(drawn.blue(), overWhite(qBlue(p.kinoraBlack)), 2) << drawn.name().toStdString();
        EXPECT_EQ(property(screen.shown("build-session-label"), "color").value<QColor>(), QColor(Qt::white));
        EXPECT_EQ(textOf(screen.shown("build-session-label")), QStringLiteral("BUILD SESSION"));
    }
}

}  // namespace
}  // namespace kinora::testing
