#pragma once

#include "platform/SaveChooser.h"

#include <functional>

class QWidget;

// A modal save dialog; a message, when given, heads the dialog.
class LinuxSaveChooser : public SaveChooser {
  public:
    // parent names the window the dialog centres on; it may return null.
    explicit LinuxSaveChooser(std::function<QWidget *()> parent = {});

    QString chooseSaveFile(const QString &message, const QString &startFolder, const QString &fileName) override;

  private:
    std::function<QWidget *()> m_parent;
};
