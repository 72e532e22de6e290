#pragma once

#include "platform/FolderChooser.h"

#include <functional>

class QWidget;

// A modal folder dialog, with the message above the folder view; or an open
// dialog that takes a file or a folder.
class LinuxFolderChooser : public FolderChooser {
  public:
    // parent names the window the dialog centres on; it may return null.
    explicit LinuxFolderChooser(std::function<QWidget *()> parent = {});

    QString chooseFolder(const QString &title, const QString &message, const QString &startFolder) override;
    QString chooseFileOrFolder(const QString &prompt, bool filesAllowed) override;

  private:
    std::function<QWidget *()> m_parent;
};
