/*
 * Decides how a web view answers a drag of files. fileUrls pulls local file URLs out of the drag
 * data, and both the entering answer and the drop hand-off build on it, so a drag counts as files
 * only when it yields at least one.
 */
#include "ai/QXFileDropTarget.h"

#include <QDir>
#include <QMimeData>

namespace QXFileDropTarget {

QList<QUrl> fileUrls(const QMimeData *data)
{
    QList<QUrl> out;
    if (data == nullptr)
        return out;
    // URL items take precedence: when any are present the text is never read, so an http URL
    // alongside a path in the text yields nothing.
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                out << url;
    } else if (data->hasText()) {
        for (const QString &line : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString path = line.trimmed();
            if (QDir::isAbsolutePath(path))
                out << QUrl::fromLocalFile(path);
        }
    }
    return out;
}

Qt::DropAction dragEntered(const QMimeData *data, Qt::DropActions allowed, SHReadFileViewDelegate *delegate)
{
    const QList<QUrl> files = fileUrls(data);
    if (files.isEmpty())
        return Qt::IgnoreAction;
    // Link is tested before copy, so a drag allowing both asks the delegate.
    if (allowed.testFlag(Qt::LinkAction))
        return delegate != nullptr ? delegate->quaryDragOperation(files) : Qt::IgnoreAction;
    if (allowed.testFlag(Qt::CopyAction))
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

bool prepareForDragOperation(const QMimeData *data, SHReadFileViewDelegate *delegate)
{
    const QList<QUrl> files = fileUrls(data);
    if (!files.isEmpty() && delegate != nullptr)
        delegate->receivedFileUrlList(files);
    // Taken even with no files or no delegate.
    return true;
}

} // namespace QXFileDropTarget
