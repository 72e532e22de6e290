/*
 * Turns the BLE voice mouse's traffic into commands and state. Outbound commands are framed and
 * written on the link, and pointer commands are padded into USB reports. Inbound values reach
 * eventTypeConvertDataToHexStr. Frames are acknowledged and dispatched by command byte into
 * device-info updates, notifications, press types for the voice session and laser-pen actions.
 * Other bytes are buffered as ADPCM audio between the stream-start and stream-end frames, decoded
 * for the recording sink and handed on in blocks. Firmware replies drive the shared QXOTATransfer,
 * which the constructor wires to the link and aborts on disconnect.
 */
#include "device/QXBLEMouseCommandManager.h"

#include "device/QXBLELink.h"
#include "device/QXBLEManager.h"
#include "device/QXDeviceNotifications.h"
#include "device/QXDeviceStateNotifications.h"
#include "device/QXHidCommandSink.h"
#include "device/QXLaserPenService.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXOTAUpdateManager.h"
#include "device/QXPressType.h"
#include "device/QXQuietNeighbour.h"
#include "device/QXReceiverTable.h"
#include "device/QXTipService.h"
#include "device/QXVoiceRecordingSink.h"
#include "device/QXVoiceSessionControl.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MKRDelayInvocation.h"
#include "mmkit/NotificationCenter.h"

#include <array>

namespace {

// Delimits every outbound frame; an inbound value counts as a command frame only when it opens
// with this byte and closes with kFrameEnd.
constexpr quint8 kFrameStart = 0x4D;
constexpr quint8 kFrameEnd = 0x4C;
// Pointer frames are zero-padded to this many bytes before going to the USB sink.
constexpr int kUsbFrameBuffer = 256;
// Used by blockSize when the recognition language names no positive ADPCM size.
constexpr qint64 kDefaultBlockBytes = 1280;
// A configured block above this is taken as this, so the waiting buffer stays small.
constexpr qint64 kMaxBlockBytes = 64 * 1024;
// Minimum payload for the standard info layout; anything shorter is logged and dropped by
// handleInfoReply.
constexpr int kInfoPayloadBytes = 40;      // up to the battery level
constexpr int kInfoPayloadWithVersion = 46; // with the firmware version text
// Minimum payload for the layout used when deviceType equals kProfileBDeviceType, which also moves
// the command byte to index 2.
constexpr int kInfoPayloadBytesType5 = 16;
constexpr quint64 kProfileBDeviceType = 5;

namespace Command {
// Each value is the CMD byte sent to the device; handleCommand switches on the same byte to
// recognise the device's reply to that command.
constexpr quint8 StreamEnd = 0x00;
constexpr quint8 Acknowledge = 0x10;
constexpr quint8 KeyCommand = 0x20;
constexpr quint8 BurnerInfo = 0x21;
constexpr quint8 StreamStart = 0x5A;
constexpr quint8 GetInfo = 0x61;
constexpr quint8 OpenMic = 0x62;
constexpr quint8 CloseMic = 0x63;
constexpr quint8 OpenLed = 0x64;
constexpr quint8 CloseLed = 0x65;
constexpr quint8 OpenPopUp = 0x66;
constexpr quint8 ClosePopUp = 0x67;
constexpr quint8 SetDpi = 0x68;
constexpr quint8 FirmwareStart = 0x70;
constexpr quint8 FirmwarePacket = 0x71;
constexpr quint8 FirmwareEnd = 0x72;
constexpr quint8 FirmwareCancel = 0x74;
constexpr quint8 OpenRgbLogo = 0x81;
constexpr quint8 CloseRgbLogo = 0x82;
constexpr quint8 GetLightMode = 0x83;
constexpr quint8 SetLightMode = 0x84;
constexpr quint8 GetBrightness = 0x85;
constexpr quint8 SetBrightness = 0x86;
constexpr quint8 GetSpeed = 0x87;
constexpr quint8 SetSpeed = 0x88;
constexpr quint8 GetColor = 0x89;
constexpr quint8 SetColor = 0x8A;
constexpr quint8 GetHand = 0x8B;
constexpr quint8 SetHand = 0x8C;
constexpr quint8 PointerModeKey = 0x90;
constexpr quint8 PointerEffectKey = 0x92;
constexpr quint8 PointerEffectEnd = 0x93;
constexpr quint8 PointerVoiceKey = 0x9A;
constexpr quint8 PointerVoiceModeKey = 0x9B;
constexpr quint8 MicOnWithKey = 0x9C;
constexpr quint8 MicOffWithKey = 0x9D;
} // namespace Command

// What a key frame does without key settings: an older device's direct
// microphone handling, by key and press kind (with key settings the frame is
// the press type of the table's key code).
enum class Legacy { Nothing, VoiceToggle, ModeToggle, OpenVoice, CloseVoice, OpenSearch, CloseSearch };
// Indexed by press kind counted from SinglePress: positions 0 to 3 give the legacy action for a
// voice or translate key.
constexpr std::array<Legacy, 4> kVoiceKeyLegacy{Legacy::VoiceToggle, Legacy::ModeToggle, Legacy::OpenVoice,
                                                Legacy::CloseVoice};
// Same indexing for the search key; its first two press kinds do nothing.
constexpr std::array<Legacy, 4> kSearchKeyLegacy{Legacy::Nothing, Legacy::Nothing, Legacy::OpenSearch,
                                                 Legacy::CloseSearch};

// The press type of a key frame (keys 3 to 6 of the table; the mouse has no
// AI key), or None when the command is no key.
qint64 keyFramePressType(quint8 command)
{
    // A command byte that maps to no assignable key, or to a key numbered above MKey, yields None,
    // so handleKeyFrame leaves it to the command switch.
    const qint64 pressType = QXPressType::pressTypeForKeyCode(command);
    const auto key = QXPressType::assignableKey(pressType);
    return key && key->keyNumber <= QXPressType::MKey ? pressType : qint64(QXPressType::None);
}

// Maps a key press type to the direct microphone action an older device without key settings
// needs.
Legacy legacyAction(qint64 pressType)
{
    const auto key = QXPressType::assignableKey(pressType);
    if (!key)
        return Legacy::Nothing;
    // The kind is used as an array index, so assignableKey must only report press kinds within
    // four steps of SinglePress.
    const auto kind = size_t(key->pressKind - QXPressType::SinglePress);
    switch (key->keyNumber) {
    case QXPressType::VoiceKey:
    case QXPressType::TranslateKey:
        return kVoiceKeyLegacy[kind];
    case QXPressType::SearchKey:
        return kSearchKeyLegacy[kind];
    default:
        return Legacy::Nothing;
    }
}

// Reads a byte as unsigned so values from 0x80 up compare and shift as 0 to 255 rather than
// negative chars.
quint8 byteAt(const QByteArray &bytes, qsizetype index)
{
    return quint8(bytes.at(index));
}

// Low byte first: bytes 34 12 at index give 0x1234.
quint16 littleEndian16(const QByteArray &bytes, qsizetype index)
{
    return quint16(byteAt(bytes, index) | (byteAt(bytes, index + 1) << 8));
}

} // namespace

