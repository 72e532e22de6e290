#pragma once

#include "platform/FolderChooser.h"

#include <QList>

// Records every panel and answers with `answer` (empty: the user cancelled).
class FakeFolderChooser : public FolderChooser {
  public:
    struct Panel {
        QString title;
        QString message;
        QString startFolder;
        friend bool operator==(const Panel &, const Panel &) = default;
    };
    QList<Panel> shown;
    QString answer;

    QString chooseFolder(const QString &title, const QString &message, const QString &startFolder) override
    {
        shown.append({title, message, startFolder});
        return answer;
    }
};
