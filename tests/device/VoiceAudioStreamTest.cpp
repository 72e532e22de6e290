// Device voice audio: where each chip plan's stream starts and ends, what the
// sink receives (raw ADPCM on chip plan 2 and one chip-plan-6 receiver,
// decoded PCM otherwise), the chunk sizes, the recording copy, and the bounds
// on the collected audio.
#include "InboundTestRig.h"

#include "device/ADPCMCodec.h"
#include "device/QXDeviceVoiceStream.h"
#include "device/QXVoiceRecordingFile.h"
#include "mmkit/AppPaths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Makes deterministic test bytes, each (i*37 + seed*11 + 5) masked to 8 bits; for seed 0, byte 1
// is 42, and a different seed gives each report different audio.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 37 + seed * 11 + 5) & 0xFF);
    return b;
}

// Reference decodings, through the codec itself.
QByteArray highFirst(const QByteArray &adpcm, int16_t predictor, uint16_t index)
{
    // The decoder keeps global state, so the reference must be seeded with the predictor and index
    // the report header carries.
    ADPCMSetDecoderState(predictor, index);
    // Each ADPCM byte yields two 16-bit samples, four PCM bytes; 57 bytes decode to 228.
    QByteArray pcm(adpcm.size() * 4, '\0');
    ADPCMDecodeHighFirst(reinterpret_cast<int16_t *>(pcm.data()), reinterpret_cast<const uint8_t *>(adpcm.constData()),
                         int(adpcm.size()));
    return pcm;
}

QByteArray block(QByteArray data, bool descramble)
{
    // Only the first 100 bytes at most are descrambled, whatever the block length.
    if (descramble)
        ADPCMDescramble(reinterpret_cast<uint8_t *>(data.data()), int(qMin<qsizetype>(data.size(), 100)));
    // Samples are counted from all but four of the block's bytes, two per byte: a 32-byte block
    // gives 56 samples, 112 PCM bytes.
    const int samples = int(data.size() - 4) * 2;
    QByteArray pcm(samples * 2, '\0');
    ADPCMDecodeBlock(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()),
                     reinterpret_cast<int16_t *>(pcm.data()), samples);
    return pcm;
}

// "a5": flags (bit 7: 16 kHz), step index, predictor big-endian, then audio.
QByteArray a5(const QByteArray &data, quint8 flags = 0x80, quint8 index = 10, qint16 predictor = 300)
{
    // Predictor 300 is written as 01 2C, and -250 as FF 06.
    QByteArray r = QByteArray::fromHex("a50000");
    r.append(char(flags));
    r.append(char(index));
    r.append(char((quint16(predictor) >> 8) & 0xFF));
    r.append(char(quint16(predictor) & 0xFF));
    return r + data;
}

// Joins the payloads of all hand-offs, ignoring their flags, to compare the whole stream at once.
QByteArray concatChunks(const QList<QPair<bool, QByteArray>> &chunks)
{
    QByteArray all;
    for (const auto &c : chunks)
        all += c.second;
    return all;
}

TEST(VoiceAudio, Plan7BlocksAreDecodedAndHandedOnOnceAChunkIsFull)
{
    InboundRig rig;
    rig.setDevice(7);
    // This report opens a plan-7 stream; a6034d63 closes it.
    rig.feed("a6034d620000");
    ASSERT_TRUE(rig.commands->isStartVoice());
    QByteArray expected;
    for (int i = 0; i < 6; ++i) {
        const QByteArray data = pattern(57, i);
        rig.feedBytes(a5(data, 0x80, quint8(i + 3), qint16(100 * i - 250)));
        expected += highFirst(data, qint16(100 * i - 250), quint16(i + 3));
        // Five decoded blocks are 5 × 228 = 1140 bytes, below the 1280-byte chunk, so nothing is
        // handed on until the sixth makes 1368.
        if (i < 5)
            EXPECT_TRUE(rig.chunks.isEmpty()) << i;
    }
    ASSERT_EQ(rig.chunks.size(), 1);
    // A hand-off made while the stream runs carries true; the one made at the end of the stream
    // carries false.
    EXPECT_TRUE(rig.chunks[0].first);
    EXPECT_EQ(rig.chunks[0].second.size(), 1368);
    EXPECT_EQ(rig.chunks[0].second, expected);
    EXPECT_EQ(rig.recording.data, expected);
    // Both buffers are emptied once their contents are handed on.
    EXPECT_TRUE(rig.commands->encodeData().isEmpty());
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
}

