#include "app/QXQtClipboardStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
constexpr char kQtImageType[] = "application/x-qt-image";
} // namespace

QXClipboardStore::Snapshot QXQtClipboardStore::snapshot()
{
    Snapshot out;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data)
        return out;
    for (const QString &type : data->formats()) {
        // X11 offers its own targets besides the MIME types; those cannot be
        // offered back meaningfully by another owner.
        if (!type.contains(QLatin1Char('/')))
            continue;
        // Qt adds this one to whatever holds a readable image. Put back as
        // bytes it would make the clipboard promise every image type Qt can
        // write, each answering with nothing; the owner's own image types are
        // in the list already.
        if (type == QLatin1String(kQtImageType))
            continue;
        out.append({type, data->data(type)});
    }
    return out;
}

void QXQtClipboardStore::clear()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear(QClipboard::Clipboard);
}

bool QXQtClipboardStore::restore(const Snapshot &snapshot)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto *data = new QMimeData;
    for (const Format &format : snapshot)
        data->setData(format.mimeType, format.data);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // While the application owns the clipboard this reads its own data back.
    const QMimeData *now = clipboard->mimeData(QClipboard::Clipboard);
    if (!now)
        return false;
    for (const Format &format : snapshot) {
        if (!now->hasFormat(format.mimeType))
            return false;
    }
    return true;
}

QString QXQtClipboardStore::string()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}
