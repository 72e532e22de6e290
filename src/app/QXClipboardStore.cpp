/*
 * Finds a snapshot's plain text by MIME type and decodes its bytes as UTF-8.
 */
#include "app/QXClipboardStore.h"

QString QXClipboardStore::textOf(const Snapshot &snapshot)
{
    // The first matching format wins, in offered order.
    for (const Format &format : snapshot) {
        if (format.mimeType == QLatin1String("text/plain;charset=utf-8") ||
            format.mimeType == QLatin1String("text/plain"))
            return QString::fromUtf8(format.data);
    }
    return {};
}
