#pragma once

// Clipboard traffic of a test's own X11 clients: owning a selection and
// reading one as another application would. Include after every Qt header
// (Xlib's macros clash with Qt's names).

#include "platform/XvfbServer.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace X11ClipboardPeer {

// A target the owner gives and its bytes.
struct Offer {
    Atom target;
    QByteArray bytes;
};

// Handles the client's events with handle, waiting 20 ms at a time for more,
// until stop is set.
template <class Handle> void serveUntil(Display *display, const std::atomic<bool> &stop, Handle handle)
{
    while (!stop) {
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            handle(e);
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 20);
    }
}

// The owner's answer to a request: TARGETS lists targets and the offers, an
// offered target gets its bytes, anything else is refused.
inline void answer(Display *display, const XSelectionRequestEvent &request, Atom targets, const QList<Offer> &offers)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Clients from before the property field was required leave it empty.
    reply.property = request.property == None ? request.target : request.property;
    const auto offer =
        std::find_if(offers.begin(), offers.end(), [&request](const Offer &o) { return o.target == request.target; });
    if (request.target == targets) {
        QList<Atom> offered{targets};
        for (const Offer &o : offers)
            offered << o.target;
        XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(offered.constData()), int(offered.size()));
    } else if (offer != offers.end()) {
        XChangeProperty(display, request.requestor, reply.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(offer->bytes.constData()), int(offer->bytes.size()));
    } else {
        reply.property = None;
    }
    XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent *>(&reply));
    XFlush(display);
}

// A paste: asks the owner of selection for target into property of window.
// The bytes (format 32 items as the client's longs), or nothing when the owner
// refuses or there is none.
inline std::optional<QByteArray> paste(Display *display, Window window, Atom selection, Atom target, Atom property)
{
    XDeleteProperty(display, window, property);
    XConvertSelection(display, selection, target, property, window, CurrentTime);
    XFlush(display);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        XEvent e;
        if (!XCheckTypedWindowEvent(display, window, SelectionNotify, &e)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 20);
            continue;
        }
        if (e.xselection.property == None)
            return std::nullopt;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after,
                           &data);
        const qsizetype itemSize = format == 32 ? qsizetype(sizeof(long)) : format / 8;
        QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(count) * itemSize);
        XFree(data);
        // Test offers are small: an incremental transfer would be a surprise.
        EXPECT_NE(type, XInternAtom(display, "INCR", False)) << "the owner answered incrementally";
        EXPECT_EQ(after, 0u);
        return bytes;
    }
    ADD_FAILURE() << "no answer from the selection's owner";
    return std::nullopt;
}

} // namespace X11ClipboardPeer