TEST(VoiceAudio, Plan7SamplingRateComesFromTheAudioReports)
{
    InboundRig rig;
    rig.setDevice(7);
    rig.feed("a6034d620000");
    // Flag bit 7 set gives sampling rate 1; 0x7F, bit 7 clear, gives 0.
    rig.feedBytes(a5(pattern(57, 1), 0x80));
    EXPECT_EQ(rig.info->samplingRate(), 1);
    rig.feedBytes(a5(pattern(57, 1), 0x7F));
    EXPECT_EQ(rig.info->samplingRate(), 0);
}

// Audio that arrives before any start report is ignored, including its sampling-rate flag.
TEST(VoiceAudio, Plan7AudioOutsideAStreamChangesNothing)
{
    InboundRig rig;
    rig.setDevice(7);
    rig.info->setSamplingRate(0);
    rig.feedBytes(a5(pattern(57, 1), 0x80));
    EXPECT_EQ(rig.info->samplingRate(), 0);
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
    EXPECT_TRUE(rig.recording.data.isEmpty());
}

TEST(VoiceAudio, Plan7EndOfStreamHandsOnTheRestAndTheNextStreamStartsEmpty)
{
    InboundRig rig;
    rig.setDevice(7);
    rig.feed("a6034d620000");
    rig.feedBytes(a5(pattern(57, 1)));
    rig.feedBytes(a5(pattern(57, 2)));
    rig.feedBytes(a5(pattern(20, 3))); // less than a block
    // Two whole 57-byte blocks decode to 456 bytes, below 1280, so only the end report hands them
    // on; the 20 waiting bytes are never decoded.
    rig.feed("a6034d630000");
    ASSERT_EQ(rig.chunks.size(), 1);
    EXPECT_FALSE(rig.chunks[0].first);
    EXPECT_EQ(rig.chunks[0].second.size(), 456);
    EXPECT_FALSE(rig.commands->isStartVoice());

    // A new start clears what waited from the old stream, so the 40 bytes stand alone.
    rig.feed("a6034d620000");
    rig.feedBytes(a5(pattern(40, 4)));
    EXPECT_EQ(rig.commands->audioData().size(), 40); // not joined to the old remainder
    rig.feed("a6034d630000");
    ASSERT_EQ(rig.chunks.size(), 2);
    // 40 bytes never complete a 57-byte block, so the closing hand-off is empty.
    EXPECT_TRUE(rig.chunks[1].second.isEmpty());
}

TEST(VoiceAudio, Plan7Receiver68ACWaitsForItsWhole114ByteBlock)
{
    InboundRig rig;
    rig.setDevice(7);
    // Receiver 0x68AC decodes 114-byte blocks, two reports' worth, rather than 57.
    rig.ids = {0x248A, 0x68AC};
    rig.chunkSize = 400;
    rig.feed("a6034d620000");
    const QByteArray first = pattern(57, 1);
    const QByteArray second = pattern(57, 2);
    rig.feedBytes(a5(first, 0x80, 7, 40));
    EXPECT_TRUE(rig.recording.data.isEmpty());
    // The block is decoded from the state in the second report's header (-40, 9), not the first
    // one's.
    rig.feedBytes(a5(second, 0x80, 9, -40));
    EXPECT_EQ(rig.recording.data, highFirst(first + second, -40, 9));
    ASSERT_EQ(rig.chunks.size(), 1);
    EXPECT_EQ(rig.chunks[0].second.size(), 456);
}

