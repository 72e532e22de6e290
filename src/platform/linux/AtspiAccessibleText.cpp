/*
 * Finds and edits the editable text element under the pointer over the AT-SPI accessibility bus.
 * editableTextAt asks X11 for the process that owns the window under the pointer, matches it to a
 * registered application through the process id behind its bus connection, hit-tests that
 * application's windows down to the deepest element at the point, then searches depth first below
 * it for editable text. Impl holds the session bus, a lazily connected accessibility bus and a
 * lazily opened X display. Every D-Bus call blocks with a timeout, and any failure gives an empty
 * result.
 */
#include "platform/linux/AtspiAccessibleText.h"

#include "platform/linux/X11ErrorTrap.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QSet>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The registry's root object lists the applications as its children.
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// objectReference treats a reference to this path as no object.
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");
// Bit index into the first word of the state set that GetState returns.
constexpr uint kStateEditable = 7;
// Bounds of the search below the element under the point.
constexpr int kMaxDepth = 8;
constexpr int kMaxVisited = 200;
// Bounds the hit-test descent in editableTextAt, so an element that keeps reporting a new child
// cannot hold the loop.
constexpr int kMaxHitDepth = 32;

using Field = AccessibleText::Field;

// Reads an array of (service, object path) structures, the form GetChildren returns; an empty
// array gives an empty list.
QList<Field> objectList(const QVariant &value)
{
    QList<Field> out;
    const QDBusArgument arg = value.value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString service;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> service >> path;
        arg.endStructure();
        out.append({service, path.path()});
    }
    arg.endArray();
    return out;
}

// Reads one (service, path) structure. An empty service, an empty path or the null path means
// there is no object.
std::optional<Field> objectReference(const QVariant &value)
{
    const QDBusArgument arg = value.value<QDBusArgument>();
    QString service;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> service >> path;
    arg.endStructure();
    if (service.isEmpty() || path.path().isEmpty() || path.path() == kNullPath)
        return std::nullopt;
    return Field{service, path.path()};
}

} // namespace

struct AtspiAccessibleText::Impl {
    QDBusConnection session;
    QByteArray displayName;
    std::optional<QDBusConnection> bus;
    // The name comes from this Impl's address, so separate instances keep separate private
    // connections.
    QString busName = QStringLiteral("quellix-a11y-%1").arg(quintptr(this));
    Display *display = nullptr;

    Impl(QDBusConnection s, QByteArray name) : session(std::move(s)), displayName(std::move(name)) {}
    ~Impl()
    {
        if (bus)
            QDBusConnection::disconnectFromBus(busName);
        if (display) {
            X11ErrorTrap::release(display);
            XCloseDisplay(display);
        }
    }

    // Asks the session bus for the accessibility bus address on first use, or after the connection
    // drops. It reconnects under busName after dropping any old connection of that name. Returns
    // null when no address comes back or the connection fails.
    QDBusConnection *a11yBus()
    {
        if (bus && bus->isConnected())
            return &*bus;
        QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        // The address lookup gets four times the per-call timeout.
        const QDBusMessage reply = session.call(ask, QDBus::Block, kCallTimeoutMs * 4);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return nullptr;
        const QString address = reply.arguments().first().toString();
        if (address.isEmpty())
            return nullptr;
        if (bus)
            QDBusConnection::disconnectFromBus(busName);
        bus = QDBusConnection::connectToBus(address, busName);
        return bus->isConnected() ? &*bus : nullptr;
    }

