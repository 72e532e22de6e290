#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The desktop clipboard with every format it holds, so that what the user
// had copied (text, an image, a file list, ...) can be put back whole.
class QXClipboardStore {
  public:
    // One format: its MIME type and bytes, in the order the owner offered them.
    struct Format {
        QString mimeType;
        QByteArray data;
        friend bool operator==(const Format &, const Format &) = default;
    };
    using Snapshot = QList<Format>;

    virtual ~QXClipboardStore() = default;

    // Every format the clipboard holds now; empty when it holds nothing.
    virtual Snapshot snapshot() = 0;
    virtual void clear() = 0;
    // Makes the snapshot the clipboard's content; false when it did not take.
    virtual bool restore(const Snapshot &snapshot) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual QString string() = 0;

    // The plain text a snapshot carries, or a null string.
    static QString textOf(const Snapshot &snapshot);
};