// Null neighbours are replaced by shared quiet null implementations, so later calls through them
// need no null checks; info, notifications and link are required and dereferenced here.
QXBLEMouseCommandManager::QXBLEMouseCommandManager(const Collaborators &c)
    : m_info(*c.info),
      m_notifications(*c.notifications),
      m_link(*c.link),
      m_facade(c.facade),
      m_usb(c.usb),
      m_voice(c.voice ? c.voice : &quietNeighbour<QXNullVoiceSessionControl>()),
      m_laserPen(c.laserPen ? c.laserPen : &quietNeighbour<QXNullLaserPenService>()),
      m_tips(c.tips ? c.tips : &quietNeighbour<QXNullTipService>()),
      m_recording(c.recording ? c.recording : &quietNeighbour<QXNullVoiceRecordingSink>()),
      m_firmwarePath(c.firmwarePath),
      m_ota(QXOTATransfer::Target::BleDevice,
            QXOTATransfer::Hooks{
                [this](const QByteArray &frame) { return m_link.sendOTAData(frame); },
                [this] {
                    // The firmware path hook, when set, overrides the path stored for the current
                    // product code; it is read each time the transfer asks.
                    return m_firmwarePath ? m_firmwarePath() : QXOTAUpdateManager::storedFilePath(m_info.productCode());
                },
                [this](const QString &text, const QString &image) { showTip(text, image); },
                c.notifications,
            })
{
    // A link lost in the middle of a transfer ends it.
    m_notifications.addObserver(this, QXBLEManager::kBleDisConnectNotification,
                                [this](const Notification &) { m_ota.abort(QStringLiteral("the BLE link went down")); });
}

// Removes the observer whose callback captures this, so a disconnect after destruction does not
// reach a dead object.
QXBLEMouseCommandManager::~QXBLEMouseCommandManager()
{
    m_notifications.removeObserver(this);
}

QXBLEMouseCommandManager &QXBLEMouseCommandManager::sharedInstance()
{
    // The instance is owned by the shared link object; this returns a reference to it, not a new
    // manager.
    return QXBLELink::shared().commands();
}

