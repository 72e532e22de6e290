#pragma once

#include <QString>

// Names of the notifications (object nil) that tell the settings pages, the
// status item and the main window that a device setting was read anew.
namespace QXDeviceStateNotifications {

inline const QString kUpdateDPIItemNotification = QStringLiteral("kUpdateDPIItemNotification");
inline const QString kUpdateFirmwareVersionNotification = QStringLiteral("kUpdateFirmwareVersionNotification");
inline const QString kUpdateReportRateItemNotification = QStringLiteral("kUpdateReportRateItemNotification");
inline const QString kUpdateLightingEffectsNotification = QStringLiteral("kUpdateLightingEffectsNotification");
inline const QString kUpdateFunctionNotification = QStringLiteral("kUpdateFunctionNotification");
inline const QString kUpdateMouseLeftOrRightHandBehaviorNotification =
    QStringLiteral("kUpdateMouseLeftOrRightHandBehaviorNotification");

} // namespace QXDeviceStateNotifications
