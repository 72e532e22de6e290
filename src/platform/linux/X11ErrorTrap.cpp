#include "platform/linux/X11ErrorTrap.h"

#include <X11/Xlib.h>

#include <map>
#include <mutex>

namespace {

std::mutex g_mutex;
std::map<Display *, int> g_adopted; // connection -> errors seen
XErrorHandler g_previous = nullptr;
bool g_installed = false;

int onError(Display *display, XErrorEvent *event)
{
    {
        std::lock_guard lock(g_mutex);
        auto it = g_adopted.find(display);
        if (it != g_adopted.end()) {
            ++it->second;
            return 0;
        }
    }
    return g_previous ? g_previous(display, event) : 0;
}

} // namespace

namespace X11ErrorTrap {

void adopt(Display *display)
{
    std::lock_guard lock(g_mutex);
    g_adopted[display] = 0;
    if (!g_installed) {
        g_previous = XSetErrorHandler(onError);
        g_installed = true;
    }
}

void release(Display *display)
{
    std::lock_guard lock(g_mutex);
    g_adopted.erase(display);
}

int errorCount(Display *display)
{
    std::lock_guard lock(g_mutex);
    auto it = g_adopted.find(display);
    return it == g_adopted.end() ? 0 : it->second;
}

} // namespace X11ErrorTrap
