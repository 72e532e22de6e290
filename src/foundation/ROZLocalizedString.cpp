/*
 * Translates Chinese source texts through compiled Qt translation tables embedded under one
 * resource root: one table file per UI language in each table folder. A language's translators are
 * loaded together on its first lookup and kept for the rest of the run, so lookups from any thread
 * share them. `lookup` asks each folder's translator in folder-name order and falls back to the
 * key itself. The default language comes from the system's preferred language tags, mapped to a
 * table index. The toolkit's own catalogue is swapped separately, through one installed translator
 * kept across calls.
 */
#include "foundation/ROZLocalizedString.h"

#include "foundation/QXLanguageManager.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Every table path is built under this root, and the folders below it are listed from it.
const QString kResourceRoot = QStringLiteral(":/i18n");

// The opened tables of one UI language: one translator per folder. Opened on
// first use and kept: the tables never change while the application runs.
struct LanguageTables {
    // Lets only one caller load the tables; concurrent first lookups of the same language wait
    // until it is done.
    std::once_flag once;
    // Only translators whose file loaded are kept, so a folder without this language's table is
    // skipped.
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// A function-local static, built on first call and indexed by UI-language index.
std::array<LanguageTables, ROZLocalization::kLanguageCount> &allTables()
{
    static std::array<LanguageTables, ROZLocalization::kLanguageCount> tables;
    return tables;
}

// Expects 0 <= index < kLanguageCount; `lookup` clamps the index before calling.
const std::vector<std::unique_ptr<QTranslator>> &translatorsFor(int index)
{
    LanguageTables &tables = allTables()[size_t(index)];
    std::call_once(tables.once, [&tables, index] {
        const QString table = ROZLocalization::tableNames().at(index);
        for (const QString &folder : ROZLocalization::tableFolders()) {
            auto translator = std::make_unique<QTranslator>();
            // For example, folder "ui" and table "ja" give ":/i18n/ui/ja.qm".
            if (translator->load(kResourceRoot + QLatin1Char('/') + folder + QLatin1Char('/') + table +
                                 QStringLiteral(".qm")))
                tables.translators.push_back(std::move(translator));
        }
    });
    return tables.translators;
}

QStringList preferredLanguages()
{
    // The installed platform service takes precedence over Qt's own locale.
    if (Service<SystemInfo>::isInstalled())
        return Service<SystemInfo>::get().preferredLanguages();
    return QLocale::system().uiLanguages();
}

} // namespace

