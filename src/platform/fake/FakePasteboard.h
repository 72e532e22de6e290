#pragma once

#include "platform/Pasteboard.h"

#include <QStringList>

// A clipboard in memory that records "clear", "set <text>" and
// "primary <text>".
class FakePasteboard : public Pasteboard {
public:
    QString text;
    QString primary;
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
};
