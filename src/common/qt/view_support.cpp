#include "common/qt/view_support.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStringList>
#include <QSvgRenderer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/qt/file_picture_provider.h"
#include "common/qt/image_reading.h"
#include "common/qt/picture_shape.h"
#include "theme/qt/module_fonts.h"

namespace kinora::qt {

namespace {

QColor colorFromKey(const QString& key) {
    QColor color(QStringLiteral("#") + key);
    return color.isValid() ? color : QColor(Qt::black);
}

/// "<asset path>": a picture of the module's own (PNG, JPEG), scaled down to the requested size.
/// Going through a provider keeps the engine from loading every image plug-in to look the file
/// up, which it does for the first picture it loads by file or resource URL.
class AssetImageProvider final : public QQuickImageProvider {
public:
    AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        const QString path = id.startsWith(QLatin1String(":/")) ? id : QLatin1String(":/") + id;
        QImageReader reader(path);
        setFormatFromContent(reader);
        const QImage image = readScaledDown(reader, requestedSize);
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }
};

/// "<shape>/<percent-encoded path>": a picture from a local file or the module's resources, cut
/// to its box with rounded corners (PictureShape). With `asynchronous` set, the engine asks on
/// its loading thread, as it does for a file it decodes itself.
class ShapedPictureProvider final : public QQuickImageProvider {
public:
    ShapedPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        const auto shape = slash > 0 ? PictureShape::fromText(QStringView(id).left(slash)) : std::nullopt;
        if (!shape) {
            return {};
        }
        const QString path = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
        QImageReader reader(path);
        setFormatFromContent(reader);
        const QImage image = readShaped(reader, requestedSize, *shape);
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }
};

/// "<colour>/<asset path>": the SVG rendered at the requested size, every pixel in the colour
/// with the picture's own coverage; "original/<asset path>" keeps the picture's own colours.
class TintedIconProvider final : public QQuickImageProvider {
public:
    TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        if (slash <= 0) {
            return {};
        }
        const QString colorKey = id.left(slash);
        QString path = id.mid(slash + 1);
        if (!path.startsWith(QLatin1String(":/"))) {
            path.prepend(QLatin1String(":/"));
        }
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            return {};
        }
        const QSize natural = renderer.defaultSize().isEmpty() ? QSize(24, 24) : renderer.defaultSize();
        QSize target = requestedSize;
        if (target.width() <= 0 && target.height() <= 0) {
            target = natural;
        } else if (target.width() <= 0) {
            target.setWidth(qRound(target.height() * natural.width() / double(natural.height())));
        } else if (target.height() <= 0) {
            target.setHeight(qRound(target.width() * natural.height() / double(natural.width())));
        }
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        if (colorKey != QLatin1String("original")) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), colorFromKey(colorKey));
        }
        painter.end();
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }
};

std::vector<float> gaussianKernel(double sigma) {
    const int half = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(static_cast<std::size_t>(2 * half + 1));
    double sum = 0;
    for (int i = -half; i <= half; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[static_cast<std::size_t>(i + half)] = static_cast<float>(weight);
        sum += weight;
    }
    for (float& weight : kernel) {
        weight = static_cast<float>(weight / sum);
    }
    return kernel;
}

/// One pass of a separable blur: `target` line j, value i = the sum over the kernel's taps k, in
/// order, of kernel[k] · source value i + k − half of the same line (0 outside it). Lines are
/// `length` values `step` apart and start `lineStep` apart. Each tap is added to a whole line at
/// once, so the compiler can add it to several values at a time; every value still gets its taps
/// in the same order, and a tap that meets no coverage adds exactly 0, so the sums are the same as
/// value by value.
void blurLines(const std::vector<float>& source, std::vector<float>& target, const std::vector<float>& kernel,
               int lines, int length, int lineStep, int step) {
    const int half = static_cast<int>(kernel.size() / 2);
    std::vector<float> padded(static_cast<std::size_t>(length + 2 * half));
    std::vector<float> sums(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            padded[static_cast<std::size_t>(i + half)] = source[static_cast<std::size_t>(line * lineStep + i * step)];
        }
        std::fill(sums.begin(), sums.end(), 0.0F);
        for (std::size_t k = 0; k < kernel.size(); ++k) {
            const float weight = kernel[k];
            const float* from = padded.data() + k;
            float* into = sums.data();
            for (int i = 0; i < length; ++i) {
                into[i] += weight * from[i];
            }
        }
        for (int i = 0; i < length; ++i) {
            target[static_cast<std::size_t>(line * lineStep + i * step)] = sums[static_cast<std::size_t>(i)];
        }
    }
}

/// Separable Gaussian blur of the alpha coverage of a premultiplied image.
void blurAlpha(QImage& image, double sigma) {
    if (sigma <= 0) {
        return;
    }
    const std::vector<float> kernel = gaussianKernel(sigma);
    const int w = image.width();
    const int h = image.height();
    std::vector<float> alpha(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            alpha[static_cast<std::size_t>(y * w + x)] = static_cast<float>(qAlpha(line[x]));
        }
    }
    std::vector<float> pass(alpha.size());
    blurLines(alpha, pass, kernel, h, w, w, 1);  // rows
    blurLines(pass, alpha, kernel, w, h, 1, w);  // columns
    // White coverage; the caller recolours it.
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = qBound(0, qRound(alpha[static_cast<std::size_t>(y * w + x)]), 255);
            line[x] = qRgba(a, a, a, a);
        }
    }
}