    // Error replies and timeouts both give nullopt.
    std::optional<QDBusMessage> call(const Field &target, const QString &interface, const QString &method,
                                     const QVariantList &args = {})
    {
        QDBusConnection *c = a11yBus();
        if (!c)
            return std::nullopt;
        QDBusMessage m = QDBusMessage::createMethodCall(target.service, target.path, interface, method);
        m.setArguments(args);
        const QDBusMessage reply = c->call(m, QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return std::nullopt;
        return reply;
    }

    std::optional<QVariant> first(const Field &target, const QString &interface, const QString &method,
                                  const QVariantList &args = {})
    {
        const std::optional<QDBusMessage> reply = call(target, interface, method, args);
        if (!reply || reply->arguments().isEmpty())
            return std::nullopt;
        return reply->arguments().first();
    }

    // Opens the display named at construction, or the default display when the name is empty. A
    // failed open is tried again on the next call.
    Display *x()
    {
        if (!display) {
            display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
            // A window may vanish between two queries.
            if (display)
                X11ErrorTrap::adopt(display);
        }
        return display;
    }

    // The process owning the client window under the pointer, with the
    // pointer's root position.
    std::optional<std::pair<qint64, QPoint>> windowUnderPointer()
    {
        Display *dpy = x();
        if (!dpy)
            return std::nullopt;
        const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        Window root = DefaultRootWindow(dpy);
        Window rootReturn = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(dpy, root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask))
            return std::nullopt;
        // Walks down the windows under the pointer, at most 16 levels, until one carries
        // _NET_WM_PID. Frames and other windows without it are passed by asking for the pointer's
        // child inside each one.
        for (int depth = 0; child && depth < 16; ++depth) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(dpy, child, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                   &data) == Success &&
                data) {
                // Xlib returns a format-32 property item in a long. Any other format or count is
                // read as no pid.
                const qint64 pid = (format == 32 && items == 1) ? qint64(*reinterpret_cast<unsigned long *>(data)) : 0;
                XFree(data);
                if (pid > 0)
                    return std::make_pair(pid, QPoint(rootX, rootY));
            }
            Window next = 0;
            if (!XQueryPointer(dpy, child, &rootReturn, &next, &rootX, &rootY, &winX, &winY, &mask))
                break;
            child = next;
        }
        return std::nullopt;
    }

    // Asks the accessibility bus's own daemon for the process behind each registered application's
    // connection and returns the first that equals pid. This costs one blocking call per
    // application.
    std::optional<Field> applicationOf(qint64 pid)
    {
        const std::optional<QVariant> apps = first({kRegistry, kRootPath}, kAccessible, QStringLiteral("GetChildren"));
        if (!apps)
            return std::nullopt;
        for (const Field &app : objectList(*apps)) {
            const std::optional<QVariant> owner =
                first({QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")},
                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"),
                      {app.service});
            if (owner && qint64(owner->toUInt()) == pid)
                return app;
        }
        return std::nullopt;
    }

    // An element counts only when it offers the EditableText interface and its state has the
    // editable bit set; if either call fails, it does not count.
    bool isEditableText(const Field &f)
    {
        const std::optional<QVariant> interfaces = first(f, kAccessible, QStringLiteral("GetInterfaces"));
        if (!interfaces || !interfaces->toStringList().contains(kEditableText))
            return false;
        const std::optional<QVariant> state = first(f, kAccessible, QStringLiteral("GetState"));
        if (!state)
            return false;
        QList<uint> words;
        const QDBusArgument arg = state->value<QDBusArgument>();
        arg >> words;
        return !words.isEmpty() && (words.first() & (1u << kStateEditable));
    }

    // Returns the first editable element at or below start, checking start itself first. Children
    // are pushed in reverse, so children A, B, C go on as C, B, A, and A's whole subtree is
    // searched before B.
    std::optional<Field> editableAtOrBelow(const Field &start)
    {
        int visited = 0;
        QList<std::pair<Field, int>> stack{{start, 0}};
        while (!stack.isEmpty() && visited < kMaxVisited) {
            const auto [f, depth] = stack.takeLast();
            ++visited;
            if (isEditableText(f))
                return f;
            // Elements at kMaxDepth are still checked, but their children are not fetched.
            if (depth >= kMaxDepth)
                continue;
            const std::optional<QVariant> children = first(f, kAccessible, QStringLiteral("GetChildren"));
            if (!children)
                continue;
            const QList<Field> list = objectList(*children);
            // Depth first, in the children's order.
            for (auto it = list.crbegin(); it != list.crend(); ++it)
                stack.append({*it, depth + 1});
        }
        return std::nullopt;
    }
};

