#pragma once

#include <QString>

// Asks the user where to save a file.
class SaveChooser {
  public:
    virtual ~SaveChooser() = default;

    // A modal save panel with the message, opening at startFolder (empty: the
    // panel's own choice) with fileName proposed. The chosen file's path, or
    // empty when the user cancelled.
    virtual QString chooseSaveFile(const QString &message, const QString &startFolder, const QString &fileName) = 0;
};
