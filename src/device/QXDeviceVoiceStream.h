#pragma once

#include <QByteArray>
#include <QVariantMap>

struct QXInboundContext;

// The device's microphone as the receivers stream it: where each chip plan's
// stream starts and ends, how the IMA ADPCM audio is lifted out of the
// reports, whether it is decoded to 16-bit PCM (plans 4, 6 and 7) or passed
// on as it came (plan 2, and one plan-6 receiver), and how it is collected
// into chunks for the device-audio sink of the command facade. All of it
// also goes to the voice session's recording copy (plan 2: the decoded PCM,
// while the sink gets the ADPCM bytes).
//
// The audio buffers live on the USB command manager (`audioData`,
// `encodeData`, `msg`), which also opens and closes the microphone.
class QXDeviceVoiceStream {
  public:
    static constexpr qint64 kDefaultChunkBytes = 1280;
    // A configured chunk size above this is taken as this: the buffer waiting
    // for the sink stays small whatever the configuration says.
    static constexpr qint64 kMaxChunkBytes = 64 * 1024;

    // How a chip-plan-6 receiver cuts its audio into blocks.
    struct Plan6Block {
        int bytes = 0;           // 0: no blocks, the audio goes on undecoded
        bool descramble = false; // newer firmware scrambles the block's first bytes
    };

    explicit QXDeviceVoiceStream(QXInboundContext &context);

    // The chunk size configured on a recognition-language row: its
    // "formatSize" dictionary's "adpcm" entry as an integer, 0 when absent.
    static qint64 chunkSizeForLanguageRow(const QVariantMap &row);
    // The hand-off size in use (T): the configured one, or kDefaultChunkBytes
    // when none is configured, at most kMaxChunkBytes.
    qint64 chunkSize() const;

    // Chip plan 2: stream start (command 0x5A), end (0x00) and audio reports
    // ("0d5a3f02").
    void plan2Start();
    void plan2End();
    void plan2Audio(const QByteArray &report);
    // Chip plans 6 and 7: stream start (0x62) and end (0x63).
    void streamStart();
    void streamEnd();
    // Chip plan 6 and chip plan 4 audio reports ("1b"); chip plan 7 ("a5").
    void plan6Audio(const QByteArray &report);
    void plan7Audio(const QByteArray &report);
    // Chip plan 4: the report as normalised; removedByte1 is the byte that
    // normalising took out (receiver 3151/12AB), -1 when none was.
    void plan4Audio(const QByteArray &report, int removedByte1);

    static Plan6Block plan6BlockFor(quint16 vendorId, quint16 productId, qint64 firmware);

    // Sequence number of the last chip-plan-2 or chip-plan-4 audio report.
    qint64 lastNum() const { return m_lastNum; }

  private:
    // Appends the new audio to the waiting buffer, hands the buffer to the
    // sink once it holds a chunk, and empties the collected report bytes.
    void handOff(const QByteArray &audio);
    void endWithSink();
    void record(const QByteArray &audio);

    QXInboundContext &m_ctx;
    qint64 m_lastNum = 0;
};
