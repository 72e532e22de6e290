// Voice audio over BLE: kept only while the device streams, handed to the
// recognizer in blocks of the language's ADPCM size, decoded for the
// session's recording copy.
#include "BleTestRig.h"

#include "device/ADPCMCodec.h"
#include "foundation/QXLanguageManager.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The same seed gives the same bytes, so expected data can be rebuilt from what was sent.
QByteArray noise(int bytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray out(bytes, '\0');
    for (char &c : out)
        c = char(random.bounded(256));
    // Never a command frame by accident.
    out[0] = 0x11;
    return out;
}

// The 16-bit PCM that one continuous decoder makes of the whole stream.
QByteArray decodedWhole(const QByteArray &adpcm)
{
    // Each ADPCM byte holds two samples, so n bytes decode to 2n 16-bit samples, or 4n bytes: 100
    // bytes give 400. The zero state matches the start of a stream.
    ADPCMState state{0, 0};
    QByteArray pcm(adpcm.size() * 4, '\0');
    ADPCMDecode(&state, reinterpret_cast<const uint8_t *>(adpcm.constData()), int(adpcm.size() * 2),
                reinterpret_cast<int16_t *>(pcm.data()));
    return pcm;
}

class BleVoiceAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts connected, with key settings on.
        rig.connect();
        rig.info->setIsSupportKeySetting(true);
    }

    void streamStart() { rig.deviceSendsHex("4d5a004c"); }
    void streamEnd() { rig.deviceSendsHex("4d00004c"); }

    BleRig rig;
};

TEST_F(BleVoiceAudioTest, AudioOutsideAStreamIsDropped)
{
    // Packets outside a stream are not kept. Ending the empty stream still hands over one empty
    // block, flagged as not streaming.
    rig.deviceSends(noise(120, 1));
    streamStart();
    streamEnd();
    rig.deviceSends(noise(120, 2));
    EXPECT_TRUE(rig.recording.bytes.isEmpty());
    ASSERT_EQ(rig.blocks.size(), 1);
    EXPECT_FALSE(rig.blocks[0].first);
    EXPECT_TRUE(rig.blocks[0].second.isEmpty());
}

TEST_F(BleVoiceAudioTest, BlocksOfTheDefaultSizeThenTheRestAtTheEnd)
{
    streamStart();
    QByteArray sent;
    // 67 notifications of 20 bytes give 1340 bytes. The first block holds the 1300 collected when
    // 1280 is reached, leaving 40 in audioData and nothing in encodeData.
    for (int i = 0; i < 67; ++i) { // 1340 bytes in 20-byte notifications
        const QByteArray packet = noise(20, 100 + quint32(i));
        sent += packet;
        rig.deviceSends(packet);
    }
    ASSERT_EQ(rig.blocks.size(), 1);
    EXPECT_TRUE(rig.blocks[0].first);
    EXPECT_EQ(rig.blocks[0].second, sent.left(1300)); // 13 units of 100 reach the 1280 block
    EXPECT_EQ(rig.commands->audioData().size(), 40);
    EXPECT_TRUE(rig.commands->encodeData().isEmpty());

    streamEnd();
    ASSERT_EQ(rig.blocks.size(), 2);
    EXPECT_FALSE(rig.blocks[1].first);
    EXPECT_EQ(rig.blocks[1].second, sent.mid(1300)); // the tail is not lost
    // The recording copy must equal one continuous decode of all 1340 bytes, so decoding carries
    // across notifications and blocks.
    EXPECT_EQ(rig.recording.bytes, decodedWhole(sent));
}

TEST_F(BleVoiceAudioTest, ALargeNotificationIsKeptAndDecodedWhole)
{
    streamStart();
    const QByteArray packet = noise(150, 7);
    rig.deviceSends(packet);
    // The 150 bytes go straight to encodeData and stay there, being below the 1280 block.
    EXPECT_EQ(rig.commands->encodeData(), packet);
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
    EXPECT_EQ(rig.recording.bytes, decodedWhole(packet));
    EXPECT_TRUE(rig.blocks.isEmpty());
}

TEST_F(BleVoiceAudioTest, TheLanguageSetsTheBlockSize)
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const QVariantList rows = languages.audioLanguageArr();
    const quint64 index = languages.audioLanguageIndex();
    languages.setAudioLanguageArr(QVariantList{QVariantMap{
        {"code", "EN_US"}, {"formatSize", QVariantMap{{"adpcm", 400}, {"pcm", 3200}}}}});
    languages.setAudioLanguageIndex(0);
    EXPECT_EQ(QXBLEMouseCommandManager::blockSize(), 400);

    streamStart();
    for (int i = 0; i < 10; ++i)
        rig.deviceSends(noise(100, 200 + quint32(i)));
    // The languages are restored before the assertions, so a failing ASSERT cannot leave the
    // shared settings changed.
    languages.setAudioLanguageArr(rows);
    languages.setAudioLanguageIndex(index);

    // 1000 bytes with a 400-byte block give two blocks of exactly 400 and leave 200 behind.
    ASSERT_EQ(rig.blocks.size(), 2);
    EXPECT_EQ(rig.blocks[0].second.size(), 400);
    EXPECT_EQ(rig.blocks[1].second.size(), 400);
    EXPECT_EQ(rig.commands->encodeData().size(), 200);
}

TEST_F(BleVoiceAudioTest, AStreamRestartsWithAFreshDecoder)
{
    streamStart();
    rig.deviceSends(noise(100, 9));
    streamEnd();
    rig.recording.bytes.clear();
    streamStart();
    const QByteArray second = noise(100, 10);
    rig.deviceSends(second);
    // The second stream must decode as if alone, so the decoder restarts with each stream.
    EXPECT_EQ(rig.recording.bytes, decodedWhole(second));
}

TEST_F(BleVoiceAudioTest, APacketFramedLikeACommandIsACommandEvenWhileStreaming)
{
    streamStart();
    // Earlier writes are cleared so only the reply to this frame counts.
    rig.clearWrites();
    rig.deviceSendsHex("4d2100" "0102030405060708090a0b0c0d0e0f10" "4c");
    EXPECT_EQ(rig.commandsWritten(), QStringList{"4d04614c"});
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
}

TEST_F(BleVoiceAudioTest, BlocksReachNobodyWithoutASinkAndAreEmptiedAllTheSame)
{
    // With no sink, the 1300 bytes must still leave encodeData once the block size is reached.
    rig.facade->setSendVoiceDataBlock(nullptr);
    streamStart();
    for (int i = 0; i < 13; ++i)
        rig.deviceSends(noise(100, 300 + quint32(i)));
    EXPECT_TRUE(rig.commands->encodeData().isEmpty());
}

} // namespace
