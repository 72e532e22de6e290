// The receiver link with the inbound dispatcher behind it, against a recorded
// receiver session: the voice key's press and release reach the voice
// session controller, and the device's audio reaches the audio sink.
#include "DeviceTestRig.h"
#include "InboundTestRig.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray transcript(const char *name)
{
    QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InboundTranscript, VoiceKeyPressAndReleaseReachTheVoiceSessionAs33Then34)
{
    const QByteArray text = transcript("inbound_voice_key.txt");
    ASSERT_FALSE(text.isEmpty());
    DeviceRig rig(text);
    ASSERT_TRUE(rig.parseError.isEmpty()) << rig.parseError.toStdString();
    // The device configuration from the cloud marks the product a keyboard.
    rig.info->setIsKeyboard(true);

    QXInboundReportDispatcher::Collaborators c;
    c.info = rig.info.get();
    c.notifications = &rig.center;
    c.scheduler = &rig.scheduler;
    c.commands = rig.commands.get();
    c.facade = rig.facade.get();
    c.receiverIds = [&rig] { return HidDeviceIds{quint16(rig.hid->currentVid()), quint16(rig.hid->currentPid())}; };
    QStringList log;
    c.log = [&log](const QString &line) { log << line; };
    QXInboundReportDispatcher dispatcher(c);
    InboundVoice voice;
    voice.followPressTypes = true;
    InboundRecording recording;
    dispatcher.setVoiceSession(&voice);
    dispatcher.setRecordingSink(&recording);
    rig.hid->setVoiceSessionService(&voice);
    rig.hid->setInboundReportHandler(&dispatcher);
    QList<QPair<bool, QByteArray>> chunks;
    rig.facade->setSendVoiceDataBlock(
        [&chunks](bool streaming, const QByteArray &chunk) { chunks << qMakePair(streaming, chunk); });

    rig.hid->startMonitor();
    rig.scheduler.advance(3000);
    ASSERT_TRUE(rig.replay->isFinished());
    EXPECT_EQ(rig.replay->droppedInputCount(), 0);

    // 0 is the link's own reset when the receiver opens; then the key.
    EXPECT_EQ(voice.pressTypes, QList<qint64>({0, 33, 34}));
    EXPECT_FALSE(voice.started);

    // The microphone was opened for the press and closed for the release.
    const QStringList sent = rig.sentHex();
    const qsizetype open = sent.indexOf(QRegularExpression("^0c4d04624c0*$"));
    const qsizetype close = sent.indexOf(QRegularExpression("^0c4d04634c0*$"));
    EXPECT_GE(open, 0);
    EXPECT_GT(close, open);

    // This receiver's audio goes on as it came: 8 reports of 32 bytes.
    QByteArray audio;
    for (const auto &chunk : chunks)
        audio += chunk.second;
    EXPECT_EQ(audio.size(), 8 * 32);
    EXPECT_EQ(recording.data, audio);
    ASSERT_FALSE(chunks.isEmpty());
    EXPECT_FALSE(chunks.last().first);
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