TEST(VoiceAudio, Plan7AudioBeyondABlockWaitsForTheNextReportAndIsNotLost)
{
    // Reports whose audio does not end on a block boundary: every whole block
    // is decoded, in order, from the state of the report that completes it,
    // and the bytes after it wait for the next report. The collected bytes
    // stay below one block between reports.
    struct Case {
        quint16 pid;
        int block;
        int reportBytes;
    };
    // With 40-byte reports and 57-byte blocks, report two makes 80 bytes: 57 are decoded and 23
    // wait. With 130-byte reports, 114 are decoded at once and 16 wait.
    const QList<Case> cases = {
        {0x67AC, 57, 40}, {0x67AC, 57, 20}, {0x67AC, 57, 130}, {0x69AC, 57, 56}, {0x68AC, 114, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reportBytes);
        InboundRig rig;
        rig.setDevice(7);
        rig.ids = {0x248A, c.pid};
        rig.feed("a6034d620000");
        QByteArray waiting;
        QByteArray expected;
        qsizetype sent = 0;
        for (int i = 0; i < 40; ++i) {
            const QByteArray data = pattern(c.reportBytes, i);
            const quint8 index = quint8(i % 50);
            const qint16 predictor = qint16(40 * i - 700);
            rig.feedBytes(a5(data, 0x80, index, predictor));
            sent += data.size();
            waiting += data;
            // Whole is the largest multiple of the block in the waiting bytes.
            const qsizetype whole = waiting.size() - waiting.size() % c.block;
            if (whole > 0) {
                expected += highFirst(waiting.left(whole), predictor, index);
                waiting = waiting.mid(whole);
            }
            ASSERT_LT(rig.commands->audioData().size(), c.block) << i;
            EXPECT_EQ(rig.commands->audioData(), waiting) << i;
        }
        // Every byte sent is decoded, four PCM bytes to one, or still waits.
        EXPECT_EQ(rig.recording.data.size(), (sent - waiting.size()) * 4);
        EXPECT_EQ(rig.recording.data, expected);
        rig.feed("a6034d630000");
        EXPECT_EQ(concatChunks(rig.chunks), expected);
        // After the end report, the encode buffer holds less than one default chunk.
        EXPECT_LT(rig.commands->encodeData().size(), 1280);
    }
}

TEST(VoiceAudio, ConfiguredChunkSizeIsBounded)
{
    InboundRig rig;
    rig.setDevice(7);
    // Values above the limit are clamped to kMaxChunkBytes; zero and negative values fall back to
    // 1280; 640 is kept.
    rig.chunkSize = qint64(1) << 40;
    EXPECT_EQ(rig.dispatcher->voiceStream().chunkSize(), QXDeviceVoiceStream::kMaxChunkBytes);
    rig.chunkSize = 0;
    EXPECT_EQ(rig.dispatcher->voiceStream().chunkSize(), 1280);
    rig.chunkSize = -5;
    EXPECT_EQ(rig.dispatcher->voiceStream().chunkSize(), 1280);
    rig.chunkSize = 640;
    EXPECT_EQ(rig.dispatcher->voiceStream().chunkSize(), 640);
}

TEST(VoiceAudio, ChunkSizeOfARecognitionLanguageRow)
{
    // The size is read from formatSize.adpcm, as a number or a numeric string; a missing adpcm
    // key, a missing formatSize or a formatSize that is not a map all give 0.
    const QList<std::pair<QVariantMap, qint64>> rows = {
        {{{"formatSize", QVariantMap{{"adpcm", 640}}}}, 640},
        {{{"formatSize", QVariantMap{{"adpcm", "2560"}}}}, 2560},
        {{{"formatSize", QVariantMap{{"pcm", 640}}}}, 0},
        {{{"name", "English"}}, 0},
        {{{"formatSize", "1280"}}, 0},
    };
    for (const auto &[row, size] : rows)
        EXPECT_EQ(QXDeviceVoiceStream::chunkSizeForLanguageRow(row), size);
}

TEST(VoiceAudio, WithoutASinkTheAudioIsDroppedAtEachHandOff)
{
    InboundRig rig;
    rig.setDevice(7);
    // With no sink, every hand-off discards its chunk, yet all 12 × 228 decoded bytes still reach
    // the recording.
    rig.facade->setSendVoiceDataBlock(nullptr);
    rig.feed("a6034d620000");
    for (int i = 0; i < 12; ++i)
        rig.feedBytes(a5(pattern(57, i)));
    EXPECT_LT(rig.commands->encodeData().size(), 1280);
    EXPECT_EQ(rig.recording.data.size(), 12 * 228);
}

TEST(VoiceAudio, Plan6BlockByReceiverAndFirmware)
{
    struct Row {
        quint16 vid, pid;
        qint64 firmware;
        int bytes;
        bool descramble;
    };
    // 0x64AB gets 0 bytes, which means no decoding. For 0x61AB the size steps with firmware: 64 up
    // to 11, 128 from 12 to 21, 100 from 22, and descrambled from 23. A vendor other than 0x248A
    // gives 64.
    const QList<Row> rows = {
        {0x248A, 0x64AB, 30, 0, false},   {0x248A, 0x60AB, 22, 32, false},  {0x248A, 0x60AB, 23, 32, true},
        {0x248A, 0x80AB, 5, 32, false},   {0x248A, 0x62AB, 40, 32, true},   {0x248A, 0x65AB, 23, 32, true},
        {0x248A, 0x61AB, 23, 100, true},  {0x248A, 0x61AB, 22, 100, false}, {0x248A, 0x61AB, 21, 128, false},
        {0x248A, 0x61AB, 12, 128, false}, {0x248A, 0x61AB, 11, 64, false},  {0x1234, 0x60AB, 0, 64, false},
    };
    for (const Row &r : rows) {
        const auto b = QXDeviceVoiceStream::plan6BlockFor(r.vid, r.pid, r.firmware);
        EXPECT_EQ(b.bytes, r.bytes) << r.pid << " " << r.firmware;
        EXPECT_EQ(b.descramble, r.descramble) << r.pid << " " << r.firmware;
    }
}

