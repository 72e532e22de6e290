#pragma once

#include <QString>

// Posted on the main thread, with no object, once a sign-in or a
// registration has succeeded and the member is held in memory.
inline const QString kLoginSuccessNotification = QStringLiteral("kLoginSuccessNotification");
