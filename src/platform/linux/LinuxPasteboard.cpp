/*
 * Puts text and images on the desktop clipboard through Qt's QClipboard, and reports whether each
 * write took by reading the value straight back. Every method first asks QGuiApplication for the
 * clipboard; when it gives none, the method does nothing, returns false or returns an empty
 * string.
 */
#include "platform/linux/LinuxPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

void LinuxPasteboard::clearContents()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear(QClipboard::Clipboard);
}

bool LinuxPasteboard::setString(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    // While the application owns the clipboard this reads its own data back
    // without asking the display server.
    return clipboard->text(QClipboard::Clipboard) == text;
}

bool LinuxPasteboard::setPrimaryString(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The PRIMARY selection is written only where supportsSelection says it exists; elsewhere
    // nothing is written and the result is false.
    if (!clipboard || !clipboard->supportsSelection())
        return false;
    clipboard->setText(text, QClipboard::Selection);
    return clipboard->text(QClipboard::Selection) == text;
}

QString LinuxPasteboard::string()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

bool LinuxPasteboard::setImage(const QImage &image)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || image.isNull())
        return false;
    clipboard->setImage(image, QClipboard::Clipboard);
    // Success here means only that some image is on the clipboard now, not that it equals the one
    // given.
    return !clipboard->image(QClipboard::Clipboard).isNull();
}
