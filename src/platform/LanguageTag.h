#pragma once

#include <QString>
#include <QStringList>

// Chinese language tags with their script. The UI-language choice tells
// Simplified from Traditional Chinese by the script subtag ("zh-Hans-CN",
// "zh-Hant-TW"), but a Linux locale names only the region ("zh_TW", which Qt
// hands on as "zh-TW"). The script follows from the region: Taiwan, Hong Kong
// and Macao write Traditional Chinese, everywhere else Simplified.
// Tags of other languages, and Chinese tags that already name a script, come
// back unchanged.
QString languageTagWithScript(const QString &tag);
// The same for a preference list, most preferred first; a tag that the
// script makes equal to an earlier one is dropped.
QStringList languageTagsWithScript(const QStringList &tags);
