#pragma once

#include <QImage>
#include <QString>

// The system clipboard the user copies and pastes with.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    virtual void clearContents() = 0;
    // Makes text the clipboard's only content; false when it did not take.
    virtual bool setString(const QString &text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual QString string() = 0;
    // Makes text the primary selection as well (what X11 pastes with the
    // middle button or Shift+Insert); false where there is none.
    virtual bool setPrimaryString(const QString &text) = 0;
    // Makes the picture the clipboard's only content; false when it did not
    // take (a null image never does).
    virtual bool setImage(const QImage &image) = 0;
};
