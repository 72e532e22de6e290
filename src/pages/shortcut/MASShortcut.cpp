/*
 * Converts between Qt key presses and the stored shortcut form in two steps: a Qt key becomes an
 * X11 keysym through the local tables, and MacKeyTable turns that keysym into a macOS key code,
 * while the modifiers map bit by bit to GlobalHotKeys flags. Text and Qt-sequence output run the
 * same path backwards: key code to keysym to Qt key. A key code MacKeyTable cannot map, or a
 * keysym these tables do not list, therefore gives empty text. Storage goes through ShortcutBinder
 * in both directions.
 */
#include "pages/shortcut/MASShortcut.h"

#include "platform/GlobalHotKeys.h"
#include "platform/ShortcutBinder.h"
#include "platform/linux/MacKeyTable.h"

#include <QKeySequence>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>

namespace {

// Pairs a Qt key with the X11 keysym for the same key; the same rows serve both directions of
// lookup.
struct QtKeyRow {
    int qtKey;
    quint32 keysym;
};

// Keys outside the printable Latin range.
constexpr std::array kSpecialKeys{
    QtKeyRow{Qt::Key_Escape, XK_Escape},
    QtKeyRow{Qt::Key_Tab, XK_Tab},
    QtKeyRow{Qt::Key_Backtab, XK_Tab},
    QtKeyRow{Qt::Key_Backspace, XK_BackSpace},
    QtKeyRow{Qt::Key_Return, XK_Return},
    QtKeyRow{Qt::Key_Enter, XK_KP_Enter},
    QtKeyRow{Qt::Key_Insert, XK_Insert},
    QtKeyRow{Qt::Key_Delete, XK_Delete},
    QtKeyRow{Qt::Key_Home, XK_Home},
    QtKeyRow{Qt::Key_End, XK_End},
    QtKeyRow{Qt::Key_Left, XK_Left},
    QtKeyRow{Qt::Key_Up, XK_Up},
    QtKeyRow{Qt::Key_Right, XK_Right},
    QtKeyRow{Qt::Key_Down, XK_Down},
    QtKeyRow{Qt::Key_PageUp, XK_Page_Up},
    QtKeyRow{Qt::Key_PageDown, XK_Page_Down},
    QtKeyRow{Qt::Key_CapsLock, XK_Caps_Lock},
    QtKeyRow{Qt::Key_NumLock, XK_Num_Lock},
    QtKeyRow{Qt::Key_VolumeUp, XF86XK_AudioRaiseVolume},
    QtKeyRow{Qt::Key_VolumeDown, XF86XK_AudioLowerVolume},
    QtKeyRow{Qt::Key_VolumeMute, XF86XK_AudioMute},
};

// A US keyboard's shifted symbols, by the key that types them.
constexpr std::array kShiftedSymbols{
    std::pair{'!', '1'},  std::pair{'@', '2'}, std::pair{'#', '3'}, std::pair{'$', '4'}, std::pair{'%', '5'},
    std::pair{'^', '6'},  std::pair{'&', '7'}, std::pair{'*', '8'}, std::pair{'(', '9'}, std::pair{')', '0'},
    std::pair{'_', '-'},  std::pair{'+', '='}, std::pair{'{', '['}, std::pair{'}', ']'}, std::pair{'|', '\\'},
    std::pair{':', ';'},  std::pair{'"', '\''}, std::pair{'<', ','}, std::pair{'>', '.'}, std::pair{'?', '/'},
    std::pair{'~', '`'},
};

// Keypad keys, told apart from the main block by Qt's keypad modifier.
constexpr std::array kKeypad{
    QtKeyRow{Qt::Key_0, XK_KP_0},        QtKeyRow{Qt::Key_1, XK_KP_1},        QtKeyRow{Qt::Key_2, XK_KP_2},
    QtKeyRow{Qt::Key_3, XK_KP_3},        QtKeyRow{Qt::Key_4, XK_KP_4},        QtKeyRow{Qt::Key_5, XK_KP_5},
    QtKeyRow{Qt::Key_6, XK_KP_6},        QtKeyRow{Qt::Key_7, XK_KP_7},        QtKeyRow{Qt::Key_8, XK_KP_8},
    QtKeyRow{Qt::Key_9, XK_KP_9},        QtKeyRow{Qt::Key_Period, XK_KP_Decimal}, QtKeyRow{Qt::Key_Asterisk, XK_KP_Multiply},
    QtKeyRow{Qt::Key_Plus, XK_KP_Add},   QtKeyRow{Qt::Key_Minus, XK_KP_Subtract}, QtKeyRow{Qt::Key_Slash, XK_KP_Divide},
    QtKeyRow{Qt::Key_Equal, XK_KP_Equal}, QtKeyRow{Qt::Key_Enter, XK_KP_Enter},
};

// The keypad table is searched first, so a keypad 5 names XK_KP_5 rather than the main-row 5;
// without the keypad flag the same Qt key falls through to the Latin branch. Example:
// Qt::Key_Exclam with no keypad flag passes the F-key and special-key checks, is swapped for '1'
// by the shifted-symbol table, and returns keysym '1'. Shift+1 is thus stored as the 1 key with
// the Shift flag.
std::optional<quint32> keysymForQtKey(int key, bool keypad)
{
    if (keypad) {
        for (const QtKeyRow &row : kKeypad) {
            if (row.qtKey == key)
                return row.keysym;
        }
    }
    // F1 to F20 are consecutive in both Qt and X11, so the offset carries over: Key_F5 is Key_F1 +
    // 4, giving XK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F20)
        return quint32(XK_F1 + (key - Qt::Key_F1));
    for (const QtKeyRow &row : kSpecialKeys) {
        if (row.qtKey == key)
            return row.keysym;
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        char c = char(key);
        for (const auto &[shifted, base] : kShiftedSymbols) {
            if (c == shifted)
                c = base;
        }
        // Letters fold to lowercase, so Key_A (65) gives 'a'; Shift travels in the modifiers, not
        // in the keysym.
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        return quint32(c); // Latin-1 keysyms are the characters themselves
    }
    return std::nullopt;
}

// Inverse of keysymForQtKey. Special keys are searched before the keypad, so XK_KP_Enter returns
// Key_Enter and XK_Tab returns Key_Tab, never Key_Backtab. Keypad digits come back as the plain Qt
// digit with no keypad marker. Lowercase letters are raised to Qt's uppercase key codes, and
// shifted symbols are not restored, because the stored key is the unshifted one.
std::optional<int> qtKeyForKeysym(quint32 keysym)
{
    if (keysym >= XK_F1 && keysym <= XK_F20)
        return int(Qt::Key_F1 + (keysym - XK_F1));
    for (const QtKeyRow &row : kSpecialKeys) {
        if (row.keysym == keysym)
            return row.qtKey;
    }
    for (const QtKeyRow &row : kKeypad) {
        if (row.keysym == keysym)
            return row.qtKey;
    }
    if (keysym >= XK_space && keysym <= XK_asciitilde) {
        char c = char(keysym);
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        return int(c);
    }
    return std::nullopt;
}

// Ties one Qt modifier to its GlobalHotKeys flag and its display glyph; the order of kModifiers
// sets the order of the glyphs.
struct Modifier {
    Qt::KeyboardModifier qt;
    quint64 mac;
    char16_t glyph;
};

// Super is the key in the Command key's place on a PC keyboard.
constexpr std::array kModifiers{
    Modifier{Qt::ControlModifier, GlobalHotKeys::kControlFlag, u'⌃'},
    Modifier{Qt::AltModifier, GlobalHotKeys::kOptionFlag, u'⌥'},
    Modifier{Qt::ShiftModifier, GlobalHotKeys::kShiftFlag, u'⇧'},
    Modifier{Qt::MetaModifier, GlobalHotKeys::kCommandFlag, u'⌘'},
};

} // namespace

