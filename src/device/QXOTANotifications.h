#pragma once

#include <QString>

// Names of the firmware-update notifications (object nil unless stated).
namespace QXOTANotifications {

// Object: the progress of the transfer in progress, an integer 0 to 100.
inline const QString kUpdateOTAProgressNotification = QStringLiteral("kUpdateOTAProgressNotification");
inline const QString kUpdateOTASuccessNotification = QStringLiteral("kUpdateOTASuccessNotification");
inline const QString kUpdateOTAFailNotification = QStringLiteral("kUpdateOTAFailNotification");
inline const QString kUpdateOTACancelNotification = QStringLiteral("kUpdateOTACancelNotification");
// A firmware download has ended, whatever its outcome.
inline const QString kUpdateOTAStatusNotification = QStringLiteral("kUpdateOTAStatusNotification");

} // namespace QXOTANotifications
