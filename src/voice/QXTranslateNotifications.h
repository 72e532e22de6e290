#pragma once

#include <QString>

// Posted (object nil) when the user picks a target language in the
// translation window, so that the settings rows show the new choice.
// Screenshot translation's target (QXLanguageManager::screenshotsTag):
inline const QString kUpdateSnipTranslateIndexNotification = QStringLiteral("kUpdateSnipTranslateIndexNotification");
// Selected-text translation's target (QXLanguageManager::wordInputTag):
inline const QString kUpdateHyperTranslateIndexNotification = QStringLiteral("kUpdateHyperTranslateIndexNotification");