struct Plan6Case {
    const char *firmware;
    quint16 pid;
    int blockBytes;
    bool descramble;
};

TEST(VoiceAudio, Plan6BlocksAreDecodedWhenCompleteAndDescrambledOnNewerFirmware)
{
    const QList<Plan6Case> cases = {
        {"23", 0x60AB, 32, true},   {"22", 0x60AB, 32, false}, {"2a", 0x61AB, 64, false}, // F = 2
        {"15", 0x61AB, 128, false}, {"30", 0x61AB, 100, true},
    };
    for (const Plan6Case &c : cases) {
        SCOPED_TRACE(c.firmware);
        InboundRig rig;
        rig.setDevice(6);
        rig.ids = {0x248A, c.pid};
        rig.chunkSize = 100;
        rig.info->mouseInfoItem().setFirmwareVersion(c.firmware);
        // This report opens a plan-6 stream; 0c4d0463 closes it.
        rig.feed("0c4d04620000");
        // 20 audio bytes per report, as 21-byte reports carry them. What a
        // report brings beyond the block goes with it: the next block starts
        // with the next report's audio.
        QByteArray sent;
        QByteArray expected;
        for (int i = 0; i < 14; ++i) {
            const QByteArray data = pattern(20, i);
            const qsizetype before = rig.commands->audioData().size();
            rig.feedBytes(QByteArray::fromHex("1b") + data);
            sent += data;
            // A block completes on the report that reaches its size, and that report's excess is
            // dropped. For a 32-byte block, two 20-byte reports make 40: 32 are decoded and 8 are
            // lost.
            if (before + 20 >= c.blockBytes) {
                expected += block(sent.left(c.blockBytes), c.descramble);
                sent.clear();
            }
        }
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(rig.recording.data, expected);
        EXPECT_EQ(concatChunks(rig.chunks), expected);
    }
}

// Receiver 0x64AB has block size 0, so its bytes go to the recording and the sink unchanged.
TEST(VoiceAudio, Plan6Receiver64ABHandsItsAudioOnUndecoded)
{
    InboundRig rig;
    rig.setDevice(6);
    rig.ids = {0x248A, 0x64AB};
    rig.chunkSize = 64;
    rig.feed("0c4d04620000");
    QByteArray raw;
    for (int i = 0; i < 6; ++i) {
        const QByteArray data = pattern(20, i);
        raw += data;
        rig.feedBytes(QByteArray::fromHex("1b") + data);
    }
    // Every byte arrives, in order, none decoded.
    EXPECT_EQ(rig.recording.data, raw);
    rig.feed("0c4d04630000");
    EXPECT_EQ(concatChunks(rig.chunks), raw);
    EXPECT_FALSE(rig.chunks.last().first);
}

TEST(VoiceAudio, Plan6AudioOutsideAStreamStopsTheMicrophone)
{
    InboundRig rig;
    rig.setDevice(6);
    // Plan-6 audio with no stream open, while a voice session runs, ends the session: start is set
    // false, micClose is sent and the state is logged.
    rig.voice.started = true;
    rig.feed("1b0102030405");
    EXPECT_EQ(rig.voice.hadStartSets, QList<bool>{false});
    EXPECT_EQ(rig.takeSent(), QStringList{"micClose"});
    EXPECT_EQ(rig.logs, QStringList{"self.isStartVoice=0"});
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
}

struct Plan4Case {
    const char *name;
    quint16 pid;
    QByteArray report;
    QByteArray audio; // the ADPCM the report carries
    int16_t predictor;
    uint16_t index;
    bool resetsState;
};

