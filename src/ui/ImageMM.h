#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// Pictures of the application and image encoding helpers.
namespace ImageMM {

// The picture of that name from the application's resources
// (:/images/<folder>/<name>.png, drawn at twice its size in points), or a null
// pixmap when there is none. The UI kit's own folder is searched first.
QPixmap imageNamed(const QString &name);

// An image of size points (whole pixels, truncated) with alpha, drawn by draw.
QImage mm_imageWithSize(const QSizeF &size, const std::function<void(QPainter &)> &draw);

QByteArray mm_PNGData(const QImage &image);
// JPEG at the best quality.
QByteArray mm_JPEGData(const QImage &image);

// Writes the encoded bytes straight to path, creating missing parent folders.
// False for an empty path, a path without a parent folder, a folder that
// cannot be made or a failed write.
bool mm_writeToFileAsPNG(const QImage &image, const QString &path);
bool mm_writeToFileAsJPEG(const QImage &image, const QString &path);

// The QR code of text as one black or white pixel per module, with a quiet
// zone of one module (null for a text that cannot be encoded, the empty one
// included).
QImage qrCodeModules(const QString &text);

// A square QR-code image of size points, modules as hard-edged pixel squares;
// when centerImage names a picture it is drawn 16 x 16 points in the middle.
QImage generatingTwoDimensionalCode(const QString &text, const QString &centerImage, qreal size);

// image scaled without smoothing by the smaller of size / width and
// size / height into a greyscale bitmap; the result measures size points.
QImage createNonInterpolatedUIImageFormCIImage(const QImage &image, qreal size);

} // namespace ImageMM
