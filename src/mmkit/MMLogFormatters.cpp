/*
 * Turns log message records into single text lines for the file and console writers, marking each
 * with a letter for its flag.
 */
#include "mmkit/MMLogFormatters.h"

QString mmLogLevelLetter(int flag)
{
    // Only single flags have their own letter; a combined value such as 3 falls to the default.
    switch (flag) {
    case MMLogFlagError:
        return QStringLiteral("❌");
    case MMLogFlagWarning:
        return QStringLiteral("W");
    case MMLogFlagInfo:
        return QStringLiteral("I");
    case MMLogFlagDebug:
        return QStringLiteral("D");
    default:
        return QStringLiteral("V");
    }
}

QString MMFileLogFormatter::stringFromDate(const QDateTime &date) const
{
    // "yyyy-MM-dd HH:mm:ss.SSS" (milliseconds last) in Qt's format language.
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString MMFileLogFormatter::formatLogMessage(const MMLogMessage &message)
{
    // The multi-argument arg() substitutes every placeholder in one pass, so a %1 inside the
    // message text is left as it is.
    return QStringLiteral("[%1 ● %2 ● %3 ● %4] %5 ● %6")
        .arg(stringFromDate(message.timestamp), message.fileName, QString::number(message.line),
             mmLogLevelLetter(message.flag), message.function, message.message);
}

QString MMConsoleLogFormatter::formatLogMessage(const MMLogMessage &message)
{
    return QStringLiteral("[%1 ● %2 ● %3] %4 ● %5")
        .arg(message.fileName, QString::number(message.line), mmLogLevelLetter(message.flag), message.function,
             message.message);
}