TEST(VoiceAudio, Plan4ReportsByReceiver)
{
    const QByteArray d96 = pattern(96, 1);
    const QByteArray d31 = pattern(31, 2);
    const QByteArray d50 = pattern(50, 3);
    const QByteArray d46 = pattern(46, 4);
    // Header bytes after 1b: for 11AB and 13AB, byte 1 then index then predictor little-endian
    // (2c01 is 300, d4fe is -300). For 12AB, byte 1 = 0 resets to 0, 0. For other receivers, byte
    // 1 = 0 is followed by a skipped byte, the index and the predictor.
    const QList<Plan4Case> cases = {
        {"11AB", 0x11AB,
         QByteArray::fromHex("1b28"
                             "05"
                             "2c01") +
             d96,
         d96, 300, 5, true},
        {"13AB", 0x13AB,
         QByteArray::fromHex("1b10"
                             "07"
                             "d4fe") +
             d96,
         d96, -300, 7, true},
        {"12AB stream start", 0x12AB, QByteArray::fromHex("1b00") + d31, d31, 0, 0, true},
        {"other, byte 1 = 0", 0x10AB,
         QByteArray::fromHex("1b00"
                             "00"
                             "09"
                             "6400") +
             d46,
         d46, 100, 9, true},
    };
    for (const Plan4Case &c : cases) {
        SCOPED_TRACE(c.name);
        InboundRig rig;
        rig.setDevice(4);
        rig.ids = {0x3151, c.pid};
        rig.commands->sendOpenMicData();
        rig.takeSent();
        // The decoder is seeded with unrelated state, so each case proves that its report sets the
        // state itself.
        ADPCMSetDecoderState(1234, 40);
        rig.feedBytes(c.report);
        EXPECT_EQ(rig.recording.data, highFirst(c.audio, c.predictor, c.index));
    }

    // Other receivers with byte 1 not 0 continue from the decoder's state.
    InboundRig rig;
    rig.setDevice(4);
    rig.ids = {0x3151, 0x10AB};
    rig.commands->sendOpenMicData();
    // Byte 1 = 01 carries no state, so decoding continues from this seed.
    ADPCMSetDecoderState(-77, 12);
    rig.feedBytes(QByteArray::fromHex("1b01") + d50);
    EXPECT_EQ(rig.recording.data, highFirst(d50, -77, 12));
}

TEST(VoiceAudio, Plan4SequenceNumberOf11AB)
{
    InboundRig rig;
    rig.setDevice(4);
    rig.ids = {0x3151, 0x11AB};
    rig.commands->sendOpenMicData();
    rig.feedBytes(QByteArray::fromHex("1b2805"
                                      "2c01") +
                  pattern(96, 1));
    // Byte 2 of the 11AB report, 05, is kept as the sequence number.
    EXPECT_EQ(rig.dispatcher->voiceStream().lastNum(), 5);
}

TEST(VoiceAudio, Plan4StreamFollowsTheMicrophoneCommands)
{
    InboundRig rig;
    rig.setDevice(4);
    rig.ids = {0x3151, 0x10AB};
    rig.voice.started = true;
    // Stray audio while a session runs closes the microphone and records nothing.
    rig.feedBytes(QByteArray::fromHex("1b01") + pattern(50, 1));
    EXPECT_EQ(rig.takeSent(), QStringList{"micClose"});
    EXPECT_TRUE(rig.recording.data.isEmpty());
    rig.chunks.clear(); // closing the microphone hands on what waits (nothing)

    rig.commands->sendOpenMicData();
    for (int i = 0; i < 7; ++i)
        rig.feedBytes(QByteArray::fromHex("1b01") + pattern(50, i));
    ASSERT_EQ(rig.chunks.size(), 1); // 7 × 200 bytes crosses 1280 once
    EXPECT_EQ(rig.chunks[0].second.size(), 1400);
    rig.feedBytes(QByteArray::fromHex("1b01") + pattern(50, 9));
    // Closing the microphone hands on the one 200-byte report still waiting, with the final flag
    // false.
    rig.commands->sendCloseMicData();
    ASSERT_EQ(rig.chunks.size(), 2);
    EXPECT_FALSE(rig.chunks[1].first);
    EXPECT_EQ(rig.chunks[1].second.size(), 200);

    // Without a session nothing is sent for stray audio.
    rig.voice.started = false;
    rig.takeSent();
    rig.feedBytes(QByteArray::fromHex("1b01") + pattern(50, 1));
    EXPECT_EQ(rig.takeSent(), QStringList{});
}

