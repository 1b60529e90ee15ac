/*
 * Draws pictures, videos and the empty-image placeholder inside the views that hold them, and
 * checks grabbed pixels and item geometry. The picture tests write image files to a temporary
 * directory, load a view through show() and wait in loaded() for the decoding, since a grab made
 * earlier would show an empty frame. One table of views serves both the test with a picture and
 * the test without one. The video test runs the cached video service over fake players and paints
 * the video's place blue, so that the corner check made for the blue pictures works there too.
 */
#include <QColor>
#include <QFont>
#include <QQmlComponent>
#include <QJSValue>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "../../core/fakes/fake_video.h"
#include "common/qt/file_picture_provider.h"
#include "common/video/video_player_service.h"
#include "view_harness.h"
#include "view_queries.h"

// Pictures, videos and their placeholders in the frames of the views that show them.

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

/// The views that show a picture: the QML of each with `%1` for the picture, the picture item's
/// name and the corner radius of its frame.
struct PictureView {
    // Used only in failure messages.
    const char* name;
    const char* qml;
    const char* picture;
    double radius;
    double placeholderWidth;  // the empty-image placeholder's width without a picture
};

// The radius must match the frame's real corner, as expectRoundedCorners() derives its sample
// points from it. The last number is checked exactly by the placeholder test, so a change to a
// view's layout has to be followed here.
const PictureView kPictureViews[] = {
    {"workout grid item", "WorkoutItem { width: 180; height: 220; workoutName: 'Core'; imageUrl: '%1' }",
     "cached-image-picture", 20, 168},
    {"recommended workout",
     "WorkoutRecommendedItem { width: 350; workoutName: 'Core'; summary: 'Ten minutes'; imageUrl: '%1' }",
     "workout-recommended-picture", 10, 76},
    {"overview exercise", "ListItemExercise { width: 350; name: 'Bridge'; imageUrl: '%1' }", "cached-image-picture",
     10, 60},
    {"prescription tile", "ExerciseItem { currentPrescribedExecise: ({name: 'Bridge', exerciseImage: '%1'}) }",
     "cached-image-picture", 20, 150},
};

// The white ground with a margin of 20 gives the corners something to show that is clearly not the
// picture. Any marker inside qml must be filled in before the call, because the text put in for %1
// here is not searched again. Returns null if the view does not load.
QQuickItem* show(ViewHarness& view, const QString& qml) {
    return view.load(QStringLiteral("import QtQuick\nimport Kinora\n"
                                    "Rectangle { width: 390; height: 400; color: 'white'\n"
                                    "  Item { x: 20; y: 20; width: childrenRect.width; height: childrenRect.height\n%1 } }")
                         .arg(qml));
}

/// Waits for a picture's decoding, which the engine does on its own thread.
bool loaded(ViewHarness& view, QQuickItem* picture) {
    // Waits in real time, up to 5 s, because the decoding thread does not follow the harness's
    // clock. A missing item gives false at once; a picture that fails to load never gets status 1
    // and gives false after the full wait.
    return picture != nullptr && QTest::qWaitFor([&] {
        view.settle();
        return picture->property("status").toInt() == 1;  // Image.Ready
    }, 5000);
}

/// Blue, as the test picture and the directory's pictures are; the frames behind them are white
/// or light grey (a shadow).
bool isPicture(QColor c) { return c.blue() - c.red() > 60; }
// White, at 255 in each channel, passes, and pure blue fails with a red of 0. No colour satisfies
// both tests: a picture needs blue more than 60 above red, a frame less than 16 apart. A blend in
// between satisfies neither and fails whichever check it meets.
bool isFrame(QColor c) { return c.red() > 180 && std::abs(c.red() - c.blue()) < 16; }

