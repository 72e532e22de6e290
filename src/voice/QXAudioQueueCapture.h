#pragma once

#include "voice/QXAudioCapture.h"

#include <QByteArray>

#include <functional>
#include <memory>

class AudioInputStream;

// Microphone capture on the default input device (through the media module), read
// on the main thread and cut into 1280-byte blocks. A block shorter than 1280
// bytes is padded with zero bytes. When the input cannot be opened or started,
// or stops with an error, the capture logs it and tells its failure handler;
// it then delivers nothing until it is stopped, when it still hands on the one
// closing block.
class QXAudioQueueCapture : public QXAudioCapture {
  public:
    // Opens the input to record from, or gives null with the reason.
    using InputOpener = std::function<std::unique_ptr<AudioInputStream>(QString *failure)>;

    // opener: empty takes the system's default input at each start.
    explicit QXAudioQueueCapture(InputOpener opener = {});
    ~QXAudioQueueCapture() override;
    QXAudioQueueCapture(const QXAudioQueueCapture &) = delete;
    QXAudioQueueCapture &operator=(const QXAudioQueueCapture &) = delete;

    static QXAudioQueueCapture &sharedInstance();

    void startRecordWithBlock(Block block) override;
    void stopRecord() override;
    bool isRecording() const override { return m_isRecording; }

    // One filled buffer: padded to 1280 bytes and handed to the consumer;
    // after the stop only the first such buffer goes on.
    void processBuffer(QByteArray buffer);
    // Hands a block straight to the consumer.
    void getDataFromHid(const QByteArray &data);

    // Blocks received after the last stop (the first went on, the rest were dropped).
    int buffersAfterStop() const { return m_afterStop; }

  private:
    void readAvailable();
    void inputFailed(int status);

    InputOpener m_opener;
    Block m_block;
    std::unique_ptr<AudioInputStream> m_source;
    bool m_reading = false;
    QByteArray m_pending;
    bool m_running = false;
    bool m_isRecording = false;
    int m_afterStop = 0;
};
