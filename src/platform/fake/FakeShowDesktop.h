#pragma once

#include "platform/ShowDesktop.h"

// Counts show-desktop toggles and keeps the mode they would set.
class FakeShowDesktop : public ShowDesktop {
public:
    int toggles = 0;
    bool showing = false;
    bool failing = false;

    bool toggleShowDesktop() override
    {
        if (failing)
            return false;
        ++toggles;
        showing = !showing;
        return true;
    }
};
