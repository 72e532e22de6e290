#pragma once

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// The application's look: one style and its light palette on every desktop,
// so that the pages' own colours (dark text on white) always read as drawn,
// whatever theme the desktop has. Set once, right after the application
// object is made; tests that draw windows set the same, so their pictures
// show what users see.
namespace QXAppLook {

inline void apply()
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
}

} // namespace QXAppLook
