#pragma once

#include <QByteArray>

// The recording copy of the current voice session: all device audio
// that the link decodes (or passes on raw) is also written here. Writes
// while no recording is open do nothing, and a failed write is ignored.
class QXVoiceRecordingSink {
  public:
    virtual ~QXVoiceRecordingSink() = default;
    virtual void writeData(const QByteArray &data) = 0;
};

class QXNullVoiceRecordingSink final : public QXVoiceRecordingSink {
  public:
    void writeData(const QByteArray &) override {}
};
