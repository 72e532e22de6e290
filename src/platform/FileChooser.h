#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Open and save panels that stay over their window (window-modal) and answer
// later, on the main thread, with the chosen file's URL; an empty URL when
// the user cancelled.
class FileChooser {
  public:
    using Chosen = std::function<void(const QUrl &chosen)>;

    virtual ~FileChooser() = default;

    // One existing file (never a folder) whose suffix is one of fileTypes
    // ("wav", "mp3"); the accept button reads prompt.
    virtual void openFile(const QString &prompt, const QStringList &fileTypes, Chosen done) = 0;
    // Where to save, with fileName proposed.
    virtual void saveFile(const QString &fileName, Chosen done) = 0;
};
