/*
 * Turns a picture's shape into text and back, and decodes a picture cut to that shape.
 * `readShaped` first has the reader reduce a picture that is too large, then draws it centred on a
 * transparent image, and last keeps only what lies under a rounded mask.
 */
#include "common/qt/picture_shape.h"

#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kinora::qt {

QString PictureShape::toText() const {
    // A radius of 12 and a cropped box of 100 by 60 give "12,100x60,crop".
    return QStringLiteral("%1,%2x%3,%4")
        .arg(radius)
        .arg(box.width())
        .arg(box.height())
        .arg(crop ? QStringLiteral("crop") : QStringLiteral("fit"));
}

std::optional<PictureShape> PictureShape::fromText(QStringView text) {
    const auto parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto sides = parts[1].split(QLatin1Char('x'));
    // The flags start false, so a box without exactly two sides is refused along with sides that
    // are not numbers.
    bool ok[3] = {false, false, false};
    PictureShape shape;
    shape.radius = parts[0].toDouble(&ok[0]);
    if (sides.size() == 2) {
        shape.box = QSizeF(sides[0].toDouble(&ok[1]), sides[1].toDouble(&ok[2]));
    }
    if (!ok[0] || !ok[1] || !ok[2] || shape.radius < 0 || shape.box.isEmpty() ||
        (parts[2] != QLatin1String("crop") && parts[2] != QLatin1String("fit"))) {
        return std::nullopt;
    }
    shape.crop = parts[2] == QLatin1String("crop");
    return shape;
}

namespace {

/// The picture's scale in the box: the larger of the two side ratios to cover it, the smaller to
/// fit in it.
double scaleInBox(QSizeF natural, QSizeF box, bool crop) {
    // A 400x200 picture in a 100x100 box has the ratios 0.25 and 0.5: cropping takes 0.5 and draws
    // 200x100, fitting takes 0.25 and draws 100x50.
    const double across = box.width() / natural.width();
    const double down = box.height() / natural.height();
    return crop ? std::max(across, down) : std::min(across, down);
}

/// An opaque rounded rectangle over `size`, smoothed at its edges.
QImage roundedMask(QSize size, double radius) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return mask;
}

}  // namespace

QImage readShaped(QImageReader& reader, QSize requested, const PictureShape& shape) {
    reader.setAutoTransform(true);
    // A request with either side at zero or less falls back to the shape's own box.
    const QSizeF box = requested.isEmpty() ? shape.box : QSizeF(requested);
    // Decode no larger than needed: a large picture is scaled down by its reader.
    if (const QSizeF natural = reader.size(); !natural.isEmpty()) {
        if (const double scale = scaleInBox(natural, box, shape.crop); scale < 1) {
            // Rounded up, so that a cropped picture does not fall short of the box by part of a
            // pixel.
            reader.setScaledSize(QSize(static_cast<int>(std::ceil(natural.width() * scale)),
                                       static_cast<int>(std::ceil(natural.height() * scale))));
        }
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return {};
    }
    // Scaled again from the decoded size, which rounding or a skipped reduction can leave
    // different from the drawn size.
    const QSizeF drawn = QSizeF(picture.size()) * scaleInBox(picture.size(), box, shape.crop);
    const QSize shown = shape.crop ? box.toSize()
                                   : QSize(std::max(1, qRound(drawn.width())), std::max(1, qRound(drawn.height())));
    QImage result(shown, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The offset is negative where a cropped picture overhangs: 200 wide in a box of 100 starts at
    // -50, losing the same on both sides.
    painter.drawImage(QRectF(QPointF((shown.width() - drawn.width()) / 2, (shown.height() - drawn.height()) / 2), drawn),
                      picture);
    // A box 100 units wide drawn at 300 pixels turns a radius of 12 into 36, limited to half the
    // shorter side.
    const double pixelsPerUnit = box.width() / shape.box.width();
    const double radius = std::min({shape.radius * pixelsPerUnit, shown.width() / 2.0, shown.height() / 2.0});
    if (radius > 0) {
        // This mode keeps the drawn pixels in proportion to the mask's alpha, which clears the
        // corners.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, roundedMask(shown, radius));
    }
    return result;
}

}  // namespace kinora::qt
