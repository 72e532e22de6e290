/*
 * Loads the application's PNG resources as cached pixmaps at scale 2, encodes images as PNG or
 * JPEG bytes and writes them to files, and builds QR-code pictures. generatingTwoDimensionalCode
 * chains three steps: qrCodeModules (one pixel per module, from libqrencode),
 * createNonInterpolatedUIImageFormCIImage (nearest-pixel scaling to the requested points) and
 * imageNamed for the optional centre picture. Pixmaps are shared through the process-wide
 * QPixmapCache under keys prefixed "qx-image:", so a repeated lookup of a name skips the decode
 * while the cache still holds it.
 */
#include "ui/ImageMM.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <qrencode.h>

#include <cmath>

// Resources compiled into a static library register only when something
// refers to them.
static void initUiImages()
{
    Q_INIT_RESOURCE(ui_images);
}

namespace ImageMM {

namespace {

// Resource pictures are stored at twice their point size, so this is used as the device pixel
// ratio.
constexpr qreal kResourceScale = 2.0;

QString resourcePath(const QString &name)
{
    // The UI kit's own folder wins; otherwise the other folders under :/images are tried in the
    // order entryList returns them.
    const QString own = QStringLiteral(":/images/ui/%1.png").arg(name);
    if (QFile::exists(own))
        return own;
    const QDir root(QStringLiteral(":/images"));
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = QStringLiteral(":/images/%1/%2.png").arg(folder, name);
        if (QFile::exists(path))
            return path;
    }
    // An empty path tells imageNamed that no such picture exists.
    return {};
}

QByteArray encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives empty bytes, which writeBytes then refuses.
    if (!image.save(&buffer, format, quality))
        return {};
    return bytes;
}

bool writeBytes(const QByteArray &bytes, const QString &path)
{
    // A bare file name such as "out.png" has no slash and is refused, as are the empty bytes from
    // a failed encoding.
    if (path.isEmpty() || !path.contains(QLatin1Char('/')) || bytes.isEmpty())
        return false;
    const QString parent = QFileInfo(path).path();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(parent))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure, but the partly written file is left in place.
    return file.write(bytes) == bytes.size();
}

} // namespace

QPixmap imageNamed(const QString &name)
{
    // A function-local static runs initUiImages exactly once, on the first call, under the C++
    // rules for static initialisation.
    static const bool registered = (initUiImages(), true);
    Q_UNUSED(registered);
    if (name.isEmpty())
        return {};
    const QString key = QStringLiteral("qx-image:") + name;
    QPixmap pixmap;
    // A hit depends on the cache's size limit; an evicted entry is simply read from the resource
    // again.
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QString path = resourcePath(name);
    // Decoded into an image first: QPixmap::load keeps its own cache entry,
    // and setting the scale on that pixmap afterwards would copy every
    // picture, holding it twice.
    if (path.isEmpty())
        return {};
    // Our pictures are all PNG, which Qt reads itself: without format
    // detection the reader does not load every image-format plugin (and
    // their libraries) to ask each whether it knows the file.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // For example, a 64 × 64 pixel PNG draws as 32 × 32 points.
    image.setDevicePixelRatio(kResourceScale);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QImage mm_imageWithSize(const QSizeF &size, const std::function<void(QPainter &)> &draw)
{
    // The size is truncated: 10.7 × 4.2 becomes 10 × 4 pixels. A zero or negative size gives a
    // null image, which is returned as is.
    QImage image(int(size.width()), int(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // The image starts fully transparent, so only what draw paints is visible.
    image.fill(Qt::transparent);
    if (draw) {
        // The painter ends when this scope closes, before the image is returned.
        QPainter painter(&image);
        draw(painter);
    }
    return image;
}

QByteArray mm_PNGData(const QImage &image)
{
    // -1 lets the PNG writer use its default compression.
    return encode(image, "PNG", -1);
}

QByteArray mm_JPEGData(const QImage &image)
{
    return encode(image, "JPEG", 100);
}

bool mm_writeToFileAsPNG(const QImage &image, const QString &path)
{
    return writeBytes(mm_PNGData(image), path);
}

bool mm_writeToFileAsJPEG(const QImage &image, const QString &path)
{
    return writeBytes(mm_JPEGData(image), path);
}

QImage qrCodeModules(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return {};
    QRcode *code =
        QRcode_encodeData(int(utf8.size()), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M);
    if (code == nullptr)
        return {};
    constexpr int kQuiet = 1;
    // For example, a 21-module code gives a 23 × 23 pixel image.
    const int side = code->width + 2 * kQuiet;
    QImage modules(side, side, QImage::Format_Grayscale8);
    modules.fill(255);
    for (int y = 0; y < code->width; ++y) {
        uchar *line = modules.scanLine(y + kQuiet);
        for (int x = 0; x < code->width; ++x) {
            // libqrencode marks a dark module in the lowest bit of each byte; the other bits carry
            // other information.
            if (code->data[y * code->width + x] & 1)
                line[x + kQuiet] = 0;
        }
    }
    QRcode_free(code);
    return modules;
}

QImage createNonInterpolatedUIImageFormCIImage(const QImage &image, qreal size)
{
    if (image.isNull() || size <= 0)
        return {};
    // The smaller factor keeps the whole image within size. For the square QR image both factors
    // are equal: 46 pixels at size 92 gives scale 2 and a 92 × 92 bitmap.
    const qreal scale = std::min(size / image.width(), size / image.height());
    const int w = int(image.width() * scale);
    const int h = int(image.height() * scale);
    if (w <= 0 || h <= 0)
        return {};
    QImage bitmap =
        image.convertToFormat(QImage::Format_Grayscale8).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // For 92 pixels at size 92 the ratio is 1, giving one pixel per point.
    bitmap.setDevicePixelRatio(w / size);
    return bitmap;
}

QImage generatingTwoDimensionalCode(const QString &text, const QString &centerImage, qreal size)
{
    QImage code = createNonInterpolatedUIImageFormCIImage(qrCodeModules(text), size);
    if (code.isNull() || centerImage.isEmpty())
        return code;
    const QPixmap center = imageNamed(centerImage);
    if (center.isNull())
        return code;
    // The greyscale code is converted first so that the coloured centre picture can be painted on
    // it.
    QImage composed = code.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    composed.setDevicePixelRatio(code.devicePixelRatio());
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // This width is in points; a 16-point picture on a 100-point code is placed at (100 − 16) / 2
    // = 42.
    const qreal points = composed.width() / composed.devicePixelRatio();
    painter.drawPixmap(QRectF((points - 16) / 2, (points - 16) / 2, 16, 16), center, center.rect());
    painter.end();
    return composed;
}

} // namespace ImageMM
