/*
 * Builds the byte frames sent to a Bluetooth device and decodes the frames it sends back. Short
 * frames start 05 12 and end 0x21; long ones start 13 12 and end 0x28. Most requests are fixed
 * byte strings, while the parameter, text and OTA builders compute a low-byte check. A decoded
 * event is mapped to a numeric code and handed to a completion with its payload as text and as a
 * number. Some events are answered at once through the send callback, and the connect event also
 * schedules delayed follow-up requests.
 */
#include "device/QXBLECommandManager.h"

#include <QDateTime>

#include <limits>

namespace {

constexpr quint8 kShortPrefix = 0x05;
constexpr quint8 kShortSuffix = 0x21;
constexpr quint8 kLongPrefix = 0x13;
constexpr quint8 kLongSuffix = 0x28;
// The decoder splits a value holding several frames at each occurrence of these two bytes.
const QByteArray kFrameStart = QByteArray::fromHex("0512");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A fixed frame whose data byte is a parameter and whose check byte is the
// parameter plus a constant.
QByteArray parameterFrame(const char *head, quint8 value, quint8 checkBase, quint8 suffix)
{
    QByteArray frame = hex(head);
    frame.append(char(value));
    // The check wraps at 256: value 3 with checkBase 0x11 gives 0x14, and value 0xF0 gives 0x01.
    frame.append(char(quint8(value + checkBase)));
    frame.append(char(suffix));
    return frame;
}

// The data's hexadecimal digits read as one number, saturating.
qint64 hexNumber(const QByteArray &data)
{
    quint64 value = 0;
    for (char c : data) {
        const auto b = quint8(c);
        // Bytes are read big-endian, so 01 02 gives 258 and an empty payload gives 0. The test
        // runs before the shift: once the value exceeds the largest qint64 shifted right by eight,
        // another byte would overflow, so the maximum is returned. Leading zero bytes never
        // trigger it.
        if (value > (quint64(std::numeric_limits<qint64>::max()) >> 8))
            return std::numeric_limits<qint64>::max();
        value = (value << 8) | b;
    }
    return qint64(value);
}

} // namespace

QXBLECommandManager::QXBLECommandManager(const Collaborators &c) : m_send(c.send), m_scheduler(*c.scheduler) {}

QXBLECommandManager::~QXBLECommandManager() = default;

QByteArray QXBLECommandManager::sendHandshakeProtocolData() { return hex("05120202000421"); }
QByteArray QXBLECommandManager::sendGetDeviceInfoData() { return hex("05120302000521"); }
QByteArray QXBLECommandManager::sendReceiveDeviceInfoData() { return hex("05120402000621"); }
QByteArray QXBLECommandManager::sendGetMACAddressInfoData() { return hex("05120502000721"); }
QByteArray QXBLECommandManager::sendGetElectricInfoData() { return hex("05120902000f21"); }
QByteArray QXBLECommandManager::sendGetCountryInfoData() { return hex("05120d02001421"); }
QByteArray QXBLECommandManager::sendGetChannelInfoData() { return hex("05121102001821"); }
QByteArray QXBLECommandManager::sendReplyTranslationLeftLongPressData() { return hex("05121402001621"); }
QByteArray QXBLECommandManager::sendReplyTranslationLeftLongReleaseData() { return hex("05121602001821"); }
QByteArray QXBLECommandManager::sendReplyTranslationRightLongPressData() { return hex("05121802001a21"); }
QByteArray QXBLECommandManager::sendReplyTranslationRightLongReleaseData() { return hex("05121a02001c21"); }
QByteArray QXBLECommandManager::sendReplyVolumeIncreaseData() { return hex("05121d02001f21"); }
QByteArray QXBLECommandManager::sendReplyVolumeReduceData() { return hex("05121f02002121"); }
QByteArray QXBLECommandManager::sendStartOTAUpdateData() { return hex("05122702002921"); }
QByteArray QXBLECommandManager::sendStartRecordData() { return hex("05122c02003e21"); }
QByteArray QXBLECommandManager::sendEnterPlayModeData() { return hex("05123102003321"); }
QByteArray QXBLECommandManager::sendReplyStartRecordData() { return hex("05123402002321"); }
QByteArray QXBLECommandManager::sendEndRecordData() { return hex("05123502004321"); }
QByteArray QXBLECommandManager::sendEnterIntoTFCardModeData() { return hex("13120902000b28"); }
QByteArray QXBLECommandManager::sendQuitTFCardModeData() { return hex("13120b02000d28"); }
QByteArray QXBLECommandManager::sendGetCurrentModeInfoData() { return hex("13121802001a28"); }
QByteArray QXBLECommandManager::sendGetHiddenRecordInfoData() { return hex("13121e02002028"); }
QByteArray QXBLECommandManager::sendReplyEndSendFileData() { return hex("13122402002628"); }
QByteArray QXBLECommandManager::sendTransferOTAFinishData() { return hex("13122a02002c28"); }
QByteArray QXBLECommandManager::sendSearchCurrentStatusData() { return hex("13122c02002e28"); }
QByteArray QXBLECommandManager::sendSearchStorageInfoData() { return hex("13122e02003028"); }
QByteArray QXBLECommandManager::sendGetDeviceFileData() { return hex("13123102003328"); }
QByteArray QXBLECommandManager::sendGetDeviceFileSuccessData() { return hex("13123302003528"); }
QByteArray QXBLECommandManager::sendEndSendFileData() { return hex("13123502003728"); }
QByteArray QXBLECommandManager::sendSynchronousDeviceFileFinishData() { return hex("13123b02003d28"); }
QByteArray QXBLECommandManager::sendCancelSynchronousDeviceFileData() { return hex("13124202004428"); }