/// The shadow cast by the white `coverage`, drawn `scale` pixels to the unit: blurred with the
/// blur radius (in units) and drawn in `color`, whose own alpha scales it.
QImage shadowOf(QImage coverage, double blur, double scale, const QColor& color) {
    // Blur radius to standard deviation, as the drop shadows of the design tools do.
    blurAlpha(coverage, blur > 0 ? (blur * 0.57735 + 0.5) * scale : 0);
    QPainter tint(&coverage);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(coverage.rect(), QColor(color.red(), color.green(), color.blue()));
    tint.end();
    QImage result(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter compose(&result);
    compose.setOpacity(color.alphaF());
    compose.drawImage(0, 0, coverage);
    compose.end();
    return result;
}

/// "<radius>/<blur>/<pad>/<colour>[/<ratio>]": a rounded rectangle of the colour, blurred with the
/// blur radius, inside a margin of `pad`; its middle row and column are one unit wide, so it
/// stretches as a nine-patch with borders of pad + ceil(radius) + 1. Lengths are in units, drawn
/// with `ratio` pixels to the unit (the screen's device pixel ratio, 1 when absent): Qt reads a
/// nine-patch's texture in device pixels, its borders at three pixels to the unit at ratio 3.
class ShadowProvider final : public QQuickImageProvider {
public:
    ShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const QStringList parts = id.split(QLatin1Char('/'));
        if (parts.size() != 4 && parts.size() != 5) {
            return {};
        }
        const double radius = qMax(0.0, parts[0].toDouble());
        const double blur = qMax(0.0, parts[1].toDouble());
        const int pad = qBound(0, parts[2].toInt(), 256);
        const QColor color = colorFromKey(parts[3]);
        const int corner = static_cast<int>(std::ceil(radius)) + 1;
        const int core = 2 * corner + 1;
        const int side = core + 2 * pad;
        const double scale = parts.size() == 5 ? qBound(1.0, parts[4].toDouble(), kMaxRatio) : 1.0;
        const int pixels = qMax(1, qRound(side * scale));
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.scale(scale, scale);
            painter.drawRoundedRect(QRectF(pad, pad, core, core), radius, radius);
        }
        QImage result = shadowOf(std::move(image), blur, scale, color);
        result.setDevicePixelRatio(scale);
        if (size != nullptr) {
            *size = result.size();
        }
        return result;
    }

private:
    /// The densest phone screens have four pixels to the unit.
    static constexpr double kMaxRatio = 4.0;
};

/// "<blur>/<pad>/<colour>/<width>x<height>/<pixel size>/<weight>/<family>/<text>" (family and
/// text percent-encoded): the drop shadow of one line of text centred in a box of width × height,
/// blurred with the blur radius, inside a margin of `pad`. Drawn one pixel to the unit whatever
/// the screen: a blurred shape shows no pixels, and a countdown asks for a new one every second.
class TextShadowProvider final : public QQuickImageProvider {
public:
    TextShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const QStringList parts = id.split(QLatin1Char('/'));
        if (parts.size() != 8) {
            return {};
        }
        const double blur = qBound(0.0, parts[0].toDouble(), 64.0);
        const int pad = qBound(0, parts[1].toInt(), 256);
        const QColor color = colorFromKey(parts[2]);
        const QStringList box = parts[3].split(QLatin1Char('x'));
        const int width = box.size() == 2 ? qBound(0, box[0].toInt(), kMaxSide) : 0;
        const int height = box.size() == 2 ? qBound(0, box[1].toInt(), kMaxSide) : 0;
        if (width == 0 || height == 0) {
            return {};
        }
        QFont font(QUrl::fromPercentEncoding(parts[6].toUtf8()));
        font.setPixelSize(qBound(1, parts[4].toInt(), kMaxSide));
        font.setWeight(static_cast<QFont::Weight>(qBound(1, parts[5].toInt(), 1000)));
        QImage image(width + 2 * pad, height + 2 * pad, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setPen(Qt::white);
            painter.setFont(font);
            painter.drawText(QRectF(pad, pad, width, height), Qt::AlignCenter,
                             QUrl::fromPercentEncoding(parts[7].toUtf8()));
        }
        QImage result = shadowOf(std::move(image), blur, 1.0, color);
        if (size != nullptr) {
            *size = result.size();
        }
        return result;
    }

private:
    /// Larger than any phone's screen in units.
    static constexpr int kMaxSide = 2048;
};

}  // namespace

void installViewSupport(QQmlEngine& engine) {
    loadModuleFonts();
    if (engine.imageProvider(QStringLiteral("kinora-icon")) == nullptr) {
        engine.addImageProvider(QStringLiteral("kinora-icon"), new TintedIconProvider);
    }
    if (engine.imageProvider(QStringLiteral("kinora-asset")) == nullptr) {
        engine.addImageProvider(QStringLiteral("kinora-asset"), new AssetImageProvider);
    }
    if (engine.imageProvider(QStringLiteral("kinora-picture")) == nullptr) {
        engine.addImageProvider(QStringLiteral("kinora-picture"), new ShapedPictureProvider);
    }
    installFilePictureProvider(engine);
    if (engine.imageProvider(QStringLiteral("kinora-shadow")) == nullptr) {
        engine.addImageProvider(QStringLiteral("kinora-shadow"), new ShadowProvider);
    }
    if (engine.imageProvider(QStringLiteral("kinora-text-shadow")) == nullptr) {
        engine.addImageProvider(QStringLiteral("kinora-text-shadow"), new TextShadowProvider);
    }
}

}  // namespace kinora::qt
