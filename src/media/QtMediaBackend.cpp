// The media module: the only code that links the Qt multimedia library (see
// platform/MediaBackend.h for why it is opened on first use).
#include "platform/MediaBackend.h"

#include "media/LinuxAudioMedia.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace {

// Records in pull mode: the caller collects samples with readAll when onReady fires, and learns of
// a failure that stops the source through onError.
class QtAudioInputStream final : public AudioInputStream {
  public:
    QtAudioInputStream(const QAudioDevice &device, const QAudioFormat &format)
        : m_description(device.description()), m_source(device, format)
    {
    }
    // Recording stops when the stream is destroyed.
    ~QtAudioInputStream() override { m_source.stop(); }

    int start(int bufferBytes, std::function<void()> onReady, std::function<void(int)> onError) override
    {
        // The buffer size is set before start, which is when the source uses it.
        m_source.setBufferSize(bufferBytes);
        m_io = m_source.start();
        const int status = int(m_source.error());
        if (!m_io || status != int(QAudio::NoError)) {
            m_io = nullptr;
            // Returns 0 on success or a QAudio error number. A null device with no error reported
            // counts as OpenError.
            return status == int(QAudio::NoError) ? int(QAudio::OpenError) : status;
        }
        // onReady runs on every readyRead of the device. The device is the context, so the
        // connection ends with it.
        QObject::connect(m_io, &QIODevice::readyRead, m_io, [ready = std::move(onReady)] {
            if (ready)
                ready();
        });
        // onError gets the error number only when the source stops with an error; stop()
        // disconnects first, so a requested stop does not report.
        QObject::connect(&m_source, &QAudioSource::stateChanged, &m_source,
                         [this, failed = std::move(onError)](QAudio::State state) {
                             if (state == QAudio::StoppedState && m_source.error() != QAudio::NoError && failed)
                                 failed(int(m_source.error()));
                         });
        return 0;
    }

    // Empty before start, after stop or after a failed start.
    QByteArray readAll() override { return m_io ? m_io->readAll() : QByteArray(); }

    int stop() override
    {
        if (m_io)
            QObject::disconnect(m_io, nullptr, nullptr, nullptr);
        QObject::disconnect(&m_source, nullptr, nullptr, nullptr);
        m_io = nullptr;
        m_source.stop();
        // Returns the source's error after stopping, 0 when there is none.
        return int(m_source.error());
    }

    QString description() const override { return m_description; }

  private:
    QString m_description;
    QAudioSource m_source;
    QIODevice *m_io = nullptr;
};

class QtMediaBackend final : public MediaBackend {
  public:
    std::unique_ptr<AudioInputStream> openDefaultInput(int sampleRate, QString *failure) override
    {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // Uses the default input. When it is missing or cannot record the format, the result is
        // null and failure, if given, gets the reason; a rate of 16000 is reported as 16 kHz.
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) {
            if (failure)
                *failure = QStringLiteral("no audio input device");
            return nullptr;
        }
        if (!device.isFormatSupported(format)) {
            if (failure)
                *failure = QStringLiteral("the input %1 does not record %2 kHz mono 16-bit audio")
                               .arg(device.description())
                               .arg(sampleRate / 1000);
            return nullptr;
        }
        return std::make_unique<QtAudioInputStream>(device, format);
    }

    AudioMedia &audioMedia() override { return m_media; }

  private:
    LinuxAudioMedia m_media;
};

} // namespace

// C linkage and default visibility keep this name unmangled and exported, so it can be looked up
// by name. The backend is a function-local static, built on the first call and shared by every
// caller.
extern "C" __attribute__((visibility("default"))) MediaBackend *quellix_media_backend()
{
    static QtMediaBackend backend;
    return &backend;
}
