#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// Text fields of other applications through the desktop's accessibility
// interface. Offsets are in characters (Unicode code points), not UTF-16
// units. Every call is bounded by a short time-out, so an application that
// does not answer costs at most that.
class AccessibleText {
  public:
    // An element of another application, valid until that changes.
    struct Field {
        QString service;
        QString path;
        friend bool operator==(const Field &, const Field &) = default;
    };

    virtual ~AccessibleText() = default;

    // False when the accessibility bus cannot be reached: insertion is then
    // unsupported.
    virtual bool isAvailable() = 0;
    // The pointer's position on the screen; nothing when it cannot be read.
    virtual std::optional<QPoint> pointerPosition() = 0;
    // The editable text element at that point of the screen, in the
    // application whose window is there; nothing when there is none.
    virtual std::optional<Field> editableTextAt(QPoint point) = 0;
    virtual std::optional<QString> text(const Field &field) = 0;
    virtual std::optional<int> caretOffset(const Field &field) = 0;
    virtual bool setTextContents(const Field &field, const QString &text) = 0;
    virtual bool setCaretOffset(const Field &field, int offset) = 0;
};
