/*
 * Checks how a picture is cropped or fitted to a box, scaled and given transparent rounded
 * corners, and how the shape is written as text and read back. The pictures are drawn here as
 * three colour bands, encoded as PNG in memory and read through a QImageReader, so the colours at
 * a few pixels tell which part was kept. The text form is checked by a round trip and by a list of
 * malformed texts.
 */
#include "common/qt/picture_shape.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace kinora::qt {
namespace {

/// A PNG of three vertical bands, red, green and blue, so a crop shows which part it kept.
QByteArray bands(int width, int height) {
    // RGB32 has no transparency, so a clear pixel in a result can only come from the shaping.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int third = width / 3;
    // The middle band takes what the division leaves over: a width of 100 would give 33, 34 and
    // 33.
    painter.fillRect(0, 0, third, height, Qt::red);
    painter.fillRect(third, 0, width - 2 * third, height, Qt::green);
    painter.fillRect(width - third, 0, third, height, Qt::blue);
    // Painting has to end before the image is saved.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QImage shaped(const QByteArray& png, QSize requested, const PictureShape& shape) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readShaped(reader, requested, shape);
}

TEST(PictureShapeTest, CutsThePictureToItsBoxWithTransparentRoundedCorners) {
    // In the first case 300x100 is scaled by 0.6 to 180x60 and its middle 40 columns, 70 to 110,
    // are kept. Green covers 60 to 120, so the left edge is green too. Fitted into 150x150, the
    // same picture becomes 150x50 and keeps its red edge. In the last case 300 pixels for a box of
    // 150 double the radius from 20 to 40.
    const struct {
        const char* name;
        QSize picture;
        QSize requested;
        PictureShape shape;
        QSize size;
        int radius;     // in the result's pixels
        QColor middle;  // the colour at the middle of the result
        QColor side;    // the colour half-way down its left edge
    } cases[] = {
        {"a wide picture cropped keeps its middle", {300, 100}, {40, 60}, {10, {40, 60}, true}, {40, 60}, 10, Qt::green, Qt::green},
        {"a wide picture fitted keeps all of it", {300, 100}, {150, 150}, {20, {150, 150}, false}, {150, 50}, 20, Qt::green, Qt::red},
        {"a small picture is scaled up to its box", {30, 30}, {76, 76}, {10, {76, 76}, true}, {76, 76}, 10, Qt::green, Qt::red},
        {"without a requested size, the shape's box", {300, 300}, {}, {20, {150, 150}, true}, {150, 150}, 20, Qt::green, Qt::red},
        {"twice the pixels, twice the radius", {300, 300}, {300, 300}, {20, {150, 150}, true}, {300, 300}, 40, Qt::green, Qt::red},
    };
    for (const auto& c : cases) {
        const QImage image = shaped(bands(c.picture.width(), c.picture.height()), c.requested, c.shape);
        ASSERT_EQ(image.size(), c.size) << c.name;
        const int w = image.width();
        const int h = image.height();
        EXPECT_EQ(image.pixelColor(w / 2, h / 2), c.middle) << c.name;
        EXPECT_EQ(image.pixelColor(0, h / 2), c.side) << c.name;
        // Each corner is cut along its arc: clear well outside it, whole just past where it ends.
        const int clear = c.radius * 15 / 100;
        // The offset is 1, 3 or 6 pixels for a radius of 10, 20 or 40. On the diagonal the arc
        // passes at about 0.29 of the radius from each edge, so 0.15 is well outside it.
        for (const QPoint corner : {QPoint(clear, clear), QPoint(w - 1 - clear, clear), QPoint(clear, h - 1 - clear),
                                    QPoint(w - 1 - clear, h - 1 - clear)}) {
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << c.name << " at " << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(image.pixelColor(c.radius + 1, 1).alpha(), 255) << c.name;
        EXPECT_EQ(image.pixelColor(1, c.radius + 1).alpha(), 255) << c.name;
    }
}

TEST(PictureShapeTest, ReadsBackTheTextItWritesAndRefusesAnyOther) {
    // The width of 76.5 shows that the text keeps fractions of the box.
    const PictureShape shape{.radius = 10, .box = QSizeF(76.5, 60), .crop = true};
    const auto read = PictureShape::fromText(shape.toText());
    ASSERT_TRUE(read.has_value()) << shape.toText().toStdString();
    EXPECT_EQ(read->radius, 10);
    EXPECT_EQ(read->box, QSizeF(76.5, 60));
    EXPECT_TRUE(read->crop);
    EXPECT_FALSE(PictureShape::fromText(QStringLiteral("20,150x150,fit"))->crop);

    // The texts cover missing fields, an unknown last word, a radius that is no number, a box
    // without a height, a zero width, a negative radius and a surplus field.
    for (const char* text : {"", "10", "10,60x60", "10,60x60,cover", "x,60x60,crop", "10,60,crop", "10,0x60,crop",
                             "-1,60x60,crop", "10,60x60,crop,extra"}) {
        EXPECT_FALSE(PictureShape::fromText(QString::fromLatin1(text)).has_value()) << text;
    }
}

}  // namespace
}  // namespace kinora::qt
