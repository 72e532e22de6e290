// Fuzz target for the name a downloaded file is staged under: a server's
// suggested name and the download's URL, both outside text. Whatever they
// hold, the name is one plain path part, never "." or "..", never empty.
#include "ai/QXAIDownloads.h"

#include <QByteArray>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\n');
    const QString suggested = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QUrl url(QString::fromUtf8(cut < 0 ? QByteArray() : input.mid(cut + 1)));
    for (const char *type : {"application/vnd.ms-word", "text/markdown", "attachment/file"}) {
        const QString name = QXAIDownloads::fileName(suggested, QString::fromLatin1(type), url, QStringLiteral("1700000000"));
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String(".") || name == QLatin1String(".."))
            std::abort();
    }
    return 0;
}
