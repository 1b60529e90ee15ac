// Views on a screen of several device pixels to the unit, as on phones. Run with QT_SCALE_FACTOR
// set (ctest's kinora_view_tests.device_pixel_ratio_3); without it the tests skip.

#include <QPainter>
#include <QQuickImageProvider>
#include <QTest>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "view_harness.h"

namespace kinora::testing {
namespace {

TEST(DeviceResolution, AnIconIsDrawnFromItsSvgAtTheDevicePixelSize) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR (ctest: kinora_view_tests.device_pixel_ratio_3)";
    }
    ViewHarness view;
    const qreal ratio = view.window().devicePixelRatio();
    ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    constexpr int kAt = 10;
    constexpr int kSize = 24;
    ASSERT_NE(view.load(QStringLiteral("import QtQuick\nimport Kinora\nRectangle { color: 'white'\n"
                                       "SvgIcon { objectName: 'icon'; x: %1; y: %1; width: %2; height: %2; "
                                       "path: 'assets/icon_close.svg'; color: 'black' } }")
                            .arg(kAt)
                            .arg(kSize)),
              nullptr);
    // The picture's own size in units is its pixels over the ratio: it has as many pixels as the
    // icon covers on the screen, neither scaled up nor rendered larger and scaled down.
    EXPECT_DOUBLE_EQ(view.find(QStringLiteral("icon"))->implicitWidth(), kSize);
    const QImage shot = view.grab().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.width(), qRound(view.window().width() * ratio)) << "the window is drawn in device pixels";

    // The SVG drawn straight at the icon's device size, in black on white.
    const int device = qRound(kSize * ratio);
    QImage expected(device, device, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/assets/icon_close.svg")).render(&painter);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(expected.rect(), Qt::black);
    }
    QImage onWhite(expected.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, expected);

    // Drawn from the SVG at the device size, the icon's edges are as sharp as the SVG's own; a
    // picture rendered at the size in units and scaled up has soft edges several pixels wide.
    const int origin = qRound(kAt * ratio);
    const auto grey = [](QRgb pixel) { return qRed(pixel) > 40 && qRed(pixel) < 215; };
    int inked = 0;
    int wantedGrey = 0;
    int drawnGrey = 0;
    int flipped = 0;
    for (int y = 0; y < device; ++y) {
        for (int x = 0; x < device; ++x) {
            const QRgb want = onWhite.pixel(x, y);
            const QRgb drawn = shot.pixel(origin + x, origin + y);
            inked += qRed(want) < 128 ? 1 : 0;
            wantedGrey += grey(want) ? 1 : 0;
            drawnGrey += grey(drawn) ? 1 : 0;
            flipped += (qRed(want) < 128) != (qRed(drawn) < 128) ? 1 : 0;
        }
    }
    ASSERT_GT(inked, device) << "the icon has ink to compare";
    EXPECT_LT(flipped, inked / 10) << "the icon lies where the SVG puts it";
    EXPECT_LE(drawnGrey, wantedGrey + wantedGrey / 2) << "soft edges: " << drawnGrey << " grey pixels, the SVG has "
                                                      << wantedGrey;
}

TEST(DeviceResolution, APictureIsDecodedWithTheDevicePixelsOfItsBox) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR (ctest: kinora_view_tests.device_pixel_ratio_3)";
    }
    ViewHarness view;
    // The picture is 520 pixels square, more than the box needs at any ratio.
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nCachedImage { width: 120; height: 120; "
                                       "url: 'qrc:/assets/assessments_thumbnail.png' }")),
              nullptr);
    QQuickItem* picture = view.find(QStringLiteral("cached-image-picture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }, 5000)) << "Image.Ready";
    EXPECT_DOUBLE_EQ(picture->implicitWidth(), 120) << "decoded at 120 units times the ratio, in device pixels";
}

TEST(DeviceResolution, ASoftShadowIsTheShadowOfRatioOneScaledUp) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR (ctest: kinora_view_tests.device_pixel_ratio_3)";
    }
    ViewHarness view({}, {200, 140});
    const int ratio = qRound(view.window().devicePixelRatio());
    // A white panel on white, so that what is not white is the shadow.
    constexpr int kLeft = 40;
    constexpr int kTop = 40;
    constexpr int kWidth = 120;
    constexpr int kHeight = 60;
    ASSERT_NE(view.load(QStringLiteral("import QtQuick\nimport Kinora\nRectangle { color: 'white'\n"
                                       "Rectangle { x: %1; y: %2; width: %3; height: %4; radius: 12; color: 'white'\n"
                                       "SoftShadow { objectName: 'shadow'; radius: 12; blur: 8; offsetY: 0; "
                                       "color: 'black' } } }")
                            .arg(kLeft)
                            .arg(kTop)
                            .arg(kWidth)
                            .arg(kHeight)),
              nullptr);
    QQuickItem* shadow = view.find(QStringLiteral("shadow"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shadow->property("status").toInt() == 1; }, 5000)) << "Image.Ready";
    const int pad = shadow->property("pad").toInt();
    ASSERT_GT(pad, 4);

    // What the shadow is at ratio 1: its texture with one pixel to the unit, whose middle row and
    // column the nine-patch stretches along the panel's sides.
    const QString id = shadow->property("source").toUrl().toString().section(QLatin1Char('/'), 3);
    auto* provider = dynamic_cast<QQuickImageProvider*>(view.engine().imageProvider(QStringLiteral("kinora-shadow")));
    ASSERT_NE(provider, nullptr);
    QSize unitSize;
    const QImage unit = provider->requestImage(id.section(QLatin1Char('/'), 0, 3), &unitSize, QSize());
    ASSERT_FALSE(unit.isNull()) << qPrintable(id);
    const int middle = unit.width() / 2;
    // Qt reads a nine-patch's texture in device pixels: one drawn with a pixel to the unit would
    // be a third of the shadow's units, and its borders would reach past it (into whatever lies
    // beside it in the texture atlas) when Qt draws through the graphics hardware.
    EXPECT_DOUBLE_EQ(shadow->implicitWidth(), unit.width()) << "the texture has the screen's pixels to the unit";

    // Outside the panel's left and top sides, each unit of the screen shows the grey of that unit
    // of the texture: the shadow reaches as far and fades as it does at ratio 1.
    const QImage shot = view.grab().convertToFormat(QImage::Format_RGB32);
    const auto expectedGrey = [](QRgb texel) { return 255 - qAlpha(texel); };
    const auto drawnGrey = [&](int unitX, int unitY) { return qRed(shot.pixel(unitX * ratio + ratio / 2, unitY * ratio + ratio / 2)); };
    int worst = 0;
    QString where;
    for (int u = 0; u < pad; ++u) {
        const int left = std::abs(drawnGrey(kLeft - pad + u, kTop + kHeight / 2) - expectedGrey(unit.pixel(u, middle)));
        const int top = std::abs(drawnGrey(kLeft + kWidth / 2, kTop - pad + u) - expectedGrey(unit.pixel(middle, u)));
        if (std::max(left, top) > worst) {
            worst = std::max(left, top);
            where = QStringLiteral("%1 units into the pad, %2 side").arg(u).arg(left >= top ? "left" : "top");
        }
    }
    EXPECT_LE(worst, 12) << "the grey differs by " << worst << " at " << qPrintable(where);
    EXPECT_LT(drawnGrey(kLeft - 1, kTop + kHeight / 2), 235) << "the shadow shows beside the panel";
}

}  // namespace
}  // namespace kinora::testing
