#pragma once

#include "platform/SystemSleep.h"

// Counts sleep requests instead of suspending the machine.
class FakeSystemSleep : public SystemSleep {
public:
    int requests = 0;
    bool failing = false;

    bool sleepSystem() override
    {
        if (failing)
            return false;
        ++requests;
        return true;
    }
};
