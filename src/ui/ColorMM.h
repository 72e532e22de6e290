#pragma once

#include <QColor>
#include <QString>

// Colours from hexadecimal text or 0-255 components.
namespace ColorMM {

// "#RRGGBB" (either letter case); anything else, the empty text included,
// gives white.
QColor mm_colorWithHexString(const QString &hex, double alpha = 1.0);
QColor mm_colorWithIntR(int r, int g, int b);
QColor mm_colorWithIntR(int r, int g, int b, double alhpa);
// Each channel an independent whole percentage from 61 to 100: always light.
QColor mm_randomColor();

// The application's accent colour (0,175,204).
QColor accentColor();

} // namespace ColorMM
