#pragma once

#include <QList>
#include <QUrl>

class QMimeData;

// The reader of files dropped on a web view.
class SHReadFileViewDelegate {
  public:
    virtual ~SHReadFileViewDelegate() = default;
    // The operation to offer for a drag of these files.
    virtual Qt::DropAction quaryDragOperation(const QList<QUrl> &files) = 0;
    // The file URLs of a drop.
    virtual void receivedFileUrlList(const QList<QUrl> &files) = 0;
};

// What a web view that takes dropped files answers: kept apart from the web
// engine so the rules stand on their own.
namespace QXFileDropTarget {

// The dragged file URLs: URL items that are local files, and text lines that
// are absolute paths, turned into file URLs; anything else is skipped.
QList<QUrl> fileUrls(const QMimeData *data);

// Entering drag: with files and link allowed, whatever the delegate says
// (nothing without one); with files and copy but not link, copy without
// asking; otherwise nothing.
Qt::DropAction dragEntered(const QMimeData *data, Qt::DropActions allowed, SHReadFileViewDelegate *delegate);

// A drop hands the files to the delegate when there are any. Always taken.
bool prepareForDragOperation(const QMimeData *data, SHReadFileViewDelegate *delegate);

} // namespace QXFileDropTarget
