#pragma once

#include "platform/FolderChooser.h"

#include <QList>

#include <utility>

// Records every panel and answers with `answer` or `openAnswer` (empty: the
// user cancelled).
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

    // The open panels: their prompt and whether files could be chosen.
    QList<std::pair<QString, bool>> openPanels;
    QString openAnswer;

    QString chooseFileOrFolder(const QString &prompt, bool filesAllowed) override
    {
        openPanels.append({prompt, filesAllowed});
        return openAnswer;
    }

    QString chooseFolder(const QString &title, const QString &message, const QString &startFolder) override
    {
        shown.append({title, message, startFolder});
        return answer;
    }
};
