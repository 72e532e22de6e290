#pragma once

// Putting the machine to sleep, as the system's own sleep command does.
class SystemSleep {
public:
    virtual ~SystemSleep() = default;

    // Asks the system to suspend now. False when the request could not be
    // made; the system may still refuse it later (policy, inhibitors).
    virtual bool sleepSystem() = 0;
};