/// Whether the picture's top left corner shows the frame behind it, cut along its arc, while the
/// middle of its top edge shows the picture.
void expectRoundedCorners(ViewHarness& view, QQuickItem* picture, double radius, const char* name) {
    const QImage screen = view.grab();
    const QPointF origin = picture->mapToScene(QPointF(0, 0));
    // How far in from the corner to sample: 3 for a radius of 20, 1 for 10 or 12. That point is
    // still outside the arc: at radius 20 it lies 17 across and 17 down from the arc's centre,
    // about 24 away, so the frame must show there.
    const int clear = static_cast<int>(radius * 0.15);
    // The top left and the bottom right corner; the extra 1 leads to the last pixel inside the
    // picture rather than the first one past it.
    const QPoint corners[] = {
        (origin + QPointF(clear, clear)).toPoint(),
        (origin + QPointF(picture->width() - 1 - clear, picture->height() - 1 - clear)).toPoint(),
    };
    for (const QPoint at : corners) {
        EXPECT_TRUE(isFrame(screen.pixelColor(at))) << name << ": " << screen.pixelColor(at).name().toStdString()
                                                   << " at " << at.x() << "," << at.y();
    }
    const QPoint edge = (origin + QPointF(picture->width() / 2, 2)).toPoint();
    EXPECT_TRUE(isPicture(screen.pixelColor(edge))) << name << ": " << screen.pixelColor(edge).name().toStdString();
    // Just inside the left side, 2 below where the arc ends. Together with the point on the top
    // edge it shows that the picture reaches its frame's sides; a smaller picture with white
    // around it would pass the corner checks alone.
    const QPoint side = (origin + QPointF(2, radius + 2)).toPoint();
    EXPECT_TRUE(isPicture(screen.pixelColor(side))) << name << ": " << screen.pixelColor(side).name().toStdString();
}

TEST(PictureFrames, PicturesKeepTheRoundedCornersOfTheirFrames) {
    QTemporaryDir dir;
    QImage blue(300, 200, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    const QString file = dir.filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(blue.save(file));
    const QString url = QUrl::fromLocalFile(file).toString();

    for (const PictureView& v : kPictureViews) {
        ViewHarness view;
        ASSERT_NE(show(view, QString::fromLatin1(v.qml).arg(url)), nullptr) << v.name;
        QQuickItem* picture = view.find(QLatin1String(v.picture));
        ASSERT_TRUE(loaded(view, picture)) << v.name;
        expectRoundedCorners(view, picture, v.radius, v.name);
    }

    ViewHarness view;
    // This view names a picture bundled with the module instead of a URL, so the check relies on
    // that picture being blue at the sampled edges.
    ASSERT_NE(show(view, QStringLiteral("DirectoryEntry { picture: 'assets/assessments_thumbnail.png'; "
                                        "highlightColor: 'red'; name: 'Assessments' }")),
              nullptr);
    QQuickItem* picture = view.find(QStringLiteral("directory-entry-picture"));
    ASSERT_TRUE(loaded(view, picture));
    expectRoundedCorners(view, picture, 10, "directory panel");
}

// A picture the cache holds comes through the module's file provider; it must draw exactly what
// the engine draws from the file itself, for every fill mode and box.
TEST(PictureFrames, APictureFromTheFileProviderDrawsAsTheSameFileDoes) {
    QTemporaryDir dir;
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Colours that change from pixel to pixel, so a crop, shift or scaling that differs
            // between the two sources changes the grabbed image; a plain colour would hide it.
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x * y) % 256));
        }
    }
    const QString jpeg = dir.filePath(QStringLiteral("photo"));  // no suffix, as in the cache
    const QString png = dir.filePath(QStringLiteral("drawing"));
    // The format is named because QImage::save would otherwise guess it from the suffix, and these
    // files have none.
    ASSERT_TRUE(picture.save(jpeg, "JPEG", 80));
    ASSERT_TRUE(picture.save(png, "PNG"));

    struct Case {
        const char* fill;
        int width;
        int height;
    };
    for (const QString& file : {jpeg, png}) {
        // A square and a wide box that crop, one that leaves bars and one that distorts. The 400
        // wide box is larger than the 320 wide picture, so enlarging is covered as well.
        for (const Case c : {Case{"PreserveAspectCrop", 87, 87}, Case{"PreserveAspectFit", 150, 90},
                             Case{"PreserveAspectCrop", 400, 120}, Case{"Stretch", 60, 200}}) {
            SCOPED_TRACE(file.toStdString() + " " + c.fill + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
            // The source size follows the item's box, so each source is asked for the picture at
            // that size and the provider's scaling is compared too, not just its decoding.
            const QString item = QStringLiteral(
                "Image { objectName: '%1'; width: %2; height: %3; asynchronous: true; autoTransform: true; "
                "fillMode: Image.%4; sourceSize.width: width; sourceSize.height: height; source: '%5' }");
            std::vector<QImage> shots;
            for (const QUrl& source : {QUrl::fromLocalFile(file), qt::filePictureSource(file)}) {
                ViewHarness view;
                // The fill mode and the source go in with one call, which replaces both markers in
                // a single pass. In a chain of calls, a percent sign in the source's URL could be
                // taken for a marker.
                ASSERT_NE(show(view, item.arg(QStringLiteral("picture")).arg(c.width).arg(c.height).arg(
                                         QLatin1String(c.fill), source.toString())),
                          nullptr);
                ASSERT_TRUE(loaded(view, view.find(QStringLiteral("picture"))));
                shots.push_back(view.grab());
            }
            EXPECT_EQ(shots[0], shots[1]);
        }
    }
}

