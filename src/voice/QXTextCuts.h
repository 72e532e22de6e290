#pragma once

#include <QString>
#include <QStringList>

// The text cut after every character of marks, each mark staying with the
// piece it ends; what follows the last mark is the last piece. No piece is
// empty, and the pieces joined give the text back.
inline QStringList piecesEndingAtMarks(const QString &text, const QString &marks)
{
    QStringList pieces;
    QString current;
    for (const QChar c : text) {
        current += c;
        if (marks.contains(c)) {
            pieces << current;
            current.clear();
        }
    }
    if (!current.isEmpty())
        pieces << current;
    return pieces;
}
