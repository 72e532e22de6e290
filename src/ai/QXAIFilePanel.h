#pragma once

#include <QStringList>

class QWidget;

// The open panel of a file input in the AI page: files only, always several.
class QXAIFilePanel {
  public:
    virtual ~QXAIFilePanel() = default;
    // The chosen files, or none when the user cancelled.
    virtual QStringList chooseFiles(QWidget *parent) = 0;
};

// Qt's file dialog, modal to the AI window.
class QXQtAIFilePanel final : public QXAIFilePanel {
  public:
    QStringList chooseFiles(QWidget *parent) override;
};
