#pragma once

#include <QString>

// Notifications the settings pages post or observe (main thread, no object).
inline const QString kUpdateLeftItemNotification = QStringLiteral("kUpdateLeftItemNotification");
inline const QString kUpdateOCRListNotification = QStringLiteral("kUpdateOCRListNotification");
inline const QString kUpdateInputAudioListNotification = QStringLiteral("kUpdateInputAudioListNotification");
inline const QString kUpdateTranslateListNotification = QStringLiteral("kUpdateTranslateListNotification");
// Posted after the user reset the keys: the layout is loaded again.
inline const QString kUpdateMouseSettingNotification = QStringLiteral("kUpdateMouseSettingNotification");
// Posted after the user picked a speech language on the smart settings page
// (the input row or the voice-translation row's source): both rows show it.
inline const QString kUpdateInputAudioNotification = QStringLiteral("kUpdateInputAudioNotification");
