/*
 * Produces the text used in an ordered dictionary's description. describe(QVariant) chooses by
 * type: a nested ordered dictionary goes to its own describe, while maps and lists go to
 * describeContainer, which calls describe on each entry with the level raised by one. The default
 * MMOrderedDictionary<QString, QVariant> is also instantiated once here.
 */
#include "mmkit/MMOrderedDictionary.h"

#include <QVariantList>
#include <QVariantMap>

namespace MMOrderedDictionaryText {

QString describe(const QString &text, const QLocale *, int)
{
    return text;
}

namespace {

QString indent(int level)
{
    return QString(level * 4, QLatin1Char(' '));
}

// The description of a dictionary ("{ key = value; }") or array ("( a, b )"),
// one entry a line, indented four spaces a level.
QString describeContainer(const QVariant &value, const QLocale *locale, int level)
{
    QString text;
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        text = QStringLiteral("{\n");
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            text += indent(level + 1) + it.key() + QStringLiteral(" = ") + describe(it.value(), locale, level + 1) +
                    QStringLiteral(";\n");
        return text + indent(level) + QLatin1Char('}');
    }
    const QVariantList list = value.toList();
    text = QStringLiteral("(\n");
    for (qsizetype i = 0; i < list.size(); ++i)
        text += indent(level + 1) + describe(list.at(i), locale, level + 1) +
                (i + 1 < list.size() ? QStringLiteral(",\n") : QStringLiteral("\n"));
    return text + indent(level) + QLatin1Char(')');
}

} // namespace

QString describe(const QVariant &value, const QLocale *locale, int level)
{
    // This check comes before the switch, because the type id of this registered type matches none
    // of the cases.
    if (value.metaType() == QMetaType::fromType<MMOrderedDictionary<>>())
        return value.value<MMOrderedDictionary<>>().describe(locale, level);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    // A string list becomes a parenthesised list of its strings through toList.
    case QMetaType::QStringList:
        return describeContainer(value, locale, level);
    case QMetaType::Double:
    case QMetaType::Float:
        return locale ? locale->toString(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                      : QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        // Booleans print as 1 or 0, not true or false.
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    // An invalid or null variant reads "<null>"; every other type falls back to toString.
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return QStringLiteral("<null>");
    return value.toString();
}

} // namespace MMOrderedDictionaryText

template class MMOrderedDictionary<QString, QVariant>;
