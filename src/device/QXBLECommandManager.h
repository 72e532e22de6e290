#pragma once

#include "mmkit/Scheduler.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The command set of a Bluetooth LE voice recorder and translator:
// handshake, device information, MAC address, name, battery, country and
// channel, hidden recording, working mode, clock, translation keys,
// recording, file transfer from the memory card, playback, volume keys and
// firmware transfer. The application does not use such a device today; the
// set stands on its own.
//
// A frame is a prefix, 0x12, the command, a length, the data, a check byte
// and a suffix (prefix 0x05 with suffix 0x21, 0x13 with 0x28). Operations
// return their frame; the caller writes it. Main thread only.
class QXBLECommandManager {
public:
    // (event code, text, number) for each value received.
    using Completion = std::function<void(qint64 event, const QString &text, qint64 number)>;

    static constexpr qint64 kDeviceInfoDelayMs = 40;
    static constexpr qint64 kMacAddressDelayMs = 100;

    struct Collaborators {
        // Writes a reply frame to the device; null writes nothing.
        std::function<void(const QByteArray &)> send;
        Scheduler *scheduler = nullptr;
    };

    explicit QXBLECommandManager(const Collaborators &collaborators);
    ~QXBLECommandManager();

    // Fixed frames.
    static QByteArray sendHandshakeProtocolData();
    static QByteArray sendGetDeviceInfoData();
    static QByteArray sendReceiveDeviceInfoData();
    static QByteArray sendGetMACAddressInfoData();
    static QByteArray sendGetElectricInfoData();
    static QByteArray sendSetCountryInfoData(quint8 country);
    static QByteArray sendGetCountryInfoData();
    static QByteArray sendSetChannelInfoData(quint8 channel);
    static QByteArray sendGetChannelInfoData();
    static QByteArray sendReplyTranslationLeftLongPressData();
    static QByteArray sendReplyTranslationLeftLongReleaseData();
    static QByteArray sendReplyTranslationRightLongPressData();
    static QByteArray sendReplyTranslationRightLongReleaseData();
    static QByteArray sendReplyVolumeIncreaseData();
    static QByteArray sendReplyVolumeReduceData();
    static QByteArray sendStartOTAUpdateData();
    static QByteArray sendStartRecordData();
    static QByteArray sendEnterPlayModeData();
    static QByteArray sendReplyStartRecordData();
    static QByteArray sendEndRecordData();
    static QByteArray sendEnterIntoTFCardModeData();
    static QByteArray sendQuitTFCardModeData();
    static QByteArray sendGetCurrentModeInfoData();
    static QByteArray sendSetCurrentModeData(quint8 mode);
    static QByteArray sendSetHiddenRecordData(bool hidden);
    static QByteArray sendGetHiddenRecordInfoData();
    static QByteArray sendReplyEndSendFileData();
    static QByteArray sendTransferOTAFinishData();
    static QByteArray sendSearchCurrentStatusData();
    static QByteArray sendSearchStorageInfoData();
    static QByteArray sendGetDeviceFileData();
    static QByteArray sendGetDeviceFileSuccessData();
    static QByteArray sendEndSendFileData();
    static QByteArray sendSynchronousDeviceFileFinishData();
    static QByteArray sendCancelSynchronousDeviceFileData();

    // Frames that carry text: the length is the text's bytes + 1, the check
    // byte the low byte of command + length + the text's bytes; the check and
    // the suffix follow the text.
    static QByteArray sendSetBluetoothNameData(const QString &name);
    // The local time as "yyyy-MM-dd-HH-mm-ss".
    static QByteArray sendSetCurrentTimeData();
    static QByteArray sendDeleteDeviceFileData(const QString &fileName);
    // Also empties the synchronised data.
    QByteArray sendSynchronousDeviceFileData(const QString &text);
    // A firmware data frame: 05 12 29, the serial number's low byte, the
    // data, the check byte (of command, serial and data) and 21.
    static QByteArray sendTransferOTAData(const QByteArray &data, const QString &serialNumberHex);

    // Every value the device sends. Values shorter than 4 bytes are ignored;
    // a value holding several frames is split on their 05 12 starts and each
    // frame handled in turn.
    void eventTypeConvertDataToHexStr(const QByteArray &data, const Completion &complete);

    bool isConnect() const { return m_isConnect; }
    bool isLeftVoice() const { return m_isLeftVoice; }
    const QByteArray &synchronousData() const { return m_synchronousData; }

private:
    static QByteArray textFrame(quint8 prefix, quint8 command, const QByteArray &text);
    void reply(const QByteArray &frame);

    std::function<void(const QByteArray &)> m_send;
    Scheduler &m_scheduler;
    bool m_isConnect = false;
    bool m_isLeftVoice = false;
    QByteArray m_synchronousData;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
