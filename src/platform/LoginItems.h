#pragma once

#include <QString>

// Programs the desktop starts when the user logs in, each known by an
// identifier.
class LoginItems {
public:
    virtual ~LoginItems() = default;

    // Whether the item is present and switched on.
    virtual bool isEnabled(const QString &identifier) = 0;
    // Switches the item on (starting program, an executable path) or off;
    // false when the change could not be made.
    virtual bool setEnabled(const QString &identifier, const QString &program, bool enabled) = 0;
};
