#pragma once

#include <QObject>
#include <QString>

// One audio-file transcription job, and a row of "DBTransferAudioList": the
// declared properties are the table's columns, in this order.
class QXTransferAudioModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString idStr READ idStr WRITE setIdStr)
    Q_PROPERTY(QString path READ path WRITE setPath)
    Q_PROPERTY(QString updateTime READ updateTime WRITE setUpdateTime)
    Q_PROPERTY(QString result READ result WRITE setResult)
    Q_PROPERTY(qint64 status READ status WRITE setStatus)

  public:
    enum Status : qint64 { Running = 0, Done = 1, Failed = 2 };

    static constexpr const char *kTableName = "DBTransferAudioList";

    // idStr is the creation time in whole seconds since 1970.
    explicit QXTransferAudioModel(QObject *parent = nullptr);

    QString idStr() const { return m_idStr; }
    void setIdStr(const QString &value) { m_idStr = value; }
    // Where the transcript text file is written.
    QString path() const { return m_path; }
    void setPath(const QString &value) { m_path = value; }
    QString updateTime() const { return m_updateTime; }
    void setUpdateTime(const QString &value) { m_updateTime = value; }
    QString result() const { return m_result; }
    void setResult(const QString &value) { m_result = value; }
    qint64 status() const { return m_status; }
    void setStatus(qint64 value) { m_status = value; }

  private:
    QString m_idStr;
    QString m_path;
    QString m_updateTime;
    QString m_result;
    qint64 m_status = Running;
};
