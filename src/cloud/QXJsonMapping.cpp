/*
 * Turns JSON values into the text kept by record properties, and picks a record's display name for
 * the current UI language.
 */
#include "cloud/QXJsonMapping.h"

#include "foundation/QXLanguageManager.h"

#include <limits>

namespace QXJsonMapping {

// Example: true gives "1", 42.0 gives "42", and 2.5 gives "2.5" (17 significant digits); strings,
// arrays, objects and null give a null text, leaving the property unset.
QString text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (value.isDouble()) {
        // The qint64 minimum serves as the "not a whole number" sentinel, so a value equal to it
        // takes the 'g' path.
        const qint64 whole = value.toInteger(std::numeric_limits<qint64>::min());
        if (whole != std::numeric_limits<qint64>::min())
            return QString::number(whole);
        return QString::number(value.toDouble(), 'g', 17);
    }
    return QString();
}

QString displayName(const QVariantMap &names, const QString &storedName)
{
    const auto it = names.constFind(QXLanguageManager::sharedInstance().readUILanguageCode());
    // Only a string entry counts; an entry of any other type falls back to the stored name.
    if (it != names.cend() && it->metaType().id() == QMetaType::QString)
        return it->toString();
    return storedName.isNull() ? QStringLiteral("") : storedName;
}

} // namespace QXJsonMapping
