/*
 * Names the notifications the device link posts: USB insertion and removal, the same two at boot,
 * and two kinds of info arrival. Each string is spelled exactly like its constant's identifier.
 */
#pragma once

#include <QString>

// Names of the notifications the device link posts (object nil).
namespace QXDeviceNotifications {

inline const QString kUSBInsertNotification = QStringLiteral("kUSBInsertNotification");
inline const QString kUSBRemoveNotification = QStringLiteral("kUSBRemoveNotification");
inline const QString HadUSBInfoNotification = QStringLiteral("HadUSBInfoNotification");
inline const QString HadElectricInfoNotification = QStringLiteral("HadElectricInfoNotification");
inline const QString kBootUpUSBInsertNotification = QStringLiteral("kBootUpUSBInsertNotification");
inline const QString kBootUpUSBRemoveNotification = QStringLiteral("kBootUpUSBRemoveNotification");

} // namespace QXDeviceNotifications
