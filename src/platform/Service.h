#pragma once

#include <QtGlobal>

#include <typeinfo>

// One slot per platform capability. The application installs the Linux
// implementations at start; tests install fakes. Reaching a capability that
// nobody installed is a programming error and stops the process loudly.
template <class Interface>
class Service {
public:
    static Interface &get()
    {
        Interface *p = slot();
        if (p == nullptr)
            qFatal("platform capability %s used before it was installed", typeid(Interface).name());
        return *p;
    }
    static bool isInstalled() { return slot() != nullptr; }
    static void install(Interface *implementation) { slot() = implementation; }

private:
    static Interface *&slot()
    {
        static Interface *p = nullptr;
        return p;
    }
};
