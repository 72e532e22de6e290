#pragma once

#include <QString>

// Looks a Chinese source text up in the table of the UI language chosen in the
// application (not the system's). Unknown keys come back unchanged.
QString rozAppLocalizedString(const QString &key);