// Builds a 64-byte plan-2 report: 4 header bytes, a little-endian sequence number, 50 ADPCM bytes,
// then 8 zero bytes of padding.
QByteArray plan2Audio(const QByteArray &adpcm, quint16 sequence)
{
    QByteArray r = QByteArray::fromHex("0d5a3f02");
    r.append(char(sequence & 0xFF));
    r.append(char(sequence >> 8));
    r += adpcm;
    r.append(QByteArray(64 - r.size(), '\0'));
    return r;
}

TEST(VoiceAudio, Plan2HandsOnTheRawAudioAndRecordsItDecoded)
{
    InboundRig rig;
    rig.setDevice(2);
    // The start report resets the decoder state held in msg, so valprev goes from 555 to 0, and it
    // stops the timer.
    rig.commands->msg() = {555, 30};
    rig.feed("0d5a4d5a0000");
    EXPECT_TRUE(rig.commands->isStartVoice());
    EXPECT_FALSE(rig.commands->isTimerRunning());
    EXPECT_EQ(rig.commands->msg().valprev, 0);

    QByteArray raw;
    QByteArray pcm;
    // The reference decodes all 27 reports with one state that carries over, 100 samples from each
    // 50 bytes.
    ADPCMState reference{0, 0};
    for (int i = 0; i < 27; ++i) {
        const QByteArray adpcm = pattern(50, i);
        rig.feedBytes(plan2Audio(adpcm, quint16(0x0102 + i)));
        raw += adpcm;
        QByteArray out(200, '\0');
        ADPCMDecode(&reference, reinterpret_cast<const uint8_t *>(adpcm.constData()), 100,
                    reinterpret_cast<int16_t *>(out.data()));
        pcm += out;
    }
    EXPECT_EQ(rig.dispatcher->voiceStream().lastNum(), 0x0102 + 26);
    // The sink gets raw ADPCM: 26 reports reach 1300 bytes, the first total at or above 1280. The
    // recording gets decoded PCM.
    ASSERT_EQ(rig.chunks.size(), 1);
    EXPECT_TRUE(rig.chunks[0].first);
    EXPECT_EQ(rig.chunks[0].second, raw.left(1300));
    EXPECT_EQ(rig.recording.data, pcm);

    // The end report hands on the last 50 raw bytes and restarts the timer.
    rig.feed("0d5a4d000000");
    ASSERT_EQ(rig.chunks.size(), 2);
    EXPECT_EQ(rig.chunks[1], qMakePair(false, raw.mid(1300)));
    EXPECT_FALSE(rig.commands->isStartVoice());
    EXPECT_TRUE(rig.commands->isTimerRunning());
    EXPECT_TRUE(rig.commands->encodeData().isEmpty());
}

TEST(VoiceAudio, Plan2AudioOutsideAStreamIsDropped)
{
    InboundRig rig;
    rig.setDevice(2);
    rig.feedBytes(plan2Audio(pattern(50, 1), 1));
    EXPECT_TRUE(rig.commands->audioData().isEmpty());
    EXPECT_TRUE(rig.recording.data.isEmpty());
}

TEST(VoiceAudio, RecordingFileInTheDataFolder)
{
    TestFolders folders;
    QXVoiceRecordingFile file;
    // The recording file is Test.pcm in the application data folder.
    EXPECT_EQ(file.path(), AppPaths::dataDirectory() + "/Test.pcm");
    file.writeData("lost"); // not open: nothing
    EXPECT_FALSE(QFile::exists(file.path()));
    ASSERT_TRUE(file.open(false));
    file.writeData("abc");
    file.writeData("def");
    file.close();
    // Opening with true appends, so "g" follows "abcdef"; opening with false truncates the file to
    // empty.
    ASSERT_TRUE(file.open(true));
    file.writeData("g");
    file.close();
    QFile f(file.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "abcdefg");
    ASSERT_TRUE(file.open(false));
    file.close();
    EXPECT_EQ(QFile(file.path()).size(), 0);
}

TEST(VoiceAudio, DeviceAudioReachesTheRecordingFile)
{
    InboundRig rig;
    QXVoiceRecordingFile file;
    // Once set as the recording sink, the file receives the decoded audio: one 57-byte block gives
    // 228 bytes.
    rig.dispatcher->setRecordingSink(&file);
    ASSERT_TRUE(file.open(false));
    rig.setDevice(7);
    rig.feed("a6034d620000");
    rig.feedBytes(a5(pattern(57, 1)));
    file.close();
    EXPECT_EQ(QFile(file.path()).size(), 228);
}

} // namespace
