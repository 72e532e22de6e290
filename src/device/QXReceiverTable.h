#pragma once

#include "platform/HidBackend.h"

#include <QList>
#include <QString>

#include <span>

// How the link finds a receiver's control interface.
enum class QXInterfaceRule : quint8 {
    Exact,      // the usage page and usage below
    AnyUsage,   // any usage on the usage page below
    Every,      // every interface of the receiver
    ByVersion,  // 0xFF91/0 on version "3.00" (except the cloud product names), else 0xFFEF with any usage
    ByVersion65 // as ByVersion without the product-name exception
};

// Key-settings support set at open: left as it is, or set.
enum class QXKeySettings : qint8 { Unchanged = -1, No = 0, Yes = 1 };

// One of the receiver models the application knows: everything that tells the
// link how to reach it and how to classify it when it is opened.
struct QXReceiverModel {
    quint16 vendorId;
    quint16 productId;
    qint8 chipPlan;    // set at open; -1 leaves it
    quint8 deviceKind; // set at open (1 mouse, 2 laser pointer, 4 remote control, 5 system microphone)
    qint8 edition;     // receiver edition set at open; -1 leaves it
    QXKeySettings keySettings;
    bool statusPoll;      // the connection-status poll starts at open
    bool record;          // ids and serial number go into the device record at open
    bool markedConnected; // the device counts as connected as soon as the receiver is open
    bool pointerRefresh;  // the pointer mode is refreshed at open
    bool micCapture;      // voice comes from the system microphone; announced at once
    bool keyboardType;    // voice keys arrive as the hot keys F1 to F3
    qint8 hotKeyChipPlan; // chip plan the hot-key registration sets; -1 leaves it
    const char *logText;  // app-log line at open, or null
    quint16 usagePage;
    quint16 usage;
    QXInterfaceRule rule;
};

namespace QXReceiverTable {

// The 31 receivers in matching order.
std::span<const QXReceiverModel> receivers();
const QXReceiverModel *find(quint16 vendorId, quint16 productId);
QList<HidDeviceIds> matchingIds();

// The edition (0 domestic, 1 international, 2 Asia-Pacific) that a mouse's
// own vendor and product ids, as its information reply gives them, stand for;
// -1 for ids that name no edition.
int deviceEdition(quint16 vendorId, quint16 productId);

// The udev rules that give the logged-in user access to every receiver's
// hidraw nodes (resources/udev/70-quellix-receivers.rules).
QString udevRules();

} // namespace QXReceiverTable
