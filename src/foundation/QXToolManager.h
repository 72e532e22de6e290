#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The system tool service: the app log, the application's folders and the
// machine's identity. Class operations only.
class QXToolManager {
public:
    // Appends one entry to today's log: a newline, the local time
    // "yyyy-MM-dd HH:mm:ss" and the message. A message made only of newlines
    // (or empty) is appended as it is, without a time. The file is created with
    // a header naming the host, the network card and the system.
    static void writeLog(const QString &message);

    // The application's private documents folder (data folder), no trailing slash.
    static QString getDocumentsPath();
    // "<interface>_<lower-case hex>" of the primary network card, or "".
    static QString macAdress();
    // Folder of the daily logs: <documents>/Log.
    static QString logFolderPath();
    // Path of the log file for the given local date.
    static QString logFilePathForDate(const QDate &date);

    // The clock the log reads; tests fix it to a known instant.
    static void setClockForTesting(std::function<QDateTime()> clock);
    static QDateTime now();
};
