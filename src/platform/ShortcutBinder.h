#pragma once

#include "platform/GlobalHotKeys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class UserDefaults;

// Binds user-defaults keys that hold shortcuts to actions: the chord stored
// under the key (the user's recording, else the registered default) is
// grabbed globally and runs the action. A stored shortcut is a dictionary
// {"keyCode": macOS virtual key code, "modifierFlags": macOS modifier flags}.
class ShortcutBinder {
public:
    // defaults: null uses UserDefaults::standard() at each call; hotKeys: null
    // uses the installed GlobalHotKeys service, when there is one.
    explicit ShortcutBinder(UserDefaults *defaults = nullptr, GlobalHotKeys *hotKeys = nullptr);
    ~ShortcutBinder();

    static ShortcutBinder &shared();

    static QVariantMap shortcutValue(quint16 keyCode, quint64 modifierFlags);
    // Reads a stored shortcut; false when the value is not one.
    static bool readShortcut(const QVariant &value, quint16 &keyCode, quint64 &modifierFlags);

    // Registers the default shortcut of a key; a value the user stored wins.
    void registerDefault(const QString &defaultsKey, quint16 keyCode, quint64 modifierFlags);
    // Binds the key's shortcut to action, replacing an earlier binding of the
    // key. Returns whether the chord was grabbed.
    bool bindShortcut(const QString &defaultsKey, std::function<void()> action);
    void breakBinding(const QString &defaultsKey);
    bool isBound(const QString &defaultsKey) const { return m_bindings.contains(defaultsKey); }
    // Names the key's current binding (0 when unbound), so that a binder can
    // tell later whether the binding is still the one it made.
    GlobalHotKeys::GrabId bindingId(const QString &defaultsKey) const { return m_bindings.value(defaultsKey, 0); }

    // Several owners may want one key at the same time (the pen and the
    // screen snip both end on Esc): the latest owner's action runs, and when
    // it lets go, the owner before it gets the key back.
    bool bindShortcutForOwner(const QString &defaultsKey, const void *owner, std::function<void()> action);
    void breakBindingForOwner(const QString &defaultsKey, const void *owner);

    // Shortcut recorders accept any chord with the Option modifier when set.
    void setAllowAnyShortcutWithOptionModifier(bool allow) { m_allowOption = allow; }
    bool allowAnyShortcutWithOptionModifier() const { return m_allowOption; }

private:
    UserDefaults &defaults() const;
    GlobalHotKeys *hotKeys() const;

    UserDefaults *m_defaults;
    GlobalHotKeys *m_hotKeys;
    QHash<QString, GlobalHotKeys::GrabId> m_bindings;
    struct OwnedAction {
        const void *owner;
        std::function<void()> action;
    };
    QHash<QString, QList<OwnedAction>> m_owners;
    bool m_allowOption = false;
};
