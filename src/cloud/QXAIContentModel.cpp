/*
 * Gives each chat turn a client id from its creation second, so turns made within one second share
 * it, and picks the last complete answer part for display.
 */
#include "cloud/QXAIContentModel.h"

#include "cloud/QXReplyReader.h"

#include <QDateTime>

QXAIContentModel::QXAIContentModel() : m_clientId(QStringLiteral("clientId%1").arg(QDateTime::currentSecsSinceEpoch()))
{
}

QString QXAIContentModel::lastAnswer() const
{
    const QString last = QXReplyReader::lastChatAnswer(m_answer);
    return last.isNull() ? m_answer : last;
}
