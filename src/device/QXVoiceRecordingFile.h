#pragma once

#include "device/QXVoiceRecordingSink.h"

#include <QFile>
#include <QString>

#include <memory>

// The voice session's raw recording file, "Test.pcm" in the application's
// data folder: opened when a recording starts, closed when it ends; the
// device audio of the session is appended to it while it is open.
class QXVoiceRecordingFile final : public QXVoiceRecordingSink {
  public:
    // <data folder>/Test.pcm
    static QString defaultPath();

    // An empty path means defaultPath(), read when the file is opened.
    explicit QXVoiceRecordingFile(const QString &path = {});
    ~QXVoiceRecordingFile() override;

    // Opens the file for writing at its end; with isAppend false an existing
    // file is replaced. False when it cannot be opened (writes then do nothing).
    bool open(bool isAppend);
    void close();
    bool isOpen() const { return m_file != nullptr; }
    QString path() const;

    void writeData(const QByteArray &data) override;

  private:
    QString m_path;
    std::unique_ptr<QFile> m_file;
};
