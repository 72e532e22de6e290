#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

// One voice command: a spoken phrase and its target (a file, folder or web
// site to open, a shortcut to replay, a text to type), or a hot word (type
// "phrase"). The declared properties, in this order, are the columns of the
// command tables and the keys of the cloud's JSON form.
class QXVoiceCommandItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString cmdType READ cmdType WRITE setCmdType)
    Q_PROPERTY(QString customCmd READ customCmd WRITE setCustomCmd)
    Q_PROPERTY(QString customName READ customName WRITE setCustomName)
    Q_PROPERTY(QString cmdWord READ cmdWord WRITE setCmdWord)
    Q_PROPERTY(QString cmdExecute READ cmdExecute WRITE setCmdExecute)
    Q_PROPERTY(qint64 typeIndex READ typeIndex WRITE setTypeIndex)

  public:
    // Positions of the types in kTypes; Phrase marks a hot word.
    enum TypeIndex : qint64 { File = 0, Folder, Website, Shortcuts, Text, Phrase };

    QXVoiceCommandItem() = default;

    QString cmdType() const { return m_cmdType; }
    void setCmdType(const QString &value) { m_cmdType = value; }
    // Custom list: the spoken phrase (a hot word's own text) and the target.
    QString customCmd() const { return m_customCmd; }
    void setCustomCmd(const QString &value) { m_customCmd = value; }
    QString customName() const { return m_customName; }
    void setCustomName(const QString &value) { m_customName = value; }
    // Common list: the spoken phrase and the target.
    QString cmdWord() const { return m_cmdWord; }
    void setCmdWord(const QString &value) { m_cmdWord = value; }
    QString cmdExecute() const { return m_cmdExecute; }
    void setCmdExecute(const QString &value) { m_cmdExecute = value; }

    // The position of cmdType among "file", "folder", "website", "shortcuts",
    // "text", "phrase"; any other type reads as 0. Setting it stores that
    // type (an index out of range stores the empty type); setting the index
    // the item already reads keeps its type, so an unknown type read back
    // from a table is not turned into "file".
    qint64 typeIndex() const;
    void setTypeIndex(qint64 index);
    // Names the type even when the computed index already matches: a new
    // item, whose empty type reads as index 0, must still send its name.
    void writeTypeIndex(qint64 index);
    bool isHotWord() const { return typeIndex() == Phrase; }

    // The phrase a match compares: customCmd, or cmdWord when that is empty.
    QString commandKey() const { return m_customCmd.isEmpty() ? m_cmdWord : m_customCmd; }

    static std::shared_ptr<QXVoiceCommandItem> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // Same type, phrases and targets (the text of every column).
    bool sameContent(const QXVoiceCommandItem &other) const;

  private:
    QString m_cmdType;
    QString m_customCmd;
    QString m_customName;
    QString m_cmdWord;
    QString m_cmdExecute;
};

using QXVoiceCommandItemPtr = std::shared_ptr<QXVoiceCommandItem>;
using QXVoiceCommandList = QList<QXVoiceCommandItemPtr>;

bool sameCommandContent(const QXVoiceCommandList &a, const QXVoiceCommandList &b);

// The cloud's list reply: "data" and "cmds", both lists of commands.
struct QXVoiceCommandListItem {
    QXVoiceCommandList data;
    QXVoiceCommandList cmds;

    // Reads a reply (a JSON object as a variant map); anything that is not
    // an object, and array members that are not objects, read as nothing.
    static QXVoiceCommandListItem fromReply(const QVariant &reply);
    // One list of command objects (the "data" of a create reply).
    static QXVoiceCommandList listFrom(const QVariant &array);
};
