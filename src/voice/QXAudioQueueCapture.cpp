/*
 * Captures microphone audio from an input given by the injected opener, or else the media
 * backend's default input, and hands it to one consumer block in fixed kBlockBytes chunks.
 * startRecordWithBlock opens and starts the input. The input's ready callback drives readAvailable
 * and its error callback drives inputFailed. readAvailable collects bytes in m_pending and passes
 * every full block through processBuffer. stopRecord turns what is left into one zero-padded
 * closing block, and m_afterStop lets only that block through after the stop.
 */
#include "voice/QXAudioQueueCapture.h"

#include "foundation/QXToolManager.h"
#include "platform/MediaBackend.h"
#include "voice/QXVoiceServices.h"

namespace {

// Error codes as the multimedia library numbers them.
constexpr int kOpenError = 1;

std::unique_ptr<AudioInputStream> openDefaultInput(QString *failure)
{
    MediaBackend *backend = MediaBackend::shared();
    // With no backend, the reason comes from the backend's load error, so the caller still gets a
    // message to report.
    if (!backend) {
        *failure = MediaBackend::loadError();
        return nullptr;
    }
    return backend->openDefaultInput(QXAudioCapture::kSampleRate, failure);
}

} // namespace

QXAudioQueueCapture::QXAudioQueueCapture(InputOpener opener) : m_opener(std::move(opener)) {}

QXAudioQueueCapture::~QXAudioQueueCapture()
{
    // Stops the input without handing on a closing block; only stopRecord delivers one.
    if (m_source)
        m_source->stop();
}

QXAudioQueueCapture &QXAudioQueueCapture::sharedInstance()
{
    return QXVoiceServices::shared().capture();
}

void QXAudioQueueCapture::startRecordWithBlock(Block block)
{
    // Stopping first hands the closing block to the previous consumer before m_block is replaced
    // below.
    if (m_isRecording) {
        QXToolManager::writeLog(QStringLiteral("未结束又新建语音队列,先结束上次语音队列"));
        stopRecord();
    }
    m_block = std::move(block);
    m_pending.clear();

    int status = 0;
    QString failure;
    m_source = m_opener ? m_opener(&failure) : openDefaultInput(&failure);
    if (!m_source) {
        status = kOpenError;
        QXToolManager::writeLog(QStringLiteral("新建语音队列失败，status=%1").arg(status));
        if (failure.isEmpty())
            failure = QStringLiteral("no audio input device");
    } else {
        QXToolManager::writeLog(QStringLiteral("新建语音队列成功，status=%1").arg(status));
        // The input buffers three blocks' worth of audio. A non-zero status means it did not
        // start, so m_reading stays false and readAvailable reads nothing.
        status = m_source->start(
            3 * kBlockBytes, [this] { readAvailable(); }, [this](int code) { inputFailed(code); });
        m_reading = status == 0;
        if (m_reading) {
            QXToolManager::writeLog(QStringLiteral("开启语音队列成功，status=%1").arg(status));
        } else {
            QXToolManager::writeLog(QStringLiteral("开启语音队列失败，status=%1").arg(status));
            failure =
                QStringLiteral("the input %1 did not start, error %2").arg(m_source->description()).arg(status);
        }
    }
    // Set even when opening or starting failed, so that stopRecord still runs and delivers the
    // closing block.
    m_running = true;
    m_isRecording = true;
    m_afterStop = 0;
    if (!failure.isEmpty())
        reportFailure(failure);
}

void QXAudioQueueCapture::inputFailed(int status)
{
    // Ignores errors after a stop, before a successful start, or after one was already reported,
    // so each recording reports an input failure at most once.
    if (!m_running || !m_source || !m_reading)
        return;
    // The input went away while recording (unplugged, taken by the sound
    // server): nothing more comes until the session stops the capture.
    m_reading = false;
    reportFailure(QStringLiteral("the input stopped, error %1").arg(status));
}

void QXAudioQueueCapture::readAvailable()
{
    if (!m_source || !m_reading || !m_running)
        return;
    m_pending.append(m_source->readAll());
    // With 1280-byte blocks, 3000 pending bytes give two blocks and leave 440 bytes for the next
    // read or for the stop.
    while (m_pending.size() >= kBlockBytes) {
        const QByteArray block = m_pending.left(kBlockBytes);
        m_pending.remove(0, kBlockBytes);
        processBuffer(block);
    }
}

void QXAudioQueueCapture::stopRecord()
{
    if (!m_isRecording)
        return;
    // Takes the last bytes before the source stops. The flags are cleared right after, so any
    // ready callback during stop returns early.
    if (m_source && m_reading)
        m_pending.append(m_source->readAll());
    m_running = false;
    m_isRecording = false;
    int status = 0;
    if (m_source) {
        status = m_source->stop();
        m_source.reset();
        m_reading = false;
    }
    QXToolManager::writeLog(status == 0 ? QStringLiteral("结束语音队列成功，status=%1").arg(status)
                                        : QStringLiteral("结束语音队列失败，status=%1").arg(status));
    // The audio still buffered becomes the one closing block, which tells the
    // consumer that the source has ended; what does not fit in it is dropped.
    const QByteArray rest = m_pending.left(kBlockBytes);
    m_pending.clear();
    processBuffer(rest);
}

void QXAudioQueueCapture::processBuffer(QByteArray buffer)
{
    if (buffer.size() < kBlockBytes)
        buffer.append(QByteArray(kBlockBytes - buffer.size(), '\0'));
    // stopRecord clears m_isRecording before it calls this, so its closing block is the one
    // counted as zero and goes on; every later buffer is dropped. For example, a 300-byte rest
    // gets 980 zero bytes.
    if (!m_isRecording && m_afterStop++ > 0)
        return;
    if (m_block)
        m_block(buffer);
}

// Skips the padding and the after-stop count that processBuffer applies.
void QXAudioQueueCapture::getDataFromHid(const QByteArray &data)
{
    if (m_block)
        m_block(data);
}