QByteArray QXBLECommandManager::sendSetCountryInfoData(quint8 country)
{
    return parameterFrame("05120b02", country, 0x11, kShortSuffix);
}

QByteArray QXBLECommandManager::sendSetChannelInfoData(quint8 channel)
{
    return parameterFrame("05120f02", channel, 0x16, kShortSuffix);
}

QByteArray QXBLECommandManager::sendSetCurrentModeData(quint8 mode)
{
    return parameterFrame("13121a02", mode, 0x1C, kLongSuffix);
}

QByteArray QXBLECommandManager::sendSetHiddenRecordData(bool hidden)
{
    return hidden ? hex("13121c02001e28") : hex("13121c02011f28");
}

QByteArray QXBLECommandManager::textFrame(quint8 prefix, quint8 command, const QByteArray &text)
{
    // The length byte is the text size plus one, cut to eight bits, so text of 255 bytes or more
    // wraps it. The check keeps the low byte of command plus length plus every text byte: command
    // 0x07 with "AB" gives length 3, check 0x8D, frame 05 12 07 03 41 42 8D 21.
    const auto length = quint8(text.size() + 1);
    quint32 check = quint32(command) + length;
    for (char c : text)
        check += quint8(c);
    QByteArray frame;
    frame.append(char(prefix));
    frame.append(char(0x12));
    frame.append(char(command));
    frame.append(char(length));
    frame.append(text);
    frame.append(char(check & 0xFF));
    frame.append(char(prefix == kShortPrefix ? kShortSuffix : kLongSuffix));
    return frame;
}

QByteArray QXBLECommandManager::sendSetBluetoothNameData(const QString &name)
{
    return textFrame(kShortPrefix, 0x07, name.toUtf8());
}

