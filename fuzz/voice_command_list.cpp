// Fuzzes the reading of the cloud's voice-command list replies: the list
// reply ("data" and "cmds") and the create reply's bare list, the computed
// type index, the JSON write-back, matching a phrase against the lists and
// joining the hot words.
#include "voice/QXHotWordViewModel.h"
#include "voice/QXVoiceCommandItem.h"
#include "voice/QXVoiceCommandMatcher.h"

#include "foundation/VEZSqliteOperation.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void exercise(const QXVoiceCommandList &list)
{
    for (const QXVoiceCommandItemPtr &item : list) {
        const qint64 index = item->typeIndex();
        if (index < 0 || index > 5)
            std::abort();
        if (!QXVoiceCommandItem::fromJson(item->toJson())->sameContent(*item))
            std::abort(); // the JSON form must read back as it was
        (void)QXVoiceCommandMatcher::searchCmdFromCommandArr(list, item->commandKey());
    }
    (void)QXVoiceCommandMatcher::searchCmdFromCommandArr(list, QStringLiteral("打开邮件"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariant reply = QJsonDocument::fromJson(text).toVariant();

    const QXVoiceCommandListItem list = QXVoiceCommandListItem::fromReply(reply);
    exercise(list.data);
    exercise(list.cmds);
    const QXVoiceCommandList bare = QXVoiceCommandListItem::listFrom(reply);
    exercise(bare);

    // The hot words of the reply, joined as a recognition frame carries them.
    static VEZSqliteOperation store(QStringLiteral(":memory:"));
    static QXHotWordViewModel hotWords(store);
    QXVoiceCommandList words;
    bool wordWithComma = false;
    for (const QXVoiceCommandItemPtr &item : list.data.isEmpty() ? list.cmds : list.data)
        if (item->isHotWord()) {
            words.append(item);
            wordWithComma = wordWithComma || item->customCmd().contains(QLatin1Char(','));
        }
    hotWords.setHotWordListArray(words);
    const QString joined = hotWords.getLocalHotWordListString();
    // Empty hot words leave no empty entry (a word may hold a comma itself).
    if (!wordWithComma && (joined.contains(QLatin1String(",,")) || joined.startsWith(QLatin1Char(',')) ||
                           joined.endsWith(QLatin1Char(','))))
        std::abort();
    return 0;
}