void QXBLEMouseCommandManager::setVoiceSession(QXVoiceSessionControl *voice)
{
    // Passing null reinstates the quiet null session rather than leaving a null pointer.
    m_voice = voice ? voice : &quietNeighbour<QXNullVoiceSessionControl>();
}

void QXBLEMouseCommandManager::setLaserPenService(QXLaserPenService *laserPen)
{
    // Null reinstates the quiet null laser-pen service.
    m_laserPen = laserPen ? laserPen : &quietNeighbour<QXNullLaserPenService>();
}

void QXBLEMouseCommandManager::setTipService(QXTipService *tips)
{
    // Null reinstates the quiet null tip service.
    m_tips = tips ? tips : &quietNeighbour<QXNullTipService>();
}

void QXBLEMouseCommandManager::setRecordingSink(QXVoiceRecordingSink *recording)
{
    // Null reinstates the quiet null recording sink.
    m_recording = recording ? recording : &quietNeighbour<QXNullVoiceRecordingSink>();
}

void QXBLEMouseCommandManager::showTip(const QString &text, const QString &image)
{
    // Shared by the mode-switch tips and the firmware transfer's tip hook.
    m_tips->showTipMessage(text, image);
}

// ---- Outbound ----

void QXBLEMouseCommandManager::sendFrame(quint8 command, const QByteArray &arguments)
{
    // LEN is 4 plus the argument count, covering start, LEN, CMD and end bytes: SetDpi with index
    // 3 gives 4D 05 68 03 4C.
    QByteArray frame;
    frame.append(char(kFrameStart));
    frame.append(char(4 + arguments.size()));
    frame.append(char(command));
    frame.append(arguments);
    frame.append(char(kFrameEnd));
    m_link.sendData(frame);
}

void QXBLEMouseCommandManager::sendPointerFrame(const QByteArray &frame)
{
    // Without a USB sink pointer commands are silently dropped.
    if (!m_usb)
        return;
    QByteArray report = frame;
    // Pads the frame with zeros up to kUsbFrameBuffer bytes so every report has the same length.
    report.append(QByteArray(kUsbFrameBuffer - report.size(), '\0'));
    m_usb->hidRequestSendCommand(report, nullptr);
}

void QXBLEMouseCommandManager::sendGetMouseInfoData() { sendFrame(Command::GetInfo); }
void QXBLEMouseCommandManager::sendOpenMicData() { sendFrame(Command::OpenMic); }
void QXBLEMouseCommandManager::sendCloseMicData() { sendFrame(Command::CloseMic); }
void QXBLEMouseCommandManager::sendOpenLedData() { sendFrame(Command::OpenLed); }
void QXBLEMouseCommandManager::sendCloseLedData() { sendFrame(Command::CloseLed); }
void QXBLEMouseCommandManager::sendOpenPopUpWebSiteData() { sendFrame(Command::OpenPopUp); }
void QXBLEMouseCommandManager::sendClosePopUpWebSiteData() { sendFrame(Command::ClosePopUp); }
// Only the low byte of the index is sent; the same truncation holds for every single-argument
// setter below.
void QXBLEMouseCommandManager::sendSetDpiData(qint64 index) { sendFrame(Command::SetDpi, QByteArray(1, char(index))); }
void QXBLEMouseCommandManager::sendOpenRGBLogoLEDData() { sendFrame(Command::OpenRgbLogo); }
void QXBLEMouseCommandManager::sendCloseRGBLogoLEDData() { sendFrame(Command::CloseRgbLogo); }
void QXBLEMouseCommandManager::sendGetReceiveData() { sendFrame(Command::Acknowledge); }
void QXBLEMouseCommandManager::sendGetLightingEffectsModeData() { sendFrame(Command::GetLightMode); }
void QXBLEMouseCommandManager::sendGetLightingEffectsBrightnessData() { sendFrame(Command::GetBrightness); }
void QXBLEMouseCommandManager::sendGetLightingEffectsSpeedData() { sendFrame(Command::GetSpeed); }
void QXBLEMouseCommandManager::sendGetLightingEffectsColorData() { sendFrame(Command::GetColor); }
void QXBLEMouseCommandManager::sendGetMouseLeftOrRightHandBehavior() { sendFrame(Command::GetHand); }

void QXBLEMouseCommandManager::sendSetLightingEffectsModeData(qint64 mode)
{
    sendFrame(Command::SetLightMode, QByteArray(1, char(mode)));
}

void QXBLEMouseCommandManager::sendSetLightingEffectsBrightnessData(qint64 brightness)
{
    sendFrame(Command::SetBrightness, QByteArray(1, char(brightness)));
}

