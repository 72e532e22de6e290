// Fuzz target for what an AI page sends the application: a handler name on
// the first line, then the message body as JSON, handled as the web view
// hands it over. Every text of the input also goes through the script
// literal, which must never let a quote, line break or separator through
// unescaped.
#include "ai/QXAIPageScripts.h"
#include "ai/QXAIWebWindowController.h"
#include "foundation/QXUserInfoData.h"
#include "platform/fake/FakePasteboard.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The literal's content is closed only by an unescaped quote; no raw line
// terminator may appear in it.
void checkLiteral(const QString &text)
{
    const QString literal = QXAIPageScripts::literalContent(text);
    for (qsizetype i = 0; i < literal.size(); ++i) {
        const char16_t u = literal[i].unicode();
        if (u == u'\\') {
            ++i;
            continue;
        }
        if (u == u'\'' || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString name = QString::fromUtf8(newline < 0 ? bytes : bytes.left(newline));
    const QByteArray json = newline < 0 ? QByteArray() : bytes.mid(newline + 1);
    checkLiteral(QString::fromUtf8(bytes));

    static QXUserInfoData info;
    static FakePasteboard pasteboard;
    static QXAIWebWindowController *controller = [] {
        QXAIWebWindowController::Collaborators c;
        c.info = &info;
        c.pasteboard = &pasteboard;
        return new QXAIWebWindowController(std::move(c));
    }();
    controller->didReceiveScriptMessage(name, QJsonDocument::fromJson(json).toVariant());
    return 0;
}
