#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

namespace kinora::qt {

/// How a picture is cut for the box that shows it: scaled to cover the box and cropped to it
/// (`crop`), or scaled to fit inside it, with its corners rounded to the box's corner radius.
/// The rounding is done once, when the picture is decoded, so a list of rounded pictures costs
/// what a list of square ones does and looks the same on every renderer.
struct PictureShape {
    /// The corner radius and the box, in the view's units; the decoder scales both to the pixels
    /// it is asked for.
    double radius = 0;
    QSizeF box;
    bool crop = false;

    /// "<radius>,<width>x<height>,crop|fit": a path segment of an image source.
    QString toText() const;
    static std::optional<PictureShape> fromText(QStringView text);
};

/// Reads the picture of `reader` as it shows in a box of `requested` pixels (the shape's own box
/// when no size is asked for): cropped to the box or fitted into it, with transparent corners
/// outside the rounding. A null image when it cannot be read.
QImage readShaped(QImageReader& reader, QSize requested, const PictureShape& shape);

}  // namespace kinora::qt
