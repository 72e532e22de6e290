/*
 * Implements the panel with QFileDialog::getOpenFileNames, which returns an empty list on cancel.
 */
#include "ai/QXAIFilePanel.h"

#include <QFileDialog>

QStringList QXQtAIFilePanel::chooseFiles(QWidget *parent)
{
    return QFileDialog::getOpenFileNames(parent);
}
