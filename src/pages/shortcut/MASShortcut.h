#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>
#include <QVariantMap>

#include <optional>

// One recorded shortcut, in the form the application stores and sends it: a
// macOS virtual key code (a position on a US keyboard) and macOS modifier
// flags (GlobalHotKeys' flag values).
class MASShortcut {
  public:
    static MASShortcut shortcutWithKeyCode(quint16 keyCode, quint64 modifierFlags);
    // The chord a key press names; none for a lone modifier key or a key
    // without a position of its own (e.g. a dead key of another layout).
    static std::optional<MASShortcut> fromKeyCombination(QKeyCombination combination);
    // Reads the stored form ShortcutBinder writes; none when it is not one.
    static std::optional<MASShortcut> fromStoredValue(const QVariant &value);

    quint16 keyCode() const { return m_keyCode; }
    quint64 modifierFlags() const { return m_modifierFlags; }
    // The modifiers as glyphs, in the order control, option, shift, command.
    QString modifierFlagsString() const;
    // The key cap's text ("K", "F5", "Space"); empty for a code with no key here.
    QString keyCodeString() const;
    // The chord as Qt names it, for showing it the way the desktop writes
    // shortcuts ("Ctrl+Alt+K"); empty for a code with no key here.
    QKeySequence keySequence() const;
    // The stored form (ShortcutBinder::shortcutValue).
    QVariantMap storedValue() const;
    bool isFunctionKey() const;

    bool operator==(const MASShortcut &) const = default;

  private:
    quint16 m_keyCode = 0;
    quint64 m_modifierFlags = 0;
};
