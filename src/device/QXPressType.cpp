/*
 * Translates between press types, device key codes and pairs of key number and press kind, using
 * one fixed table and the ranges declared in the header. Lookups scan the five rows in key order.
 * The press type of a key code is the row's first press type plus the code's position in that row,
 * and that position is the press kind minus one.
 */
#include "device/QXPressType.h"

namespace QXPressType {

namespace {

// The rows cover 51–54, 55–58, 59–62, 63–66 and 67–70 without overlap, so each press type has at
// most one key code.
constexpr std::array<KeyCodeRow, 5> kKeyCodes{{
    {VoiceKey, {0x33, 0x40, 0x37, 0x38}, 51},
    {SearchKey, {0x35, 0x41, 0x31, 0x32}, 55},
    {TranslateKey, {0x42, 0x43, 0x44, 0x45}, 59},
    {MKey, {0x46, 0x47, 0x48, 0x49}, 63},
    {AIKey, {0x50, 0x51, 0x52, 0x53}, 67},
}};

} // namespace

std::span<const KeyCodeRow> keyCodeTable()
{
    return kKeyCodes;
}

qint64 pressTypeForKeyCode(quint8 code)
{
    for (const KeyCodeRow &row : kKeyCodes) {
        for (qsizetype kind = 0; kind < qsizetype(row.codes.size()); ++kind) {
            if (row.codes[size_t(kind)] == code)
                return row.firstPressType + kind;
        }
    }
    return None;
}

std::optional<quint8> keyCodeForPressType(qint64 pressType)
{
    for (const KeyCodeRow &row : kKeyCodes) {
        const qint64 kind = pressType - row.firstPressType;
        if (kind >= 0 && kind < qint64(row.codes.size()))
            return row.codes[size_t(kind)];
    }
    return std::nullopt;
}

std::optional<KeyPress> assignableKey(qint64 pressType)
{
    if (pressType >= AssignableFirst && pressType <= AssignableLast) {
        const qint64 offset = pressType - AssignableFirst;
        // Each key has four press kinds. For 60 the offset is 9, which gives press kind 1 + 1 = 2
        // on key 3 + 2 = 5.
        return KeyPress{1 + offset % 4, VoiceKey + offset / 4};
    }
    if (pressType >= ExtraAssignableFirst && pressType <= ExtraAssignableLast) {
        const qint64 offset = pressType - ExtraAssignableFirst;
        return KeyPress{1 + offset % 4, M1Key + offset / 4};
    }
    if (pressType >= LastKeyFirst && pressType <= LastKeyLast)
        return KeyPress{1 + (pressType - LastKeyFirst), M4Key};
    return std::nullopt;
}

bool isVoiceDown(qint64 pressType)
{
    return pressType == VoiceTypingDown || pressType == VoiceSearchDown || pressType == VoiceTranslationDown;
}

bool isVoiceUp(qint64 pressType)
{
    return pressType == VoiceTypingUp || pressType == VoiceSearchUp || pressType == VoiceTranslationUp;
}

qint64 upFor(qint64 downPressType)
{
    // Each key-up press type comes right after its key-down one, so adding one gives it.
    return isVoiceDown(downPressType) ? downPressType + 1 : qint64(None);
}

qint64 pointerVoicePressType(qint64 voiceMode, bool up)
{
    if (voiceMode == 1)
        return up ? VoiceTypingUp : VoiceTypingDown;
    if (voiceMode == 2 || voiceMode == 3)
        return up ? VoiceTranslationUp : VoiceTranslationDown;
    return None;
}

} // namespace QXPressType
