#pragma once

#include <QString>

class QFileDialog;

// Heads a file dialog with a message. The desktop's own dialogs have no
// place for one, so the dialog becomes Qt's own, whose grid the message can
// head. Call before the dialog is shown.
void addFileDialogMessage(QFileDialog &dialog, const QString &message);
