#pragma once

#include <QString>
#include <QStringList>

// The text cut after every character of marks, each mark staying with the
// part it ends; what follows the last mark is the last part. No part is
// empty, and the parts joined give the text back.
inline QStringList partsEndingAtMarks(const QString &text, const QString &marks)
{
    QStringList parts;
    QString current;
    for (const QChar c : text) {
        current += c;
        if (marks.contains(c)) {
            parts << current;
            current.clear();
        }
    }
    if (!current.isEmpty())
        parts << current;
    return parts;
}