namespace ROZLocalization {

const QStringList &tableNames()
{
    // The position in this list is the UI-language index: 0 and 1 are the two Chinese tables,
    // which `tableIndexForLanguageTag` reaches only through its "zh" branch; the toolkit names in
    // `useToolkitLanguage` follow the same order.
    static const QStringList names{"zh_Hans", "zh_Hant", "en", "ja", "vi", "ru", "ar",  "de", "es",
                                   "fr",      "id",      "it", "ko", "tr", "th", "fil", "ms"};
    return names;
}

const QStringList &folderNames()
{
    static const QStringList names{"zh-Hans", "zh-Hant", "en", "ja", "vi", "ru", "ar",  "de", "es",
                                   "fr",      "id",      "it", "ko", "tr", "th", "fil", "ms"};
    return names;
}

// Listed once, on first call, and sorted by name; that order decides which folder answers first
// when several tables hold a key.
QStringList tableFolders()
{
    static const QStringList folders = [] {
        QStringList list = QDir(kResourceRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        return list;
    }();
    return folders;
}

QString lookup(const QString &key, int languageIndex, bool *found)
{
    // An out-of-range index, negative ones included, is served by the default table instead of
    // failing.
    if (languageIndex < 0 || languageIndex >= kLanguageCount)
        languageIndex = defaultTableIndex();
    // An empty key is never looked up: it comes back empty with *found false.
    if (!key.isEmpty()) {
        const QByteArray utf8 = key.toUtf8();
        for (const auto &translator : translatorsFor(languageIndex)) {
            // QTranslator returns an empty string for a missing key, so an empty translation also
            // counts as missing and the next folder is tried.
            QString text = translator->translate("", utf8.constData());
            if (!text.isEmpty()) {
                if (found)
                    *found = true;
                return text;
            }
        }
    }
    if (found)
        *found = false;
    return key;
}

int tableIndexForLanguageTag(const QString &tag)
{
    // Lowercases and switches '_' to '-', e.g. "zh_Hant_TW" becomes "zh-hant-tw", primary subtag
    // "zh", which returns 1.
    const QString t = tag.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString primary = t.section(QLatin1Char('-'), 0, 0);
    if (primary == QLatin1String("zh")) {
        if (t.contains(QLatin1String("hant")) || t.endsWith(QLatin1String("-tw")) || t.endsWith(QLatin1String("-hk")) ||
            t.endsWith(QLatin1String("-mo")))
            return 1;
        return 0;
    }
    // Maps the older codes "in" and "tl" onto the "id" and "fil" tables.
    if (primary == QLatin1String("in"))
        return int(tableNames().indexOf(QStringLiteral("id")));
    if (primary == QLatin1String("tl"))
        return int(tableNames().indexOf(QStringLiteral("fil")));
    const qsizetype index = tableNames().indexOf(primary);
    // Keeps only indices 2 and up; for example "en-us" has primary "en", index 2, and an unknown
    // "xx" gives -1.
    return index >= 2 ? int(index) : -1;
}

int defaultTableIndex()
{
    // Tries the preferred languages in order: the first that has a table wins.
    for (const QString &tag : preferredLanguages()) {
        const int index = tableIndexForLanguageTag(tag);
        if (index >= 0)
            return index;
    }
    return 0;
}

void useToolkitLanguage(int languageIndex)
{
    // The toolkit's catalogue names, by UI-language index.
    static const QStringList names{"zh_CN", "zh_TW", "en", "ja", "vi", "ru", "ar",  "de", "es",
                                   "fr",    "id",    "it", "ko", "tr", "th", "fil", "ms"};
    static std::unique_ptr<QTranslator> installed;
    // Returns without an application object, since no translator can be installed then.
    if (QCoreApplication::instance() == nullptr)
        return;
    // Removes the previous catalogue first, so any failure below leaves the toolkit in English.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (languageIndex < 0 || languageIndex >= names.size())
        return;
    auto translator = std::make_unique<QTranslator>();
    // For index 3, loads "qtbase_ja" from Qt's translations folder.
    if (!translator->load(QStringLiteral("qtbase_") + names.at(languageIndex),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    installed = std::move(translator);
    QCoreApplication::installTranslator(installed.get());
}

} // namespace ROZLocalization

QString rozAppLocalizedString(const QString &key)
{
    const quint64 index = QXLanguageManager::sharedInstance().uiLanguageIndex();
    // Any index of 17 or more takes the default table.
    if (index >= quint64(ROZLocalization::kLanguageCount))
        return ROZLocalization::lookup(key, ROZLocalization::defaultTableIndex());
    return ROZLocalization::lookup(key, int(index));
}

QString rozLocalizedString(const QString &key)
{
    const QString text = ROZLocalization::lookup(key, ROZLocalization::defaultTableIndex());
    const QStringList languages = preferredLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.first();
    // For example, a first language of "en-US" keeps the default table's text; a first language of
    // "fr-FR" answers from the "en" table.
    if ((first.contains(QLatin1String("en")) || first.contains(QLatin1String("zh-Hant")) ||
         first.contains(QLatin1String("zh-Hans"))) &&
        !text.isEmpty())
        return text;
    return ROZLocalization::lookup(key, int(ROZLocalization::tableNames().indexOf(QStringLiteral("en"))));
}