TEST(PictureFrames, ThePlaceholderTextFitsItsBoxAtEverySizeAndTakesItsStyleWhereThereIsRoom) {
    for (const PictureView& v : kPictureViews) {
        ViewHarness view;
        ASSERT_NE(show(view, QString::fromLatin1(v.qml).arg(QString())), nullptr) << v.name;
        QQuickItem* box = view.find(QStringLiteral("empty-image"));
        QQuickItem* text = view.find(QStringLiteral("empty-image-text"));
        ASSERT_TRUE(box != nullptr && text != nullptr) << v.name;
        // Confirms the box has the size this row is meant to cover before the text is measured in
        // it.
        ASSERT_DOUBLE_EQ(box->width(), v.placeholderWidth) << v.name;
        EXPECT_EQ(textOf(text), QStringLiteral("No image found for this exercise.")) << v.name;

        const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        const double contentWidth = property(text, "contentWidth").toDouble();
        const double contentHeight = property(text, "contentHeight").toDouble();
        // The place of the drawn text, taken as centred in its item: content 50 wide in an item of
        // 60 starts 5 in. Content larger than the item gives a negative offset, so text that
        // spills out is caught by the check against the box.
        const QRectF painted = text->mapRectToScene(QRectF((text->width() - contentWidth) / 2,
                                                           (text->height() - contentHeight) / 2, contentWidth,
                                                           contentHeight));
        EXPECT_TRUE(boxRect.contains(painted)) << v.name << ": " << painted.width() << " x " << painted.height()
                                               << " in " << boxRect.width() << " x " << boxRect.height();
        EXPECT_FALSE(property(text, "truncated").toBool()) << v.name;

        // The size the style asks for; fontInfo below gives the size really used, which is smaller
        // when the text was shrunk to fit.
        const int styleSize = property(text, "font").value<QFont>().pixelSize();
        const int shownSize = property(text, "fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
        // By the table, the boxes of 168 and 150 must keep the full size, while those of 76 and 60
        // may shrink the text, down to 6 pixels.
        if (v.placeholderWidth >= 150) {
            EXPECT_EQ(shownSize, styleSize) << v.name << ": a large box keeps the title-small size";
        }
        EXPECT_GE(shownSize, 6) << v.name;
    }
}

/// Paints the video output's place blue, as a decoded picture would be: the software renderer of
/// the tests draws no video frames.
void paintVideo(ViewHarness& view, QQuickItem* output) {
    QQmlComponent picture(&view.engine());
    picture.setData("import QtQuick\nRectangle { anchors.fill: parent; color: 'blue' }", QUrl());
    // Created in two steps so that the item has its parent before completeCreate() finishes the
    // bindings; anchors.fill needs that parent.
    auto* stand = qobject_cast<QQuickItem*>(picture.beginCreate(view.engine().rootContext()));
    ASSERT_NE(stand, nullptr) << picture.errorString().toStdString();
    // The QObject parent owns the rectangle and deletes it with the output; the visual parent on
    // the next line is what puts it in the scene. One does not imply the other.
    stand->setParent(output);
    stand->setParentItem(output);
    picture.completeCreate();
    view.settle();
}

TEST(VideoFrames, TheWholeVideoShowsInItsFrameWithTheFramesRoundedCorners) {
    const struct {
        const char* name;
        const char* qml;
    } cases[] = {
        {"workout coming-up view",
         "WorkoutSessionComingUpScreen { shown: ({label: 'get ready', seconds: 5, exerciseName: 'Squat', "
         "videoUrl: '%1'}) }"},
        {"lead-in box of the prescription preview", "ExerciseVideoBox { width: 320; url: '%1' }"},
        {"exercise view's box", "ExerciseVideoBox { width: 343; square: false; url: '%1' }"},
        {"assessment dialog", "Item { AssessmentCompleteDialog { title: 'Squat'; heading: 'Switch sides'; "
                              "secondaryLabel: 'Go back'; videoUrl: '%1' } }"},
    };
    const std::string url = "https://media.test/squat.mp4";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness view({videoServiceProvider.overrideWith([&url](Ref& ref) -> std::shared_ptr<VideoPlayerService> {
            auto cache = std::make_shared<fakes::FakeCache>(ref.loop());
            // The clip counts as already cached, so no case depends on a download.
            cache->files[url] = "/cache/squat.mp4";
            auto players = std::make_shared<fakes::FakePlayers>(ref.loop());
            players->videoWidth = 320;  // 4:3, as the sample clips
            players->videoHeight = 240;
            return std::make_shared<CachedVideoPlayerService>(cache, players, VideoPlayerOptions{});
        })});
        ASSERT_NE(view.load(QStringLiteral("import QtQuick\nimport Kinora\n") +
                            QString::fromLatin1(c.qml).arg(QString::fromStdString(url))),
                  nullptr);
        // A popup stays closed until open() is called, and its content is then not visible. The
        // search covers all descendants because the dialog sits inside a plain Item; the views
        // without a popup are left as they are.
        for (QObject* dialog : view.root()->findChildren<QObject*>()) {
            if (dialog->inherits("QQuickPopup")) {
                QMetaObject::invokeMethod(dialog, "open");
            }
        }
        view.advance(1s);
        QQuickItem* video = view.find(QStringLiteral("cached-video-player-video"));
        QQuickItem* box = view.find(QStringLiteral("cached-video-player-view"));
        ASSERT_TRUE(video != nullptr && box != nullptr && video->isVisible());

        EXPECT_NEAR(video->width() / video->height(), 4.0 / 3.0, 0.01) << "the video at its own ratio";
        const QRectF shown = video->mapRectToItem(box, QRectF(0, 0, video->width(), video->height()));
        // Half a unit of slack on each side, for sizes that do not come out whole when the 4:3
        // video is fitted.
        EXPECT_TRUE(QRectF(0, 0, box->width(), box->height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
            << "nothing of it cut: " << shown.width() << " x " << shown.height() << " in " << box->width() << " x "
            << box->height();
        // Comes after the geometry checks and before the corner check, which would otherwise find
        // no blue where the video belongs.
        paintVideo(view, view.find(QStringLiteral("cached-video-player-output")));
        expectRoundedCorners(view, video, 12, c.name);
    }
}

}  // namespace
}  // namespace kinora::testing
