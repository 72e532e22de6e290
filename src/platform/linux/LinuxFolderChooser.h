#pragma once

#include "platform/FolderChooser.h"

#include <functional>

class QWidget;

// A modal folder dialog, with the message above the folder view.
class LinuxFolderChooser : public FolderChooser {
  public:
    // parent names the window the dialog centres on; it may return null.
    explicit LinuxFolderChooser(std::function<QWidget *()> parent = {});

    QString chooseFolder(const QString &title, const QString &message, const QString &startFolder) override;

  private:
    std::function<QWidget *()> m_parent;
};
