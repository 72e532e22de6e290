/*
 * Writes plain text to the system clipboard through QGuiApplication, clearing it first.
 */
#include "ui/PasteboardMM.h"

#include <QClipboard>
#include <QGuiApplication>

namespace PasteboardMM {

bool mm_generalPasteboardSetString(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    clipboard->clear();
    // Empty text leaves the clipboard cleared and returns false.
    if (text.isEmpty())
        return false;
    clipboard->setText(text);
    return true;
}

} // namespace PasteboardMM
