#pragma once

#include "platform/FileChooser.h"

#include <QList>

// Records every panel and answers at once with the next scripted answer;
// with none left (or an empty one) the user cancelled.
class FakeFileChooser : public FileChooser {
  public:
    struct Panel {
        QString kind; // "open" or "save"
        QString prompt;
        QStringList fileTypes;
        QString fileName;
        friend bool operator==(const Panel &, const Panel &) = default;
    };
    QList<Panel> shown;
    QList<QUrl> answers;

    void openFile(const QString &prompt, const QStringList &fileTypes, Chosen done) override
    {
        shown.append({QStringLiteral("open"), prompt, fileTypes, {}});
        done(next());
    }
    void saveFile(const QString &fileName, Chosen done) override
    {
        shown.append({QStringLiteral("save"), {}, {}, fileName});
        done(next());
    }

  private:
    QUrl next() { return answers.isEmpty() ? QUrl() : answers.takeFirst(); }
};
