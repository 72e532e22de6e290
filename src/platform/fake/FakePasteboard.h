/*
 * Keeps the clipboard text, primary selection and image in public fields. Each write logs its call
 * line before the refuseWrites check, so refused writes are recorded too.
 */
#pragma once

#include "platform/Pasteboard.h"

#include <QImage>
#include <QStringList>

// A clipboard in memory that records "clear", "set <text>",
// "primary <text>" and "image <width>x<height>".
class FakePasteboard : public Pasteboard {
public:
    QString text;
    QString primary;
    QImage image;
    bool refuseWrites = false;
    QStringList calls;

    void clearContents() override
    {
        calls << QStringLiteral("clear");
        text.clear();
    }
    bool setString(const QString &t) override
    {
        calls << QStringLiteral("set ") + t;
        if (refuseWrites)
            return false;
        text = t;
        return true;
    }
    QString string() override { return text; }
    bool setPrimaryString(const QString &t) override
    {
        calls << QStringLiteral("primary ") + t;
        if (refuseWrites)
            return false;
        primary = t;
        return true;
    }
    bool setImage(const QImage &i) override
    {
        calls << QStringLiteral("image %1x%2").arg(i.width()).arg(i.height());
        // A null image is refused even when writes are allowed; its log line reads "image 0x0".
        if (refuseWrites || i.isNull())
            return false;
        // Setting an image empties the text, so string() then returns empty; setString leaves the
        // image alone.
        text.clear();
        image = i;
        return true;
    }
};
