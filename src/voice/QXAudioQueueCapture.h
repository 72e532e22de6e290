#pragma once

#include "voice/QXAudioCapture.h"

#include <QAudio>
#include <QAudioDevice>
#include <QByteArray>

#include <functional>
#include <memory>

class QAudioSource;
class QIODevice;

// Microphone capture through QAudioSource on the default input device, read
// on the main thread and cut into 1280-byte blocks. A block shorter than 1280
// bytes is padded with zero bytes. When the input cannot be opened or started,
// or stops with an error, the capture logs it and tells its failure handler;
// it then delivers nothing until it is stopped, when it still hands on the one
// closing block.
class QXAudioQueueCapture : public QXAudioCapture {
  public:
    using DeviceProvider = std::function<QAudioDevice()>;

    // device: the input to record from; empty takes the system's default
    // input at each start.
    explicit QXAudioQueueCapture(DeviceProvider device = {});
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
    void sourceStateChanged(QAudio::State state);

    DeviceProvider m_device;
    Block m_block;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_io = nullptr;
    QByteArray m_pending;
    bool m_running = false;
    bool m_isRecording = false;
    int m_afterStop = 0;
};