AtspiAccessibleText::AtspiAccessibleText(QDBusConnection sessionBus, QByteArray displayName)
    : d(std::make_unique<Impl>(std::move(sessionBus), std::move(displayName)))
{
}

AtspiAccessibleText::~AtspiAccessibleText() = default;

// Also connects the accessibility bus, so later calls reuse that connection.
bool AtspiAccessibleText::isAvailable()
{
    return d->a11yBus() != nullptr;
}

// The position is in root window coordinates; nullopt without a display or when the pointer query
// fails.
std::optional<QPoint> AtspiAccessibleText::pointerPosition()
{
    Display *dpy = d->x();
    if (!dpy)
        return std::nullopt;
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(dpy, DefaultRootWindow(dpy), &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask))
        return std::nullopt;
    return QPoint(rootX, rootY);
}

// The window under the pointer only picks the application; the hit test itself uses point, which
// may differ from the pointer.
std::optional<AccessibleText::Field> AtspiAccessibleText::editableTextAt(QPoint point)
{
    const std::optional<std::pair<qint64, QPoint>> owner = d->windowUnderPointer();
    if (!owner)
        return std::nullopt;
    const std::optional<Field> app = d->applicationOf(owner->first);
    if (!app)
        return std::nullopt;
    const std::optional<QVariant> windows = d->first(*app, kAccessible, QStringLiteral("GetChildren"));
    if (!windows)
        return std::nullopt;
    const QVariantList at{point.x(), point.y(), uint(0)}; // screen coordinates
    // Windows are tried in order. The first one that holds the point decides the result, even when
    // nothing editable lies below it.
    for (const Field &window : objectList(*windows)) {
        std::optional<QVariant> hit = d->first(window, kComponent, QStringLiteral("GetAccessibleAtPoint"), at);
        std::optional<Field> element = hit ? objectReference(*hit) : std::nullopt;
        if (!element) {
            // No child there: the window itself, when the point is inside it.
            const std::optional<QVariant> inside = d->first(window, kComponent, QStringLiteral("Contains"), at);
            if (!inside || !inside->toBool())
                continue;
            element = window;
        }
        // Down to the deepest element there.
        for (int depth = 0; depth < kMaxHitDepth; ++depth) {
            hit = d->first(*element, kComponent, QStringLiteral("GetAccessibleAtPoint"), at);
            const std::optional<Field> deeper = hit ? objectReference(*hit) : std::nullopt;
            // Stops when there is no child at the point, or the element returns itself.
            if (!deeper || *deeper == *element)
                break;
            element = deeper;
        }
        return d->editableAtOrBelow(*element);
    }
    return std::nullopt;
}

std::optional<QString> AtspiAccessibleText::text(const Field &field)
{
    // The range 0 to -1 asks for the text from the start to the end.
    const std::optional<QVariant> v = d->first(field, kText, QStringLiteral("GetText"), {0, -1});
    if (!v)
        return std::nullopt;
    return v->toString();
}

std::optional<int> AtspiAccessibleText::caretOffset(const Field &field)
{
    // CaretOffset is a property, so it comes back through Properties.Get wrapped in a variant,
    // which is unwrapped below.
    const std::optional<QVariant> v = d->first(field, QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"), {kText, QStringLiteral("CaretOffset")});
    if (!v)
        return std::nullopt;
    return v->value<QDBusVariant>().variant().toInt();
}

bool AtspiAccessibleText::setTextContents(const Field &field, const QString &text)
{
    const std::optional<QVariant> v = d->first(field, kEditableText, QStringLiteral("SetTextContents"), {text});
    // True only when the call succeeds and the application itself reports success; setCaretOffset
    // works the same way.
    return v && v->toBool();
}

bool AtspiAccessibleText::setCaretOffset(const Field &field, int offset)
{
    const std::optional<QVariant> v = d->first(field, kText, QStringLiteral("SetCaretOffset"), {offset});
    return v && v->toBool();
}
