#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

// One turn of the AI chat: the user's question and the answer as it arrives.
// The chat request writes `answer` and `isFinished` of the current turn and
// reads the question and final answer of earlier turns; the AI window owns
// the turns and shares them with the request.
class QXAIContentModel {
  public:
    QXAIContentModel(); // clientId from the creation time

    QString question() const { return m_question; }
    void setQuestion(const QString &question) { m_question = question; }
    QString answer() const { return m_answer; }
    void setAnswer(const QString &answer) { m_answer = answer; }
    bool isFinished() const { return m_isFinished; }
    void setIsFinished(bool finished) { m_isFinished = finished; }
    QString clientId() const { return m_clientId; }
    void setClientId(const QString &clientId) { m_clientId = clientId; }

    // The answer text of the last complete part held in `answer`, or
    // `answer` unchanged when it holds no such part.
    QString lastAnswer() const;

  private:
    QString m_question;
    QString m_answer;
    bool m_isFinished = false;
    QString m_clientId;
};

using QXAIContentModelPtr = std::shared_ptr<QXAIContentModel>;
Q_DECLARE_METATYPE(QXAIContentModelPtr)
