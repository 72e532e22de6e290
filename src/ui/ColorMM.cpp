/*
 * Builds QColors from "#RRGGBB" text or 0-255 integer components, always ending in
 * QColor::fromRgbF with each component divided by 255; it also gives random light colours and the
 * fixed accent colour.
 */
#include "ui/ColorMM.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace ColorMM {

QColor mm_colorWithHexString(const QString &hex, double alpha)
{
    static const QRegularExpression pattern(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    if (!pattern.match(hex).hasMatch())
        return QColor(Qt::white);
    // Once the pattern has matched, the six hex digits always parse. For example, "#FF8000" gives
    // 0xFF8000, which splits into 255, 128 and 0.
    const uint rgb = hex.mid(1).toUInt(nullptr, 16);
    return mm_colorWithIntR(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff), alpha);
}

QColor mm_colorWithIntR(int r, int g, int b)
{
    return mm_colorWithIntR(r, g, b, 1.0);
}

QColor mm_colorWithIntR(int r, int g, int b, double alhpa)
{
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alhpa));
}

QColor mm_randomColor()
{
    // bounded(61, 101) excludes 101, so each channel lies between 0.61 and 1.00.
    auto channel = [] { return float(QRandomGenerator::global()->bounded(61, 101) / 100.0); };
    const float r = channel();
    const float g = channel();
    const float b = channel();
    return QColor::fromRgbF(r, g, b, 1.0f);
}

QColor accentColor()
{
    return QColor(0, 175, 204);
}

} // namespace ColorMM