void QXBLEMouseCommandManager::sendSetLightingEffectsSpeedData(qint64 speed)
{
    sendFrame(Command::SetSpeed, QByteArray(1, char(speed)));
}

void QXBLEMouseCommandManager::sendSetLightingEffectsColorData(qint64 color)
{
    sendFrame(Command::SetColor, QByteArray(1, char(color)));
}

void QXBLEMouseCommandManager::sendSetMouseLeftOrRightHandBehaviorData(qint64 hand)
{
    sendFrame(Command::SetHand, QByteArray(1, char(hand)));
}

void QXBLEMouseCommandManager::sendKeyCommandDataKeyCode1(qint64 modifier, qint64 usage)
{
    // Two argument bytes, modifier then usage, each truncated to its low byte.
    QByteArray arguments;
    arguments.append(char(modifier));
    arguments.append(char(usage));
    sendFrame(Command::KeyCommand, arguments);
}

void QXBLEMouseCommandManager::sendSetBurnerInfoPID(qint64 pid, qint64 vid, qint64 icDirection, qint64 mode,
                                                    qint64 mouseType, qint64 websiteType)
{
    // PID and VID go low byte first, two bytes each, followed by four single bytes: ten argument
    // bytes and a LEN of 14.
    QByteArray arguments;
    for (qint64 id : {pid, vid}) {
        arguments.append(char(id & 0xFF));
        arguments.append(char((id >> 8) & 0xFF));
    }
    for (qint64 value : {icDirection, mode, mouseType, websiteType})
        arguments.append(char(value));
    sendFrame(Command::BurnerInfo, arguments);
}

void QXBLEMouseCommandManager::sendLaserPenDpiData(qint64 dpi)
{
    QByteArray frame = QByteArray::fromHex("0da54d05a8");
    frame.append(char(dpi));
    frame.append(char(kFrameEnd));
    sendPointerFrame(frame);
}

void QXBLEMouseCommandManager::sendLaserPenShakeEffectData(double seconds)
{
    // Converted to tenths of a second and truncated: 1.5 s gives 15, sent as 0F 00 low byte first.
    const auto n = qint64(seconds * 10);
    QByteArray frame = QByteArray::fromHex("0da54d06a9");
    frame.append(char(n & 0xFF));
    frame.append(char((n >> 8) & 0xFF));
    frame.append(char(kFrameEnd));
    sendPointerFrame(frame);
}

void QXBLEMouseCommandManager::sendLaserPenModeData(qint64 mode)
{
    QByteArray frame = QByteArray::fromHex("0da54d05aa");
    frame.append(char(mode));
    frame.append(char(kFrameEnd));
    sendPointerFrame(frame);
}

void QXBLEMouseCommandManager::sendLaserPenEnterMouseStatusData()
{
    sendPointerFrame(QByteArray::fromHex("0da54d04ab4c"));
}

void QXBLEMouseCommandManager::sendLaserPenQuitMouseStatusData()
{
    sendPointerFrame(QByteArray::fromHex("0da54d04ac4c"));
}

// ---- Firmware transfer ----

void QXBLEMouseCommandManager::sendStartOTAData() { m_ota.sendStart(); }
// Each call forwards to the transfer object, which frames the data and sends it through the link's
// OTA hook.
void QXBLEMouseCommandManager::sendOTAFileData() { m_ota.sendData(); }
void QXBLEMouseCommandManager::sendEndOTAData() { m_ota.sendEnd(); }
void QXBLEMouseCommandManager::sendCancelOTAData() { m_ota.sendCancel(); }

void QXBLEMouseCommandManager::handleFirmwareReply(quint8 command, quint8 status)
{
    // A status byte of zero means the device accepted the step; any other value is a refusal.
    const bool ok = status == 0;
    switch (command) {
    case Command::FirmwareStart:
        ok ? m_ota.startAccepted() : m_ota.startRefused();
        break;
    case Command::FirmwarePacket:
        ok ? m_ota.packetAccepted() : m_ota.packetRefused();
        break;
    case Command::FirmwareEnd:
        // An end reply outside the Ending phase is ignored, so a late or repeated reply cannot
        // finish the transfer twice.
        if (m_ota.phase() != QXOTATransfer::Phase::Ending)
            break;
        m_ota.finish(ok);
        if (ok) {
            // The device restarts with the new firmware: drop the link and look again.
            m_link.cancelPeripheralConnection();
            // The throttled call captures the link, not this manager, and the rescan waits
            // kRescanInterval after the disconnect.
            QXBLEManager *link = &m_link;
            MKRThrottleInvoke(QStringLiteral("QXBLEMouseCommandManager.rescan"), [link] { link->startScan(); },
                              nullptr, kRescanInterval);
        }
        break;
    case Command::FirmwareCancel:
        m_ota.cancelled();
        break;
    default:
        break;
    }
}

