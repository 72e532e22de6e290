#pragma once

#include <QString>

// Posted (object nil) after the UI language changed; every page and view
// re-sets its texts.
inline const QString kUpdateTitleNotification = QStringLiteral("kUpdateTitleNotification");
