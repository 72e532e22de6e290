// Fuzz target for the dialogue answers the recognition service attaches to a
// final result: each input is one reply message, read as the recognizer
// reads it, and its "dm" goes through the answer reader. Checks that hold
// for any input: an answer without a first content entry has no link.
#include "voice/QXAsrProtocol.h"
#include "voice/QXSemanticManager.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QXAsrProtocol::Reply> reply = QXAsrProtocol::decodeReply(bytes);
    const QXSemanticManager::Answer answer = QXSemanticManager::readAnswer(reply ? reply->dm : QJsonValue());
    if (!answer.hasContent && !answer.linkUrl.isEmpty())
        __builtin_trap();
    QXSemanticManager::isMediaSkill(answer.task);
    return 0;
}