// ---- Inbound ----

qint64 QXBLEMouseCommandManager::blockSize()
{
    // Reads the current recognition language's row and its formatSize.adpcm entry.
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    const QVariantList rows = languages.audioLanguageArr();
    const quint64 index = languages.audioLanguageIndex();
    qint64 size = 0;
    // An index past the end of the table leaves size at 0, which falls back to the default.
    if (index < quint64(rows.size()))
        size = rows.at(qsizetype(index))
                   .toMap()
                   .value(QStringLiteral("formatSize"))
                   .toMap()
                   .value(QStringLiteral("adpcm"))
                   .toLongLong();
    // 2000 stays 2000, 100000 is cut to 65536, and 0, a negative value or a missing entry gives
    // 1280.
    return size > 0 ? qMin(size, kMaxBlockBytes) : kDefaultBlockBytes;
}

void QXBLEMouseCommandManager::eventTypeConvertDataToHexStr(const QByteArray &data, const std::function<void()> &)
{
    // A value shorter than two bytes always goes to the audio path, even if it is a single 4D
    // byte.
    if (data.size() >= 2 && byteAt(data, 0) == kFrameStart && byteAt(data, data.size() - 1) == kFrameEnd)
        handleCommand(data);
    else
        handleAudio(data);
}

void QXBLEMouseCommandManager::handleAudio(const QByteArray &data)
{
    // Audio arriving outside a stream is discarded, not buffered.
    if (!m_isStartVoice)
        return;
    m_audioData.append(data);
    // Bytes collect until at least kDecodeUnitBytes (100) are waiting, then go on as one decode
    // unit.
    if (m_audioData.size() < kDecodeUnitBytes)
        return;
    passAudioOn(true);
}

// Decodes the collected bytes for the recording copy, moves them to the
// block for the recognizer and hands the block on once it is full (or, at
// the end of the stream, whatever it holds).
void QXBLEMouseCommandManager::passAudioOn(bool streaming)
{
    // At stream end the buffer may be empty; decoding is skipped but the pending block is still
    // flushed.
    if (!m_audioData.isEmpty()) {
        // Every byte is decoded, so the decoder state follows the whole stream.
        QByteArray pcm(m_audioData.size() * 2 * qsizetype(sizeof(int16_t)), '\0');
        // The sample count passed is twice the byte count, matching a PCM buffer of two 16-bit
        // samples per input byte; m_msg carries decoder state from one unit to the next.
        ADPCMDecode(&m_msg, reinterpret_cast<const uint8_t *>(m_audioData.constData()), int(m_audioData.size() * 2),
                    reinterpret_cast<int16_t *>(pcm.data()));
        m_recording->writeData(pcm);
        m_encodeData.append(m_audioData);
        m_audioData.clear();
    }
    // While streaming, nothing is handed on until the block reaches blockSize(); a final call with
    // streaming false sends whatever is held, even a short or empty block.
    if (streaming && m_encodeData.size() < blockSize())
        return;
    // With no facade or no block callback the block is still cleared, so its audio is lost rather
    // than kept.
    if (m_facade && m_facade->sendVoiceDataBlock())
        m_facade->sendVoiceDataBlock()(streaming, m_encodeData);
    m_encodeData.clear();
}

