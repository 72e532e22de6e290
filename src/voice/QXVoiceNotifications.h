#pragma once

#include <QString>

// Names of the notifications the voice session posts (object nil).
namespace QXVoiceNotifications {

// A voice session was accepted and its recognizer started.
inline const QString ASRStartNotification = QStringLiteral("ASRStartNotification");
// A running session was ended by the key release or cancelled.
inline const QString ASRFinishNotification = QStringLiteral("ASRFinishNotification");

} // namespace QXVoiceNotifications
