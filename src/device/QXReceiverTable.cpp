#include "device/QXReceiverTable.h"

#include <array>

namespace {

using R = QXInterfaceRule;
using K = QXKeySettings;
constexpr qint8 kKeep = -1;

// vid, pid, plan, kind, edition, key settings, poll, record, connected, pointer, mic, keyboard, hot-key plan,
// log text, usage page, usage, rule
constexpr std::array<QXReceiverModel, 31> kReceivers{{
    {0x25BA, 0x24AB, 1, 1, 0, K::Unchanged, false, true, false, false, false, false, kKeep, "国内版接收器", 0xFF05, 0, R::Exact},
    {0x25AA, 0x24BB, 1, 1, 1, K::Unchanged, false, true, false, false, false, false, kKeep, "国际版接收器", 0xFF05, 0, R::Exact},
    {0xAC21, 0xAC22, 1, 1, 2, K::Unchanged, false, true, false, false, false, false, kKeep, "亚太版接收器", 0xFF05, 0, R::Exact},
    {0x27BA, 0x26AB, 1, 2, kKeep, K::Unchanged, false, true, false, true, false, false, kKeep, "激光笔接收器", 0xFF05, 0, R::Exact},
    {0x13BA, 0x12AB, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, true, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x25CA, 0x24AC, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x13CA, 0x12AC, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, true, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x3151, 0x23AB, 2, 2, 0, K::No, false, true, true, true, false, false, kKeep, "Lorvin激光笔接收器", 0xFF05, 0, R::Exact},
    {0x3151, 0x22AB, 2, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x3151, 0x50AB, 2, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x25A7, 0x1043, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x3151, 0x20AB, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, true, 2, nullptr, 0xFF05, 0, R::Exact},
    {0x4A4A, 0x5453, 2, 4, 0, K::Yes, true, false, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x10D6, 0xB010, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x248A, 0x8373, kKeep, 5, 0, K::Yes, true, false, false, false, true, false, kKeep, "泰凌微接收器", 0xFF05, 0, R::Exact},
    {0x3151, 0x3030, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, false, kKeep, nullptr, 0xFF05, 0, R::Exact},
    {0x3151, 0x10AB, 4, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, "Tesmar鼠标接收器", 0xFF91, 0, R::Exact},
    {0x3151, 0x11AB, 4, 1, 0, K::Yes, true, false, true, false, false, false, kKeep, "Tesmar鼠标接收器", 0x000C, 1, R::Exact},
    {0x3151, 0x12AB, 4, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, "Tesmar鼠标接收器", 0xFF91, 0, R::Exact},
    {0x3151, 0x13AB, 4, 1, 0, K::Yes, true, false, true, false, false, false, kKeep, "Tesmar鼠标接收器", 0x000C, 1, R::Exact},
    {0x248A, 0x60AB, 6, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, nullptr, 0xFFEF, 0, R::ByVersion},
    {0x248A, 0x80AB, 6, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, nullptr, 0xFFEF, 0, R::ByVersion},
    {0x248A, 0x61AB, 6, 1, 0, K::Yes, true, false, true, false, false, false, kKeep, nullptr, 0x0001, 6, R::Exact},
    {0x248A, 0x62AB, 6, 2, 0, K::Yes, true, false, false, true, false, false, kKeep, "激光笔接收器", 0xFFEF, 0, R::AnyUsage},
    {0x248A, 0x63AB, 6, 2, 0, K::Yes, true, false, true, true, false, false, kKeep, "激光笔接收器", 0x0001, 6, R::Exact},
    {0x248A, 0x64AB, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, true, 6, nullptr, 0xFFEF, 0, R::AnyUsage},
    {0x248A, 0x65AB, 6, 1, 0, K::Yes, true, false, false, false, false, false, kKeep, nullptr, 0xFFEF, 0, R::ByVersion65},
    {0x248A, 0x67AC, 7, 1, kKeep, K::Yes, false, false, false, false, false, false, kKeep, "AB接收器", 0xFFBB, 0, R::Exact},
    {0x248A, 0x68AC, 7, 1, kKeep, K::Yes, false, false, false, false, false, false, kKeep, "AB接收器", 0x0001, 2, R::Exact},
    {0x248A, 0x69AC, 7, 1, kKeep, K::Yes, false, false, false, false, false, false, kKeep, "AB接收器", 0xFFBB, 0, R::Exact},
    {0x4C4A, 0x5055, 1, 1, kKeep, K::Unchanged, false, true, false, false, false, false, kKeep, nullptr, 0x02FF, 2, R::Every},
}};

// The mice behind the 0x3151 receivers report these product ids for their editions.
struct DeviceEdition {
    quint16 productId;
    qint8 edition;
};
constexpr quint16 kEditionVendorId = 0x3151;
constexpr DeviceEdition kDeviceEditions[] = {
    {0x31AB, 0}, {0x33AB, 0}, {0x34AB, 0}, {0x36AB, 0}, {0x37AB, 0}, {0x39AB, 0},
    {0x32AB, 1}, {0x35AB, 1}, {0x38AB, 1}, {0x3AAB, 2}, {0x3BAB, 2}, {0x3CAB, 2},
};

} // namespace

namespace QXReceiverTable {

std::span<const QXReceiverModel> receivers()
{
    return kReceivers;
}

const QXReceiverModel *find(quint16 vendorId, quint16 productId)
{
    for (const QXReceiverModel &m : kReceivers) {
        if (m.vendorId == vendorId && m.productId == productId)
            return &m;
    }
    return nullptr;
}

QList<HidDeviceIds> matchingIds()
{
    QList<HidDeviceIds> ids;
    for (const QXReceiverModel &m : kReceivers)
        ids.append({m.vendorId, m.productId});
    return ids;
}

int deviceEdition(quint16 vendorId, quint16 productId)
{
    if (vendorId != kEditionVendorId)
        return -1;
    for (const DeviceEdition &e : kDeviceEditions) {
        if (e.productId == productId)
            return e.edition;
    }
    return -1;
}

QString udevRules()
{
    QString text = QStringLiteral(
        "# Gives the user at the seat read and write access to the hidraw nodes of\n"
        "# the USB receivers that Quellix talks to, so the application needs no root.\n"
        "# Generated from the receiver table in src/device/QXReceiverTable.cpp by the\n"
        "# quellix_udev_rules target; do not edit by hand.\n");
    for (const QXReceiverModel &m : kReceivers) {
        text += QStringLiteral("KERNEL==\"hidraw*\", SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", "
                               "ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"\n")
                    .arg(m.vendorId, 4, 16, QLatin1Char('0'))
                    .arg(m.productId, 4, 16, QLatin1Char('0'));
    }
    return text;
}

} // namespace QXReceiverTable
