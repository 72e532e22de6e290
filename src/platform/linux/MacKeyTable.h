#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

// The one translation from the key numbers the stored shortcuts use (macOS
// virtual key codes, which name positions on a US keyboard, and macOS
// modifier flags) to X keysyms.
namespace MacKeyTable {

// The keysym of the key at that position on a US layout; none for codes
// without a counterpart here (the Fn key, unassigned codes).
std::optional<quint32> keysymForKeyCode(quint16 macKeyCode);

// The reverse: the position of the key that types keysym on a US layout, for
// storing a chord a user recorded. Letters are found by their lower-case
// keysym; none for keysyms without a position here.
std::optional<quint16> keyCodeForKeysym(quint32 keysym);

// The modifier keys to hold for the flags, in the order they go down:
// Shift, Control, Option (Alt), Command (Super).
QList<quint32> modifierKeysymsForFlags(quint64 macFlags);

} // namespace MacKeyTable
