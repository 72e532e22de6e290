#include "voice/QXAudioQueueCapture.h"

#include "foundation/QXToolManager.h"
#include "voice/QXVoiceServices.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace {

QAudioFormat recordFormat()
{
    QAudioFormat format;
    format.setSampleRate(QXAudioCapture::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

QXAudioQueueCapture::QXAudioQueueCapture(DeviceProvider device) : m_device(std::move(device)) {}

QXAudioQueueCapture::~QXAudioQueueCapture()
{
    if (m_source)
        m_source->stop();
}

QXAudioQueueCapture &QXAudioQueueCapture::sharedInstance()
{
    return QXVoiceServices::shared().capture();
}

void QXAudioQueueCapture::startRecordWithBlock(Block block)
{
    if (m_isRecording) {
        QXToolManager::writeLog(QStringLiteral("未结束又新建语音队列,先结束上次语音队列"));
        stopRecord();
    }
    m_block = std::move(block);
    m_pending.clear();

    const QAudioDevice device = m_device ? m_device() : QMediaDevices::defaultAudioInput();
    const QAudioFormat format = recordFormat();
    int status = 0;
    QString failure;
    if (device.isNull() || !device.isFormatSupported(format)) {
        status = int(QAudio::OpenError);
        QXToolManager::writeLog(QStringLiteral("新建语音队列失败，status=%1").arg(status));
        failure =
            device.isNull()
                ? QStringLiteral("no audio input device")
                : QStringLiteral("the input %1 does not record 16 kHz mono 16-bit audio").arg(device.description());
    } else {
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->setBufferSize(3 * kBlockBytes);
        QXToolManager::writeLog(QStringLiteral("新建语音队列成功，status=%1").arg(status));
        m_io = m_source->start();
        status = int(m_source->error());
        if (m_io && status == int(QAudio::NoError)) {
            QObject::connect(m_io, &QIODevice::readyRead, m_io, [this] { readAvailable(); });
            QObject::connect(m_source.get(), &QAudioSource::stateChanged, m_source.get(),
                             [this](QAudio::State state) { sourceStateChanged(state); });
            QXToolManager::writeLog(QStringLiteral("开启语音队列成功，status=%1").arg(status));
        } else {
            QXToolManager::writeLog(QStringLiteral("开启语音队列失败，status=%1").arg(status));
            m_io = nullptr;
            failure = QStringLiteral("the input %1 did not start, error %2").arg(device.description()).arg(status);
        }
    }
    m_running = true;
    m_isRecording = true;
    m_afterStop = 0;
    if (!failure.isEmpty())
        reportFailure(failure);
}

void QXAudioQueueCapture::sourceStateChanged(QAudio::State state)
{
    if (!m_running || !m_source || state != QAudio::StoppedState || m_source->error() == QAudio::NoError)
        return;
    // The input went away while recording (unplugged, taken by the sound
    // server): nothing more comes until the session stops the capture.
    const int status = int(m_source->error());
    if (m_io)
        QObject::disconnect(m_io, nullptr, nullptr, nullptr);
    m_io = nullptr;
    reportFailure(QStringLiteral("the input stopped, error %1").arg(status));
}

void QXAudioQueueCapture::readAvailable()
{
    if (!m_io || !m_running)
        return;
    m_pending.append(m_io->readAll());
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
    if (m_io)
        m_pending.append(m_io->readAll());
    m_running = false;
    m_isRecording = false;
    int status = 0;
    if (m_source) {
        if (m_io)
            QObject::disconnect(m_io, nullptr, nullptr, nullptr);
        m_source->stop();
        status = int(m_source->error());
        m_source.reset();
        m_io = nullptr;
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
    if (!m_isRecording && m_afterStop++ > 0)
        return;
    if (m_block)
        m_block(buffer);
}

void QXAudioQueueCapture::getDataFromHid(const QByteArray &data)
{
    if (m_block)
        m_block(data);
}
