#pragma once

#include <QString>
#include <QStringList>

// Marks a key that reaches the lookup through a variable (a table of names,
// say) so that the translation scan and scripts/update-translations see it.
// Expands to the literal itself.
#define ROZ_NOOP(text) text

// Looks a Chinese source text up in the table of the UI language
// chosen in the application (`QXLanguageManager::uiLanguageIndex()`), not the
// system's. A key missing from that table comes back unchanged. With an index
// of 17 or more the application's default table answers (see
// ROZLocalization::defaultTableIndex()). Any thread may call it.
QString rozAppLocalizedString(const QString &key);

// The same lookup driven by the system's preferred language; nothing in the
// system calls it. Keeps the default table's text when the first preferred
// language contains "en", "zh-Hant" or "zh-Hans" and the text is not empty,
// else answers from the "en" table.
QString rozLocalizedString(const QString &key);

// The tables behind the two lookups. They are the .ts files under
// resources/translations/<folder>/, compiled to :/i18n/<folder>/<table>.qm by
// the build; every folder is consulted (see resources/translations/README.md).
namespace ROZLocalization {

constexpr int kLanguageCount = 17;

// Table file names by UI-language index: "zh_Hans", "zh_Hant", "en", ...
const QStringList &tableNames();
// The language tags by UI-language index: "zh-Hans", "zh-Hant", "en", ...
const QStringList &folderNames();
// The table folders embedded in the binary ("foundation", "ui", ...), sorted.
QStringList tableFolders();

// The text of key in the tables of one UI-language index (0 to 16), looked up
// with an empty context in every folder, first folder in name order first.
// Returns the key and sets *found to false when no table has it. An index out
// of range answers from the default table.
QString lookup(const QString &key, int languageIndex, bool *found = nullptr);

// The table of the application's default resource set: the best match of the
// system's preferred languages (the platform SystemInfo when installed, else
// Qt's system locale) among the 17 tables, or 0 (simplified Chinese, the
// language the keys are written in) when none matches.
int defaultTableIndex();
// Index of the table that serves a BCP 47 language tag, or -1.
int tableIndexForLanguageTag(const QString &tag);

// Puts the toolkit's own texts (its file dialogs, a field's edit menu) into
// the UI language of index, where the system has the toolkit's catalogue for
// it; else they stay in English. Replaces the catalogue set before. Main
// thread, with the application object made.
void useToolkitLanguage(int languageIndex);

} // namespace ROZLocalization