QByteArray QXBLECommandManager::sendSetCurrentTimeData()
{
    // The local time goes out as nineteen characters, year first and seconds last, so the length
    // byte is 20.
    return textFrame(kLongPrefix, 0x25,
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")).toLatin1());
}

QByteArray QXBLECommandManager::sendDeleteDeviceFileData(const QString &fileName)
{
    return textFrame(kLongPrefix, 0x36, fileName.toUtf8());
}

QByteArray QXBLECommandManager::sendSynchronousDeviceFileData(const QString &text)
{
    m_synchronousData.clear();
    return textFrame(kLongPrefix, 0x38, text.toUtf8());
}

QByteArray QXBLECommandManager::sendTransferOTAData(const QByteArray &data, const QString &serialNumberHex)
{
    bool ok = false;
    // Only the last two characters of the serial text are parsed as hexadecimal; if they do not
    // parse, toUInt yields 0, so the serial byte and the check both use 0.
    const auto serial = quint8(serialNumberHex.right(2).toUInt(&ok, 16) & 0xFF);
    // Unlike textFrame there is no length byte: serial 0x1F with data 01 02 gives check 0x29 +
    // 0x1F + 3 = 0x4B.
    quint32 check = 0x29u + serial;
    for (char c : data)
        check += quint8(c);
    QByteArray frame = hex("051229");
    frame.append(char(ok ? serial : 0));
    frame.append(data);
    frame.append(char(check & 0xFF));
    frame.append(char(kShortSuffix));
    return frame;
}

void QXBLECommandManager::reply(const QByteArray &frame)
{
    if (m_send)
        m_send(frame);
}

void QXBLECommandManager::eventTypeConvertDataToHexStr(const QByteArray &data, const Completion &complete)
{
    // Inputs under four bytes are dropped without calling the completion.
    if (data.size() < 4)
        return;

    // Several frames in one value: split where each frame starts, on the
    // bytes themselves (a split on the hexadecimal text would also cut
    // between two bytes whose digits happen to read 0512).
    QList<QByteArray> frames;
    // Data that does not begin with the marker has its first piece taken from offset zero, and
    // that piece is still given the marker.
    qsizetype from = data.startsWith(kFrameStart) ? kFrameStart.size() : 0;
    while (from <= data.size()) {
        qsizetype next = data.indexOf(kFrameStart, from);
        if (next < 0)
            next = data.size();
        const QByteArray part = data.mid(from, next - from);
        // Only pieces ending in 0x21 are kept, so long-form frames ending 0x28 are never split
        // out.
        if (!part.isEmpty() && quint8(part.back()) == kShortSuffix)
            frames << kFrameStart + part;
        from = next + kFrameStart.size();
    }
    // A recursed frame holds the marker only at its start and yields a single piece, so recursion
    // goes one level deep. With zero or one piece the original data is decoded whole, not the
    // rebuilt piece.
    if (frames.size() >= 2) {
        for (const QByteArray &frame : frames)
            eventTypeConvertDataToHexStr(frame, complete);
        return;
    }

    // Data opening with 10 81 00 a0 is treated as event 0x35; any other data takes its third byte
    // as the event.
    const quint8 event = data.startsWith(hex("108100a0")) ? 0x35 : quint8(data.at(2));
    QString text;
    qint64 number = -1;
    QByteArray payload;
    if (data.size() >= 7) {
        // From seven bytes on, the payload drops the four head bytes and the last two: 05 12 01 02
        // 00 03 21 gives payload 00 and number 0. Shorter data leaves the text empty and the
        // number at -1.
        payload = data.mid(4, data.size() - 6);
        text = QString::fromLatin1(payload);
        number = hexNumber(payload);
    }

    qint64 code = 0;
    switch (event) {
    case 0x01:
        code = 1;
        // Only a payload reading 0 counts as a connect: the handshake goes out twice, the
        // device-info request after kDeviceInfoDelayMs, and the MAC request a further
        // kMacAddressDelayMs after that.
        if (number == 0) {
            m_isConnect = true;
            reply(sendHandshakeProtocolData());
            reply(sendHandshakeProtocolData());
            // Each delayed step first checks its weak handle to m_alive and does nothing once it
            // has expired.
            m_scheduler.after(kDeviceInfoDelayMs, [this, alive = std::weak_ptr<bool>(m_alive)] {
                if (alive.expired())
                    return;
                reply(sendGetDeviceInfoData());
                m_scheduler.after(kMacAddressDelayMs, [this, alive] {
                    if (!alive.expired())
                        reply(sendGetMACAddressInfoData());
                });
            });
        }
        break;
    case 0x04:
        code = 2;
        break;
    case 0x06: {
        code = 3;
        QStringList groups;
        // The text becomes the payload bytes as upper-case two-digit hexadecimal groups joined by
        // colons: AA 0B 1C gives AA:0B:1C.
        for (char c : payload)
            groups << QStringLiteral("%1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
        text = groups.join(QLatin1Char(':'));
        break;
    }
    case 0x0A:
        code = 5;
        break;
    case 0x0C:
        code = 6;
        break;
    case 0x0E:
        code = 7;
        break;
    case 0x10:
        code = 8;
        break;
    case 0x12:
        code = 9;
        break;
    case 0x13:
        code = 30;
        // The reply and the m_isLeftVoice change need a payload reading 0; the code is reported
        // either way.
        if (number == 0) {
            reply(sendReplyTranslationLeftLongPressData());
            m_isLeftVoice = false;
        }
        break;
    case 0x15:
        code = 31;
        // The end-of-record request is sent whatever the payload holds.
        reply(sendEndRecordData());
        break;
    case 0x17:
        code = 32;
        if (number == 0) {
            reply(sendReplyTranslationRightLongPressData());
            m_isLeftVoice = true;
        }
        break;
    case 0x19:
        code = 33;
        reply(sendEndRecordData());
        break;
    case 0x1C:
        code = 34;
        break;
    case 0x1E:
        code = 35;
        break;
    case 0x32:
        code = 36;
        break;
    case 0x33:
        code = 15;
        if (number == 0)
            reply(sendReplyStartRecordData());
        break;
    case 0x35:
        code = 16;
        break;
    case 0x36:
        code = 17;
        reply(sendEnterPlayModeData());
        break;
    // Unlisted events keep code 0 and still reach the completion.
    default:
        break;
    }
    if (complete)
        complete(code, text, number);
}
