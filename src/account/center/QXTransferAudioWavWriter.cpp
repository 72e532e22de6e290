#include "account/center/QXTransferAudioWavWriter.h"

#include "foundation/QXToolManager.h"
#include "platform/AudioMedia.h"
#include "platform/Service.h"
#include "voice/QXAudioFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

QXTransferAudioWavWriter::QXTransferAudioWavWriter(QObject *parent) : QObject(parent) {}

QXTransferAudioWavWriter::~QXTransferAudioWavWriter() = default;

bool QXTransferAudioWavWriter::writeWavFile(const QString &wavPath, const QByteArray &pcm16k)
{
    QDir().mkpath(QFileInfo(wavPath).absolutePath());
    QSaveFile file(wavPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header =
        QXToolManager::wavHeader(quint32(pcm16k.size()), quint32(QXAudioFileReader::kSampleRate));
    return file.write(header) == header.size() && file.write(pcm16k) == pcm16k.size() && file.commit();
}

bool QXTransferAudioWavWriter::write(const QString &audioPath, const QString &wavPath, Done done)
{
    if (m_done)
        return false;
    m_done = done ? std::move(done) : [](bool) {};
    QPointer<QXTransferAudioWavWriter> self = this;
    QThreadPool::globalInstance()->start([self, audioPath, wavPath] {
        QFile file(audioPath);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // A WAV of plain samples is read here; anything else (and a WAV in
        // another coding) goes to the media decoder.
        std::optional<QByteArray> pcm;
        if (bytes.startsWith("RIFF"))
            pcm = QXAudioFileReader::pcmFromWav(bytes);
        const bool readable = !bytes.isEmpty();
        if (pcm) {
            const bool written = writeWavFile(wavPath, *pcm);
            if (!written)
                QXToolManager::writeLog(QStringLiteral("转写音频写入失败:%1").arg(wavPath));
        }
        const bool decoded = pcm.has_value();
        QMetaObject::invokeMethod(
            qApp,
            [self, audioPath, wavPath, decoded, readable] {
                if (!self)
                    return;
                if (decoded)
                    self->finish(true);
                else if (readable)
                    self->decodeOnMainThread(audioPath, wavPath);
                else
                    self->writeInBackground(wavPath, [] { return QByteArray(); });
            },
            Qt::QueuedConnection);
    });
    return true;
}

void QXTransferAudioWavWriter::decodeOnMainThread(const QString &audioPath, const QString &wavPath)
{
    if (m_factory)
        m_decoder = m_factory();
    else if (Service<AudioMedia>::isInstalled())
        m_decoder = Service<AudioMedia>::get().createAudioFileDecoder();
    if (!m_decoder) {
        QXToolManager::writeLog(QStringLiteral("无法解码音频:%1").arg(audioPath));
        writeInBackground(wavPath, [] { return QByteArray(); });
        return;
    }
    QPointer<QXTransferAudioWavWriter> self = this;
    m_decoder->decode(audioPath, [self, audioPath, wavPath](std::optional<AudioFileDecoder::Pcm> pcm) {
        if (!self)
            return;
        if (!pcm) {
            QXToolManager::writeLog(QStringLiteral("无法解码音频:%1").arg(audioPath));
            self->writeInBackground(wavPath, [] { return QByteArray(); });
            return;
        }
        self->writeInBackground(wavPath, [pcm = std::move(*pcm)] {
            return QXAudioFileReader::toMono16k(pcm.samples, pcm.channels, pcm.sampleRate);
        });
    });
}

void QXTransferAudioWavWriter::writeInBackground(const QString &wavPath, std::function<QByteArray()> samples)
{
    QPointer<QXTransferAudioWavWriter> self = this;
    QThreadPool::globalInstance()->start([self, wavPath, samples = std::move(samples)] {
        const QByteArray pcm = samples();
        if (!writeWavFile(wavPath, pcm))
            QXToolManager::writeLog(QStringLiteral("转写音频写入失败:%1").arg(wavPath));
        const bool decoded = !pcm.isEmpty();
        QMetaObject::invokeMethod(
            qApp,
            [self, decoded] {
                if (self)
                    self->finish(decoded);
            },
            Qt::QueuedConnection);
    });
}

void QXTransferAudioWavWriter::finish(bool decoded)
{
    // Never called from inside the decoder: its answer goes through the pool first.
    m_decoder.reset();
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(decoded);
}
