#pragma once

#include <QByteArray>

struct _XDisplay;

// The application's own Xlib connection, for short queries on the main
// thread (an extension present, a selection owned) that need no event
// stream of their own. Each XOpenDisplay costs a connection, an
// authentication and the server's whole setup reply.
namespace X11QtDisplay {

// Qt's display when the application runs on X and `name` names that display
// (empty names the default one); null otherwise, and the caller opens its own.
_XDisplay *sharedFor(const QByteArray &name);

} // namespace X11QtDisplay