void QXBLEMouseCommandManager::handleCommand(const QByteArray &frame)
{
    // 4D, LEN, CMD, 4C at the least; anything shorter carries nothing to read.
    if (frame.size() < 4)
        return;
    // The second device layout puts the command byte at index 2 instead of 1.
    const bool type5 = m_info.mouseInfoItem().deviceType() == kProfileBDeviceType;
    const quint8 command = byteAt(frame, type5 ? 2 : 1);
    const quint8 status = byteAt(frame, 2);
    // The device's own acknowledgement is not answered, so acknowledgements never bounce back and
    // forth.
    if (command == Command::Acknowledge)
        return;
    // Every other frame, key frames included, is acknowledged before it is handled.
    sendGetReceiveData();
    if (handleKeyFrame(command))
        return;

    // A reply's value stands before the closing 4C.
    const bool hasValue = frame.size() >= 5;
    // A four-byte frame carries no value; the setters below run only when hasValue is true,
    // leaving stored state untouched otherwise.
    const qint64 value = hasValue ? byteAt(frame, 3) : 0;
    QXMouseInfoItem &device = m_info.mouseInfoItem();
    switch (command) {
    case Command::StreamEnd:
        // Cleared before the flush so audio arriving after the end frame is dropped.
        m_isStartVoice = false;
        passAudioOn(false);
        m_voice->hidCallbackType(m_pressType);
        break;
    case Command::StreamStart:
        m_isStartVoice = true;
        m_voice->hidCallbackType(m_pressType);
        // Resets the decoder and both buffers so a new stream never decodes against the previous
        // stream's state or leftovers.
        ADPCMResetState(&m_msg);
        m_audioData.clear();
        m_encodeData.clear();
        break;
    case Command::BurnerInfo:
    case Command::OpenLed:
    case Command::CloseLed:
    case Command::SetDpi:
    case Command::OpenRgbLogo:
    case Command::CloseRgbLogo:
        // After any of these settings changes, the whole info block is requested again to refresh
        // the stored state.
        sendGetMouseInfoData();
        break;
    case Command::GetInfo:
        // Strips the three leading bytes and the closing 4C: a 50-byte frame leaves a 46-byte
        // payload, enough for the firmware version.
        handleInfoReply(frame.mid(3, frame.size() - 4));
        break;
    case Command::FirmwareStart:
    case Command::FirmwarePacket:
    case Command::FirmwareEnd:
    case Command::FirmwareCancel:
        handleFirmwareReply(command, status);
        break;
    case Command::GetLightMode:
        // A mode reply also asks for the colour, so both lighting values are fresh.
        sendGetLightingEffectsColorData();
        if (hasValue) {
            device.setLightingEffectsMode(value);
            m_notifications.post(QXDeviceStateNotifications::kUpdateLightingEffectsNotification);
        }
        break;
    case Command::SetLightMode:
        // After setting the mode, both mode and colour are read back; the other setters below read
        // back only their own value.
        sendGetLightingEffectsModeData();
        sendGetLightingEffectsColorData();
        break;
    case Command::GetBrightness:
        if (hasValue) {
            device.setLightingEffectsBrightness(value);
            m_notifications.post(QXDeviceStateNotifications::kUpdateLightingEffectsNotification);
        }
        break;
    case Command::SetBrightness:
        sendGetLightingEffectsBrightnessData();
        break;
    case Command::GetSpeed:
        if (hasValue) {
            device.setLightingEffectsSpeed(value);
            m_notifications.post(QXDeviceStateNotifications::kUpdateLightingEffectsNotification);
        }
        break;
    case Command::SetSpeed:
        sendGetLightingEffectsSpeedData();
        break;
    case Command::GetColor:
        if (hasValue) {
            device.setLightingEffectsColor(value);
            m_notifications.post(QXDeviceStateNotifications::kUpdateLightingEffectsNotification);
        }
        break;
    case Command::SetColor:
        sendGetLightingEffectsColorData();
        break;
    case Command::GetHand:
        if (hasValue) {
            device.setMouseLeftOrRightHandBehavior(value);
            m_notifications.post(QXDeviceStateNotifications::kUpdateMouseLeftOrRightHandBehaviorNotification);
        }
        break;
    case Command::SetHand:
        sendGetMouseLeftOrRightHandBehavior();
        break;
    case Command::PointerModeKey:
        // The pointer-mode key always turns the laser pen status off.
        m_laserPen->changeLaserPenStatus(false);
        break;
    case Command::PointerEffectKey:
        // The effect key toggles: an effect on screen is dismissed, otherwise one is shown.
        if (m_laserPen->hasShowEffecf())
            m_laserPen->dismissEffect();
        else
            m_laserPen->showLaserPenEffect();
        break;
    case Command::PointerEffectEnd:
        if (m_laserPen->hasShowEffecf())
            m_laserPen->dismissEffect();
        break;
    case Command::PointerVoiceKey:
        pointerVoiceKey();
        break;
    case Command::PointerVoiceModeKey:
        pointerVoiceModeKey();
        break;
    case Command::MicOnWithKey:
        // The link holds the search start while the voice key's long-press
        // start goes to the consumer.
        sendOpenMicData();
        m_pressType = QXPressType::VoiceSearchDown;
        m_voice->hidCallbackType(53);
        break;
    case Command::MicOffWithKey:
        sendCloseMicData();
        m_pressType = QXPressType::VoiceSearchUp;
        m_voice->hidCallbackType(QXPressType::VoiceSearchUp);
        break;
    default:
        break; // acknowledged, nothing more
    }
}

