#pragma once

struct _XDisplay;

// Xlib's default error handler ends the process, and a window can vanish
// between two requests (the focused window closes while its class is read,
// the window under the pointer goes away while it is queried). Errors on the
// connections adopted here are counted and otherwise ignored; errors on any
// other connection go to the handler that was installed before.
namespace X11ErrorTrap {

void adopt(_XDisplay *display);
void release(_XDisplay *display);
// Errors seen on the connection since it was adopted.
int errorCount(_XDisplay *display);

} // namespace X11ErrorTrap
