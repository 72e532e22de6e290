// Fuzz target for the speech-recognition service's replies: each input is a
// run of websocket text messages separated by newlines, read as one session.
// Every message goes through the reply reader; those that count are applied
// to the session's transcript, and the whole text is cut into the clauses
// voice translation works on. Checks that hold for any input: a "LAST" reply
// empties the transcript, the clauses put together give back the text, and
// the shown text of a reply always ends with that reply's own text when the
// reply added a sentence.
#include "voice/QXAsrProtocol.h"
#include "voice/QXAsrTranscript.h"
#include "voice/QXAudioMonitorService.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QXAsrTranscript transcript;
    for (const QByteArray &message : bytes.split('\n')) {
        const std::optional<QXAsrProtocol::Reply> reply = QXAsrProtocol::decodeReply(message);
        if (!reply)
            continue;
        const QXAsrTranscript::Update update = transcript.apply(reply->type, reply->text);
        if (update.isLast && !transcript.resultText().isEmpty())
            __builtin_trap();
        if (update.status == 1 && !reply->text.isEmpty() && !update.allText.endsWith(reply->text))
            __builtin_trap();
        const QStringList clauses = QXAudioMonitorService::clauses(update.allText);
        if (clauses.join(QString()) != update.allText)
            __builtin_trap();
    }
    return 0;
}
