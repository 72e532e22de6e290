#pragma once

#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// The press types: the numbers by which every device path (USB receivers,
// older receivers, the BLE mouse) and the AI window tell the voice session
// controller that a device key did something. This is the one declaration of
// the table; every producer and the consumer read it from here.
namespace QXPressType {

enum : qint64 {
    None = 0,
    TypingModeChosen = 30,      // the consumer's own press type becomes VoiceTypingDown; tip
    TranslationModeChosen = 31, // the consumer's own press type becomes VoiceTranslationDown; tip
    VoiceTypingDown = 33,
    VoiceTypingUp = 34,
    VoiceSearchDown = 35,
    VoiceSearchUp = 36,
    VoiceTranslationDown = 37,
    VoiceTranslationUp = 38,
    Enter = 50,
    // User-assignable keys 3 to 7: four press kinds each.
    AssignableFirst = 51,
    AssignableLast = 70,
    // User-assignable keys 8 to 10.
    ExtraAssignableFirst = 176,
    ExtraAssignableLast = 187,
    // User-assignable key 11.
    LastKeyFirst = 224,
    LastKeyLast = 227,
};

// How a key was pressed, as the device measured it.
enum PressKind : qint64 {
    SinglePress = 1,
    DoublePress = 2,
    LongPressStart = 3,
    LongPressEnd = 4,
};

// Key numbers (the key-layout models' key types).
enum KeyNumber : qint64 {
    MiddleButton = 2,
    VoiceKey = 3,
    SearchKey = 4,
    TranslateKey = 5,
    MKey = 6,
    AIKey = 7,
    M1Key = 8,
    M2Key = 9,
    M3Key = 10,
    M4Key = 11,
};

// A user-assignable press type taken apart.
struct KeyPress {
    qint64 pressKind; // PressKind
    qint64 keyNumber; // KeyNumber
    friend bool operator==(const KeyPress &, const KeyPress &) = default;
};

// One row of the device key codes: the command bytes that newer receivers
// and the BLE mouse send for the four press kinds of one key, in PressKind
// order, and the press type of the first of them (the others follow it).
struct KeyCodeRow {
    qint64 keyNumber;
    std::array<quint8, 4> codes;
    qint64 firstPressType;
};

// Keys 3 to 7, in key order.
std::span<const KeyCodeRow> keyCodeTable();

// The press type of a device key code of the table (51 to 70), or None.
qint64 pressTypeForKeyCode(quint8 code);
// The key code of a press type 51 to 70, or none.
std::optional<quint8> keyCodeForPressType(qint64 pressType);

// The press kind and key number of a user-assignable press type (51 to 70,
// 176 to 187, 224 to 227), or none for any other press type.
std::optional<KeyPress> assignableKey(qint64 pressType);

// Key-down and key-up press types of the three voice actions.
bool isVoiceDown(qint64 pressType);
bool isVoiceUp(qint64 pressType);
// The key-up press type of a key-down one (33 -> 34, 35 -> 36, 37 -> 38), else None.
qint64 upFor(qint64 downPressType);

// The press type of a pointer's voice key: starting (or, with `up`, ending) a
// session in the pointer's voice mode. Mode 1 dictates; modes 2 and 3 translate
// (presenting, the pointer still translates what is said); any other mode is None.
qint64 pointerVoicePressType(qint64 voiceMode, bool up);

} // namespace QXPressType
