#pragma once

#include "mmkit/MMLog.h"

#include <QDateTime>
#include <QString>

// The level letter of a flag: 1 "❌", 2 "W", 4 "I", 8 "D", any other "V".
QString mmLogLevelLetter(int flag);

// File lines: "[<time> ● <file> ● <line> ● <letter>] <function> ● <message>",
// the time in the local time zone as "yyyy-MM-dd HH:mm:ss.SSS". Each file
// writer has its own formatter, used from the logging thread only.
class MMFileLogFormatter : public MMLogFormatter {
  public:
    QString formatLogMessage(const MMLogMessage &message) override;
    QString stringFromDate(const QDateTime &date) const;
};

// Console lines: "[<file> ● <line> ● <letter>] <function> ● <message>" (the
// system log adds its own time).
class MMConsoleLogFormatter : public MMLogFormatter {
  public:
    QString formatLogMessage(const MMLogMessage &message) override;
};