bool QXBLEMouseCommandManager::handleKeyFrame(quint8 command)
{
    // Non-key commands return false so handleCommand's switch handles them.
    const qint64 pressType = keyFramePressType(command);
    if (pressType == QXPressType::None)
        return false;
    // With key settings the press type goes straight to the voice session and the mic is left
    // alone.
    if (m_info.isSupportKeySetting()) {
        m_voice->hidCallbackType(pressType);
        return true;
    }
    // The translate flag picks between translation and typing press types for the voice key's open
    // and close.
    const bool translate = m_voice->isTranslate();
    switch (legacyAction(pressType)) {
    case Legacy::VoiceToggle:
        legacyVoiceToggle();
        break;
    case Legacy::ModeToggle:
        legacyModeToggle();
        break;
    case Legacy::OpenVoice:
        openMicWithPressType(translate ? QXPressType::VoiceTranslationDown : QXPressType::VoiceTypingDown);
        break;
    case Legacy::CloseVoice:
        closeMicWithPressType(translate ? QXPressType::VoiceTranslationUp : QXPressType::VoiceTypingUp);
        break;
    case Legacy::OpenSearch:
        openMicWithPressType(QXPressType::VoiceSearchDown);
        break;
    case Legacy::CloseSearch:
        closeMicWithPressType(QXPressType::VoiceSearchUp);
        break;
    case Legacy::Nothing:
        break;
    }
    // Returns true even when the legacy action is Nothing, so a key frame never reaches the
    // command switch.
    return true;
}

void QXBLEMouseCommandManager::openMicWithPressType(qint64 pressType)
{
    // The press type is stored so the later stream start and end frames report it to the voice
    // session.
    sendOpenMicData();
    m_pressType = pressType;
}

void QXBLEMouseCommandManager::closeMicWithPressType(qint64 pressType)
{
    sendCloseMicData();
    m_pressType = pressType;
}

void QXBLEMouseCommandManager::legacyVoiceToggle()
{
    const bool translate = m_voice->isTranslate();
    // A session already started is closed, otherwise one is opened; the translate flag selects the
    // press type either way.
    if (m_voice->hadStart())
        closeMicWithPressType(translate ? QXPressType::VoiceTranslationUp : QXPressType::VoiceTypingUp);
    else
        openMicWithPressType(translate ? QXPressType::VoiceTranslationDown : QXPressType::VoiceTypingDown);
}

void QXBLEMouseCommandManager::legacyModeToggle()
{
    // Not while a typing or translation session is being held.
    const qint64 held = m_voice->pressType();
    // Flipping mode while a typing or translation press is held would mismatch the pending up
    // press type.
    if (held == QXPressType::VoiceTypingDown || held == QXPressType::VoiceTranslationDown)
        return;
    // Flips the stored translate flag and shows a tip naming the new mode.
    const bool translate = !m_voice->isTranslate();
    m_voice->setIsTranslate(translate);
    if (translate)
        showTip(rozAppLocalizedString(QStringLiteral("切换到翻译模式")), QStringLiteral("laserPen_icon-7"));
    else
        showTip(rozAppLocalizedString(QStringLiteral("切换到打字模式")), QStringLiteral("laserPen_icon-6"));
}

void QXBLEMouseCommandManager::pointerVoiceKey()
{
    const bool running = m_voice->hadStart();
    // The code is computed from the mode and the running state before the mic is toggled, so it
    // describes the transition.
    const qint64 code = QXPressType::pointerVoicePressType(m_laserPen->vioceMode(), running);
    if (running)
        sendCloseMicData();
    else
        sendOpenMicData();
    m_pressType = code;
    m_voice->hidCallbackType(code);
}

void QXBLEMouseCommandManager::pointerVoiceModeKey()
{
    // Any running recognition is cancelled before the mode changes.
    m_voice->cancelAsr();
    qint64 mode = m_laserPen->vioceMode() + 1;
    // Cycles 1, 2, 3, back to 1; a stored 3 becomes 4 and wraps to 1, and 0 or a negative mode
    // also restarts at 1.
    if (mode >= 4 || mode <= 0)
        mode = 1;
    m_laserPen->setVioceMode(mode);
    // Modes 1 and 2 show the typing and translation tips; any other mode, which can only be 3
    // here, shows the third tip.
    if (mode == 1)
        showTip(rozAppLocalizedString(QStringLiteral("切换到打字模式")), QStringLiteral("laserPen_icon-6"));
    else if (mode == 2)
        showTip(rozAppLocalizedString(QStringLiteral("切换到翻译模式")), QStringLiteral("laserPen_icon-7"));
    else
        showTip(rozAppLocalizedString(QStringLiteral("切换到投屏模式")), QStringLiteral("laserPen_icon-2"));
}

