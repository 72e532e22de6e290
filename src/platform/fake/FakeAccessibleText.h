#pragma once

#include "platform/AccessibleText.h"

#include <QMap>
#include <QRect>
#include <QStringList>

// Text fields placed on a pretend screen: a field covers a rectangle of
// points; its text and caret (in characters) change as a real field's would.
class FakeAccessibleText : public AccessibleText {
  public:
    struct FakeField {
        QString text;
        int caret = 0;
    };

    bool available = true;
    QPoint pointer;
    QMap<QString, FakeField> fields;    // by path
    QMap<QString, QRect> areas;         // where each field is on the screen
    QStringList calls;

    bool isAvailable() override { return available; }
    std::optional<QPoint> pointerPosition() override { return pointer; }
    std::optional<Field> editableTextAt(QPoint point) override
    {
        for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
            if (it.value().contains(point))
                return Field{QStringLiteral(":1.1"), it.key()};
        }
        return std::nullopt;
    }
    std::optional<QString> text(const Field &f) override
    {
        if (!fields.contains(f.path))
            return std::nullopt;
        return fields[f.path].text;
    }
    std::optional<int> caretOffset(const Field &f) override
    {
        if (!fields.contains(f.path))
            return std::nullopt;
        return fields[f.path].caret;
    }
    bool setTextContents(const Field &f, const QString &t) override
    {
        calls << QStringLiteral("set %1 %2").arg(f.path, t);
        if (!fields.contains(f.path))
            return false;
        fields[f.path].text = t;
        // A field whose whole text is replaced puts its caret at the end.
        fields[f.path].caret = int(t.toUcs4().size());
        return true;
    }
    bool setCaretOffset(const Field &f, int offset) override
    {
        calls << QStringLiteral("caret %1 %2").arg(f.path).arg(offset);
        if (!fields.contains(f.path))
            return false;
        fields[f.path].caret = offset;
        return true;
    }
};
