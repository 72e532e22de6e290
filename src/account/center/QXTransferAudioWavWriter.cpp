/*
 * Converts a picked recording into a 16 kHz WAV behind one pending callback: write stores it in
 * m_done, which also serves as the busy flag, and reads the file on the thread pool. A read
 * failure, or a RIFF file parsed there, is answered straight back on the main thread. Any other
 * file goes to a decoder made on the main thread; its samples are turned into mono 16 kHz and
 * written on the pool. Every path ends in finish, which drops the decoder and hands the failure
 * text, empty on success, to the stored callback. Results come back through queued calls on qApp,
 * each checking a QPointer so a destroyed writer drops them.
 */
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
    // The header is sized from the sample bytes and the reader's rate. The file replaces wavPath
    // only if both writes are complete and commit succeeds; otherwise any existing file stays.
    return file.write(header) == header.size() && file.write(pcm16k) == pcm16k.size() && file.commit();
}

QString QXTransferAudioWavWriter::writeSamples(const QString &wavPath, const QByteArray &pcm16k)
{
    // Having no samples counts as a failure, so no job runs on an empty WAV.
    if (pcm16k.isEmpty())
        return QStringLiteral("没有音频");
    if (!writeWavFile(wavPath, pcm16k))
        return QStringLiteral("无法写入%1").arg(wavPath);
    return QString();
}

bool QXTransferAudioWavWriter::write(const QString &audioPath, const QString &wavPath, Done done)
{
    if (m_done)
        return false;
    // A null done becomes a no-op so that m_done is still set and isBusy holds until finish.
    m_done = done ? std::move(done) : [](const QString &) {};
    QPointer<QXTransferAudioWavWriter> self = this;
    // self is read only in the queued call on the main thread, never on the pool thread.
    QThreadPool::globalInstance()->start([self, audioPath, wavPath] {
        QFile file(audioPath);
        const bool opened = file.open(QIODevice::ReadOnly);
        const QByteArray bytes = opened ? file.readAll() : QByteArray();
        // A read error after a successful open also counts as unreadable.
        const bool readable = opened && file.error() == QFileDevice::NoError;
        // A WAV of plain samples is read here; anything else (and a WAV in
        // another coding) goes to the media decoder.
        std::optional<QByteArray> pcm;
        if (readable && bytes.startsWith("RIFF"))
            pcm = QXAudioFileReader::pcmFromWav(bytes);
        QString failure;
        if (!readable)
            failure = QStringLiteral("无法读取文件");
        else if (pcm)
            failure = writeSamples(wavPath, *pcm);
        // Not decided means the file was readable but not RIFF, or was RIFF that pcmFromWav
        // rejected; such a file goes to the decoder.
        const bool decided = !readable || pcm;
        QMetaObject::invokeMethod(
            qApp,
            [self, audioPath, wavPath, decided, failure] {
                if (!self)
                    return;
                if (decided)
                    self->finish(failure);
                else
                    self->decodeOnMainThread(audioPath, wavPath);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void QXTransferAudioWavWriter::decodeOnMainThread(const QString &audioPath, const QString &wavPath)
{
    // An injected factory takes precedence over the platform service; with neither, finish reports
    // a failure at once.
    if (m_factory)
        m_decoder = m_factory();
    else if (Service<AudioMedia>::isInstalled())
        m_decoder = Service<AudioMedia>::get().createAudioFileDecoder();
    if (!m_decoder) {
        finish(QStringLiteral("无法解码文件"));
        return;
    }
    QPointer<QXTransferAudioWavWriter> self = this;
    m_decoder->decode(audioPath, [self, wavPath](std::optional<AudioFileDecoder::Pcm> pcm) {
        if (!self)
            return;
        if (!pcm) {
            // Not from inside the decoder's own call: finish() lets it go.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        self->finish(QStringLiteral("无法解码文件"));
                },
                Qt::QueuedConnection);
            return;
        }
        // The decoded PCM is moved into the task, and channel mixing and resampling run on the
        // pool.
        self->writeInBackground(wavPath, [pcm = std::move(*pcm)] {
            return QXAudioFileReader::toMono16k(pcm.samples, pcm.channels, pcm.sampleRate);
        });
    });
}

void QXTransferAudioWavWriter::writeInBackground(const QString &wavPath, std::function<QByteArray()> samples)
{
    QPointer<QXTransferAudioWavWriter> self = this;
    QThreadPool::globalInstance()->start([self, wavPath, samples = std::move(samples)] {
        const QString failure = writeSamples(wavPath, samples());
        QMetaObject::invokeMethod(
            qApp,
            [self, failure] {
                if (self)
                    self->finish(failure);
            },
            Qt::QueuedConnection);
    });
}

void QXTransferAudioWavWriter::finish(const QString &failure)
{
    // Never called from inside the decoder: its answer goes through the
    // event loop or the pool first.
    m_decoder.reset();
    // Taken out and cleared before the call, so isBusy is already false and done may start another
    // write.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(failure);
}
