#pragma once

#include <QString>

// Asks the user to pick a folder, or a file or a folder.
class FolderChooser {
  public:
    virtual ~FolderChooser() = default;

    // A modal folder panel with the title and the message that opens at
    // startFolder. The chosen folder's path, or empty when the user cancelled.
    virtual QString chooseFolder(const QString &title, const QString &message, const QString &startFolder) = 0;
    // A modal open panel whose accept button reads prompt. Folders can
    // always be chosen, files only when filesAllowed; one item at most. Its
    // path, or empty when the user cancelled.
    virtual QString chooseFileOrFolder(const QString &prompt, bool filesAllowed) = 0;
};
