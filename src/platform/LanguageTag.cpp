/*
 * Adds the script subtag to Chinese tags that lack one, choosing Traditional or Simplified from
 * the region subtag. The list version then maps each tag in order and keeps only the first of any
 * tags that the insertion makes identical.
 */
#include "platform/LanguageTag.h"

#include <QRegularExpression>

namespace {

bool isScript(const QString &subtag)
{
    static const QRegularExpression script(QStringLiteral("^[A-Za-z]{4}$"));
    return script.match(subtag).hasMatch();
}

bool isRegion(const QString &subtag)
{
    static const QRegularExpression region(QStringLiteral("^([A-Za-z]{2}|[0-9]{3})$"));
    return region.match(subtag).hasMatch();
}

} // namespace

QString languageTagWithScript(const QString &tag)
{
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    QStringList subtags = tag.split(separator);
    // Splitting an empty tag still yields one empty subtag, so first() is always defined; such a
    // tag is not "zh" and comes back as given.
    if (subtags.first().compare(QLatin1String("zh"), Qt::CaseInsensitive) != 0)
        return tag;
    if (subtags.size() > 1 && isScript(subtags.at(1)))
        return tag;
    // Worked examples: "zh_TW" becomes "zh-Hant-TW", because every separator is rewritten as "-".
    // "zh-tw" becomes "zh-Hant-tw", since only the comparison uppercases. Plain "zh" becomes
    // "zh-Hans".
    const QString region = subtags.size() > 1 && isRegion(subtags.at(1)) ? subtags.at(1).toUpper() : QString();
    const bool traditional =
        region == QLatin1String("TW") || region == QLatin1String("HK") || region == QLatin1String("MO");
    subtags.insert(1, traditional ? QStringLiteral("Hant") : QStringLiteral("Hans"));
    return subtags.join(QLatin1Char('-'));
}

QStringList languageTagsWithScript(const QStringList &tags)
{
    QStringList out;
    for (const QString &tag : tags) {
        const QString scripted = languageTagWithScript(tag);
        if (!out.contains(scripted))
            out.append(scripted);
    }
    return out;
}
