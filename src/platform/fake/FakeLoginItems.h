/*
 * Keeps login items in a map from identifier to program. Each call logs a line before anything
 * else, so refused setEnabled calls still show in calls; failing leaves the map unchanged.
 */
#pragma once

#include "platform/LoginItems.h"

#include <QMap>
#include <QStringList>

class FakeLoginItems : public LoginItems {
public:
    QMap<QString, QString> enabledItems; // identifier -> program
    bool failing = false;
    QStringList calls; // "isEnabled <id>", "setEnabled <id> <program> <0|1>"

    bool isEnabled(const QString &identifier) override
    {
        calls << QStringLiteral("isEnabled ") + identifier;
        return enabledItems.contains(identifier);
    }
    bool setEnabled(const QString &identifier, const QString &program, bool enabled) override
    {
        calls << QStringLiteral("setEnabled %1 %2 %3").arg(identifier, program).arg(enabled ? 1 : 0);
        if (failing)
            return false;
        if (enabled)
            enabledItems.insert(identifier, program);
        else
            enabledItems.remove(identifier);
        return true;
    }
};
