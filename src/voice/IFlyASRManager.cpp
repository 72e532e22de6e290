/*
 * Adapts a SpeechAsr to the voice session. The constructor makes this object the recognizer's
 * callback target and sets language, end-of-speech time-out, punctuation and the wpgs mode. The
 * destructor unregisters it, and the other calls pass straight through, with a zero return read as
 * success.
 */
#include "voice/IFlyASRManager.h"

#include "foundation/QXToolManager.h"
#include "voice/QXVoiceServices.h"

IFlyASRManager::IFlyASRManager(SpeechAsr &asr) : m_asr(asr)
{
    m_asr.cbs(this);
    m_asr.rlang(QStringLiteral("zh-cn"));
    m_asr.vadEos(6000);
    m_asr.ptt(1);
    m_asr.dwa(QStringLiteral("wpgs"));
}

IFlyASRManager::~IFlyASRManager()
{
    // Unregisters so the recognizer keeps no pointer to a destroyed manager.
    m_asr.cbs(nullptr);
}

IFlyASRManager &IFlyASRManager::sharedInstance()
{
    return QXVoiceServices::shared().sdk();
}

bool IFlyASRManager::startAsr()
{
    return m_asr.start(AudioAttributes()) == 0;
}

bool IFlyASRManager::stopAsr()
{
    return m_asr.stop(false) == 0;
}

void IFlyASRManager::sendPcmData(const QByteArray &pcm)
{
    m_asr.write(pcm);
}

void IFlyASRManager::onResult(const AsrResult &result, const QVariant &)
{
    if (m_recognitionResultBlock)
        m_recognitionResultBlock(result.status, result.bestMatchText);
}

void IFlyASRManager::onError(qint64 code, const QString &message, const QVariant &)
{
    QXToolManager::writeLog(QStringLiteral("offline speech error %1: %2").arg(code).arg(message));
}