void QXBLEMouseCommandManager::handleInfoReply(const QByteArray &payload)
{
    QXMouseInfoItem &device = m_info.mouseInfoItem();
    const bool type5 = device.deviceType() == kProfileBDeviceType;
    // The required length depends on the layout; a short payload changes no device state and posts
    // nothing.
    if (payload.size() < (type5 ? kInfoPayloadBytesType5 : kInfoPayloadBytes)) {
        QXToolManager::writeLog(QStringLiteral("BLE: short device information (%1 bytes) ignored").arg(payload.size()));
        return;
    }
    QString sn;
    quint16 pid = 0;
    quint16 vid = 0;
    quint64 icType = 0;
    quint64 mouseType = 0;
    if (!type5) {
        // Standard layout: a 30-byte serial, PID and VID low byte first at 30 and 32, then single
        // bytes for LED, mic, IC type, DPI, mouse type and battery at 34 to 39.
        sn = QString::fromLatin1(payload.left(30));
        sn.remove(QLatin1Char(' '));
        sn.remove(QChar(0)); // padding of a short serial
        pid = littleEndian16(payload, 30);
        vid = littleEndian16(payload, 32);
        device.setLed(byteAt(payload, 34));
        device.setMic(byteAt(payload, 35));
        icType = byteAt(payload, 36);
        device.setDpi(byteAt(payload, 37));
        mouseType = byteAt(payload, 38);
        device.setPowerPercent(byteAt(payload, 39));
        // The six-byte firmware version text is read only when the payload reaches 46 bytes;
        // otherwise the stored version is kept.
        if (payload.size() >= kInfoPayloadWithVersion)
            device.setFirmwareVersion(QString::fromLatin1(payload.mid(40, 6)));
    } else {
        // Second layout: the six serial bytes become twelve hex digits, PID at 6, VID at 8, flags
        // at 10, then IC type, DPI, mouse type and battery.
        sn = QString::fromLatin1(payload.left(6).toHex());
        pid = littleEndian16(payload, 6);
        vid = littleEndian16(payload, 8);
        const quint8 flags = byteAt(payload, 10);
        // Bit 1 is the LED and bit 0 the mic; a flags byte of 4 or more leaves both unchanged.
        if (flags < 4) {
            device.setLed((flags >> 1) & 1);
            device.setMic(flags & 1);
        }
        icType = byteAt(payload, 11);
        device.setDpi(byteAt(payload, 12));
        mouseType = byteAt(payload, 13);
        device.setPowerPercent(byteAt(payload, 14));
        // The single version byte is shown as two lowercase hex digits: 0x0A gives "0a".
        device.setFirmwareVersion(QStringLiteral("%1").arg(byteAt(payload, 15), 2, 16, QLatin1Char('0')));
    }
    // A serial made only of zeros, such as twelve hex zeros from an unset second-layout serial, is
    // stored as empty.
    if (!sn.isEmpty() && sn.count(QLatin1Char('0')) == sn.size())
        sn.clear();
    device.setSn(sn);
    device.setPid(pid);
    device.setVid(vid);
    device.setIcType(icType);
    device.setMouseType(mouseType);

    // The DPI choices follow the IC type just read.
    m_info.setMouseDpiArrayWithType(icType);
    if (!type5) {
        // A negative edition means the VID and PID pair is not in the receiver table, and the
        // mouse source stays unchanged.
        if (const int edition = QXReceiverTable::deviceEdition(vid, pid); edition >= 0)
            device.setMouseSource(quint64(edition));
        // These two mouse types also read their lighting and hand settings, each reply posting its
        // own notification.
        if (mouseType == 56 || mouseType == 72) {
            sendGetLightingEffectsModeData();
            sendGetLightingEffectsBrightnessData();
            sendGetLightingEffectsSpeedData();
            sendGetLightingEffectsColorData();
            sendGetMouseLeftOrRightHandBehavior();
        } else if (mouseType == 202) {
            device.setDeviceType(2); // a presentation pointer
        }
    }
    // The product code is the mouse type in decimal; it also selects the stored firmware path when
    // no path hook is set.
    m_info.setProductCode(QString::number(mouseType));
    // In the standard layout a mic reported on is turned off after connecting.
    if (!type5 && device.mic() != 0)
        sendCloseMicData();
    m_notifications.post(QXDeviceNotifications::HadUSBInfoNotification);
    m_notifications.post(QXDeviceNotifications::HadElectricInfoNotification);
    // Every accepted info reply ends by telling the device to close its pop-up website.
    sendClosePopUpWebSiteData();
}
