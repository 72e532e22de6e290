#pragma once

#include "platform/FileChooser.h"

class QWidget;

// QFileDialogs opened window-modal over the window that parent names (it may
// return null: then the dialog is application-modal). They return at once;
// the answer comes when the dialog closes.
class LinuxFileChooser : public FileChooser {
  public:
    explicit LinuxFileChooser(std::function<QWidget *()> parent = {});

    void openFile(const QString &prompt, const QStringList &fileTypes, Chosen done) override;
    void saveFile(const QString &fileName, Chosen done) override;

  private:
    std::function<QWidget *()> m_parent;
};
