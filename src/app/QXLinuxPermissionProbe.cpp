/*
 * Answers the permission questions on an X11 desktop. Accessibility needs the XTEST and
 * XInputExtension extensions on the display, while screen recording needs only a display that
 * opens. Input monitoring needs read and write access to every hidraw node whose ids are in the
 * receiver table. Positive display results are cached, so later calls skip the X connection.
 * Wayland and compositing are read from the session environment and the Compositing service.
 */
#include "app/QXLinuxPermissionProbe.h"

#include "platform/Compositing.h"
#include "platform/Service.h"

#include "device/QXReceiverTable.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11QtDisplay.h"

#include <QDir>
#include <QFile>

#include <X11/Xlib.h>

#include <unistd.h>

QXLinuxPermissionProbe::QXLinuxPermissionProbe(QByteArray displayName, QString sysRoot, QString devRoot)
    : m_displayName(std::move(displayName)), m_sysRoot(std::move(sysRoot)), m_devRoot(std::move(devRoot))
{
}

bool QXLinuxPermissionProbe::hasX11Extensions(bool needInput)
{
    // A cached success answers at once, and a passed input check also implies the display; a
    // failed check is tried again on the next call.
    if (needInput ? m_inputExtensionsFound : m_displayFound)
        return true;
    // An empty name falls back to $DISPLAY, and with neither there is no display to test.
    const QByteArray name = m_displayName.isEmpty() ? qgetenv("DISPLAY") : m_displayName;
    if (name.isEmpty())
        return false;
    // The application's own connection answers when it is on this display.
    Display *shared = X11QtDisplay::sharedFor(m_displayName);
    Display *display = shared ? shared : XOpenDisplay(name.constData());
    if (!display)
        return false;
    X11ErrorTrap::adopt(display);
    int opcode = 0;
    int event = 0;
    int error = 0;
    bool ok = true;
    if (needInput) {
        ok = XQueryExtension(display, "XTEST", &opcode, &event, &error) &&
             XQueryExtension(display, "XInputExtension", &opcode, &event, &error);
    }
    X11ErrorTrap::release(display);
    // Only a connection opened here is closed; the shared one stays open.
    if (!shared)
        XCloseDisplay(display);
    // Getting this far proves the display opens, whether or not the extensions are present.
    m_displayFound = true;
    // Only an input check that passed marks the extensions found; a display-only check leaves the
    // flag as it was.
    m_inputExtensionsFound = m_inputExtensionsFound || (needInput && ok);
    return ok;
}

QXPermissionProbe::State QXLinuxPermissionProbe::accessibility()
{
    return hasX11Extensions(true) ? State::Granted : State::Missing;
}

QXPermissionProbe::State QXLinuxPermissionProbe::screenRecording()
{
    return hasX11Extensions(false) ? State::Granted : State::Missing;
}

bool QXLinuxPermissionProbe::isCompositing()
{
    return Service<Compositing>::isInstalled() && Service<Compositing>::get().isCompositing();
}

bool QXLinuxPermissionProbe::isWaylandSession()
{
    // Either sign of a Wayland session is enough.
    return qgetenv("XDG_SESSION_TYPE") == "wayland" || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

bool QXLinuxPermissionProbe::parseHidId(const QByteArray &uevent, quint16 &vendorId, quint16 &productId)
{
    for (const QByteArray &line : uevent.split('\n')) {
        if (!line.startsWith("HID_ID="))
            continue;
        // Example: "HID_ID=0003:000025BA:000024AB" splits into three parts, giving vendor 0x25BA
        // and product 0x24AB.
        const QList<QByteArray> parts = line.mid(7).trimmed().split(':');
        // Only the first HID_ID line counts; a malformed one fails instead of the search going on.
        if (parts.size() != 3)
            return false;
        bool okVendor = false;
        bool okProduct = false;
        const uint vendor = parts[1].toUInt(&okVendor, 16);
        const uint product = parts[2].toUInt(&okProduct, 16);
        // Ids that do not fit in 16 bits are refused rather than truncated.
        if (!okVendor || !okProduct || vendor > 0xFFFF || product > 0xFFFF)
            return false;
        vendorId = quint16(vendor);
        productId = quint16(product);
        return true;
    }
    return false;
}

QStringList QXLinuxPermissionProbe::receiverNodes()
{
    QStringList nodes;
    const QDir classDir(m_sysRoot + QStringLiteral("/class/hidraw"));
    // The entries are sorted by name, so the nodes come back in a stable order.
    const QStringList entries = classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        QFile uevent(classDir.filePath(entry + QStringLiteral("/device/uevent")));
        if (!uevent.open(QIODevice::ReadOnly))
            continue;
        quint16 vendor = 0;
        quint16 product = 0;
        // Only the first 4096 bytes are read. Entries whose uevent cannot be opened or parsed, or
        // whose ids are not a known receiver, are skipped. The node path reuses the entry's name
        // under devRoot.
        if (parseHidId(uevent.read(4096), vendor, product) && QXReceiverTable::find(vendor, product))
            nodes << m_devRoot + QLatin1Char('/') + entry;
    }
    return nodes;
}

QStringList QXLinuxPermissionProbe::inaccessibleReceiverNodes()
{
    QStringList refused;
    for (const QString &node : receiverNodes()) {
        // A node that denies either reading or writing counts as refused.
        if (::access(QFile::encodeName(node).constData(), R_OK | W_OK) != 0)
            refused << node;
    }
    return refused;
}

QXPermissionProbe::State QXLinuxPermissionProbe::inputMonitoring()
{
    // With no receiver present the answer is undecided rather than missing.
    if (receiverNodes().isEmpty())
        return State::Undecided;
    // The answer is Granted only when every receiver node allows both reading and writing.
    return inaccessibleReceiverNodes().isEmpty() ? State::Granted : State::Missing;
}
