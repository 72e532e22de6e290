/*
 * Records each save panel's message, start folder and file name, then returns `answer` at once;
 * one answer serves every panel until a test changes it.
 */
#pragma once

#include "platform/SaveChooser.h"

#include <QList>

// Records every panel and answers with `answer` (empty: the user cancelled).
class FakeSaveChooser : public SaveChooser {
  public:
    struct Panel {
        QString message;
        QString startFolder;
        QString fileName;
        friend bool operator==(const Panel &, const Panel &) = default;
    };
    QList<Panel> shown;
    QString answer;

    QString chooseSaveFile(const QString &message, const QString &startFolder, const QString &fileName) override
    {
        shown.append({message, startFolder, fileName});
        return answer;
    }
};
