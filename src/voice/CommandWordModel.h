#pragma once

#include <QObject>
#include <QString>

// A command word as a type id, the spoken word and its content. The model
// is declared with its accessors; no list of this application fills or
// reads one (the command lists use QXVoiceCommandItem).
class CommandWordModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString typeId READ typeId WRITE setTypeId)
    Q_PROPERTY(QString word READ word WRITE setWord)
    Q_PROPERTY(QString content READ content WRITE setContent)

  public:
    CommandWordModel() = default;

    QString typeId() const { return m_typeId; }
    void setTypeId(const QString &value) { m_typeId = value; }
    QString word() const { return m_word; }
    void setWord(const QString &value) { m_word = value; }
    QString content() const { return m_content; }
    void setContent(const QString &value) { m_content = value; }

  private:
    QString m_typeId;
    QString m_word;
    QString m_content;
};
