// Fuzzes everything that reads a cloud reply: the HTTP-level checks, the five
// reply modes with their field names, and the one-off replies (OCR, chip
// token, chat parts). Input: one byte choosing status and content type, the
// rest the body.
#include "cloud/QXReplyReader.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_cloud_reply";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    if (size == 0)
        return 0;
    static const int statuses[] = {200, 204, 299, 301, 404, 500};
    static const QByteArray types[] = {
        "application/json", "text/html; charset=utf-8", "text/plain",       "", "image/png",
        "TEXT/JSON",        "text/javascript",          "application/json;"};
    const int status = statuses[(data[0] >> 3) % 6];
    const QByteArray &type = types[data[0] & 7];
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    QXReplyFields fields[4];
    fields[1].codeField = QStringLiteral("statusCode");
    fields[1].successCode = 200;
    fields[1].messageField = QStringLiteral("message");
    fields[2].codeField.clear();
    fields[2].messageField.clear();
    fields[2].dataField = QStringLiteral("access_token");
    fields[3].secondDataField = QStringLiteral("text");
    for (int mode = 0; mode <= 5; ++mode) {
        for (QXReplyFields &f : fields) {
            f.mode = mode;
            const QXNetResult result = QXReplyReader::readSceneReply(f, status, type, body);
            // Only a complete 2xx reply may ever be read as a success.
            if (result.ok && (status < 200 || status > 299))
                __builtin_trap();
            if (!result.ok)
                (void)QXNetError::fromResult(result.result);
        }
    }

    QJsonValue json;
    if (QXReplyReader::parseBody(status, type, body, QXReplyReader::oneOffContentTypes(), &json).ok) {
        QXReplyReader::readOcrReply(json);
        QXReplyReader::readDocumentOcrReply(json);
        QXReplyReader::readChipTokenReply(json);
    }
    const QString text = QString::fromUtf8(body);
    QXReplyReader::chatAnswers(text);
    QXReplyReader::lastChatAnswer(text);
    QXReplyReader::leadingInteger(text);
    return 0;
}