MASShortcut MASShortcut::shortcutWithKeyCode(quint16 keyCode, quint64 modifierFlags)
{
    MASShortcut shortcut;
    shortcut.m_keyCode = keyCode;
    shortcut.m_modifierFlags = modifierFlags;
    return shortcut;
}

// Fails when the key has no keysym here or the keysym has no macOS key code. Only the four
// modifiers in kModifiers reach the flags; the keypad modifier only chooses the keypad table.
// Example: Ctrl+Shift+K gives keysym 'k', MacKeyTable's code for it, and kControlFlag |
// kShiftFlag.
std::optional<MASShortcut> MASShortcut::fromKeyCombination(QKeyCombination combination)
{
    const int key = int(combination.key());
    const auto keysym = keysymForQtKey(key, combination.keyboardModifiers() & Qt::KeypadModifier);
    if (!keysym)
        return std::nullopt;
    const auto code = MacKeyTable::keyCodeForKeysym(*keysym);
    if (!code)
        return std::nullopt;
    quint64 flags = 0;
    for (const Modifier &m : kModifiers) {
        if (combination.keyboardModifiers() & m.qt)
            flags |= m.mac;
    }
    return shortcutWithKeyCode(*code, flags);
}

std::optional<MASShortcut> MASShortcut::fromStoredValue(const QVariant &value)
{
    quint16 keyCode = 0;
    quint64 flags = 0;
    // Returns none whenever readShortcut reports false, whatever it left in the outputs.
    if (!ShortcutBinder::readShortcut(value, keyCode, flags))
        return std::nullopt;
    return shortcutWithKeyCode(keyCode, flags);
}

QString MASShortcut::modifierFlagsString() const
{
    QString glyphs;
    for (const Modifier &m : kModifiers) {
        if (m_modifierFlags & m.mac)
            glyphs += QChar(m.glyph);
    }
    return glyphs;
}

// Example: a stored F5 code maps back to XK_F5, then to Key_F5, which NativeText names "F5".
// Modifiers are left out here; modifierFlagsString gives them.
QString MASShortcut::keyCodeString() const
{
    const auto keysym = MacKeyTable::keysymForKeyCode(m_keyCode);
    const auto key = keysym ? qtKeyForKeysym(*keysym) : std::nullopt;
    if (!key)
        return {};
    return QKeySequence(*key).toString(QKeySequence::NativeText);
}

QKeySequence MASShortcut::keySequence() const
{
    const auto keysym = MacKeyTable::keysymForKeyCode(m_keyCode);
    const auto key = keysym ? qtKeyForKeysym(*keysym) : std::nullopt;
    if (!key)
        return {};
    // The Qt modifiers are rebuilt from the flags through kModifiers, so a round trip keeps
    // Control, Alt, Shift and Meta but drops the keypad modifier.
    Qt::KeyboardModifiers modifiers;
    for (const Modifier &m : kModifiers) {
        if (m_modifierFlags & m.mac)
            modifiers |= m.qt;
    }
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(*key)));
}

QVariantMap MASShortcut::storedValue() const
{
    return ShortcutBinder::shortcutValue(m_keyCode, m_modifierFlags);
}

bool MASShortcut::isFunctionKey() const
{
    const auto keysym = MacKeyTable::keysymForKeyCode(m_keyCode);
    // True only for F1 to F20 keysyms; the validator accepts these with no modifier at all.
    return keysym && *keysym >= XK_F1 && *keysym <= XK_F20;
}
