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

// The receiver link over a replayed receiver, with the inbound dispatcher
// behind it and the voice session, recording copy and audio sink recorded.
struct TranscriptSession {
    explicit TranscriptSession(const QByteArray &text)
        : rig(text), dispatcher(rig.dispatcherCollaborators([this](const QString &line) { log << line; }))
    {
        voice.followPressTypes = true;
        dispatcher.setVoiceSession(&voice);
        dispatcher.setRecordingSink(&recording);
        rig.hid->setVoiceSessionService(&voice);
        rig.hid->setInboundReportHandler(&dispatcher);
        rig.facade->setSendVoiceDataBlock(
            [this](bool streaming, const QByteArray &chunk) { chunks << qMakePair(streaming, chunk); });
    }

    QByteArray audio() const
    {
        QByteArray all;
        for (const auto &chunk : chunks)
            all += chunk.second;
        return all;
    }

    InboundVoice voice;
    InboundRecording recording;
    QList<QPair<bool, QByteArray>> chunks;
    QStringList log;
    DeviceRig rig;
    QXInboundReportDispatcher dispatcher;
};

TEST(InboundTranscript, VoiceKeyPressAndReleaseReachTheVoiceSessionAs33Then34)
{
    const QByteArray text = transcript("inbound_voice_key.txt");
    ASSERT_FALSE(text.isEmpty());
    TranscriptSession s(text);
    ASSERT_TRUE(s.rig.parseError.isEmpty()) << s.rig.parseError.toStdString();
    // The device configuration from the cloud marks the product a keyboard.
    s.rig.info->setIsKeyboard(true);

    s.rig.hid->startMonitor();
    s.rig.scheduler.advance(3000);
    ASSERT_TRUE(s.rig.replay->isFinished());
    EXPECT_EQ(s.rig.replay->droppedInputCount(), 0);

    // 0 is the link's own reset when the receiver opens; then the key.
    EXPECT_EQ(s.voice.pressTypes, QList<qint64>({0, 33, 34}));
    EXPECT_FALSE(s.voice.started);

    // The microphone was opened for the press and closed for the release.
    const QStringList sent = s.rig.sentHex();
    const qsizetype open = sent.indexOf(QRegularExpression("^0c4d04624c0*$"));
    const qsizetype close = sent.indexOf(QRegularExpression("^0c4d04634c0*$"));
    EXPECT_GE(open, 0);
    EXPECT_GT(close, open);

    // This receiver's audio goes on as it came: 8 reports of 32 bytes.
    EXPECT_EQ(s.audio().size(), 8 * 32);
    EXPECT_EQ(s.recording.data, s.audio());
    ASSERT_FALSE(s.chunks.isEmpty());
    EXPECT_FALSE(s.chunks.last().first);
    EXPECT_TRUE(s.log.isEmpty());
}

TEST(InboundTranscript, AnsweredInformationQueryStatusAndVoiceOfAChipPlan7Receiver)
{
    const QByteArray text = transcript("inbound_plan7_session.txt");
    ASSERT_FALSE(text.isEmpty());
    TranscriptSession s(text);
    ASSERT_TRUE(s.rig.parseError.isEmpty()) << s.rig.parseError.toStdString();
    QStringList announced;
    for (const QString &name : {QXDeviceStateNotifications::kUpdateDPIItemNotification,
                                QXDeviceStateNotifications::kUpdateReportRateItemNotification})
        s.rig.center.addObserver(&announced, name, [&announced](const Notification &n) { announced << n.name; });

    s.rig.hid->startMonitor();
    s.rig.scheduler.advance(3000);
    ASSERT_TRUE(s.rig.replay->isFinished());

    QXMouseInfoItem &item = s.rig.info->mouseInfoItem();
    EXPECT_TRUE(s.rig.info->mouseIsConnect());
    EXPECT_EQ(item.sn(), "QX0123456789ABCDEF");
    EXPECT_EQ(item.mouseType(), 274u);
    EXPECT_EQ(item.dpi(), 2);
    EXPECT_EQ(s.rig.info->productCode(), "274");
    EXPECT_EQ(s.rig.info->reportRate(), 125);
    EXPECT_TRUE(s.rig.info->rgbSwitch());
    EXPECT_EQ(s.rig.countPosted(QXDeviceNotifications::HadUSBInfoNotification), 1);
    EXPECT_TRUE(announced.contains(QXDeviceStateNotifications::kUpdateDPIItemNotification));
    EXPECT_TRUE(announced.contains(QXDeviceStateNotifications::kUpdateReportRateItemNotification));
    ASSERT_FALSE(s.log.isEmpty());
    EXPECT_TRUE(s.log.first().startsWith("鼠标信息：sn=QX0123456789ABCDEF"));

    // Six 57-byte blocks decode to 1368 bytes of PCM, handed on while
    // streaming; the end marker closes the stream with what is left.
    ASSERT_EQ(s.chunks.size(), 2);
    EXPECT_TRUE(s.chunks[0].first);
    EXPECT_EQ(s.chunks[0].second.size(), 1368);
    EXPECT_EQ(s.chunks[1], qMakePair(false, QByteArray()));
    EXPECT_EQ(s.recording.data.size(), 1368);
    EXPECT_EQ(s.rig.info->samplingRate(), 1);
}

} // namespace
