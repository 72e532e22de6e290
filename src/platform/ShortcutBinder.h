#pragma once

#include "platform/GlobalHotKeys.h"

#include <QHash>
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

    // What is stored under the key (the registered default when nothing is).
    QVariant storedShortcut(const QString &defaultsKey) const;

    // Registers the default shortcut of a key; a value the user stored wins.
    void registerDefault(const QString &defaultsKey, quint16 keyCode, quint64 modifierFlags);
    // Binds the key's shortcut to action, replacing an earlier binding of the
    // key. Returns whether the chord was grabbed.
    // Returns whether the chord was grabbed (while grabs are paused the
    // binding is kept and grabbed when they resume).
    bool bindShortcut(const QString &defaultsKey, std::function<void()> action);
    void breakBinding(const QString &defaultsKey);

    // Several owners may want one key at the same time (the pen and the
    // screen snip both end on Esc): the latest owner's action runs, and when
    // it lets go, the owner before it gets the key back. A binding made since
    // by bindShortcut is left alone when an owner lets go.
    bool bindShortcutForOwner(const QString &defaultsKey, const void *owner, std::function<void()> action);
    void breakBindingForOwner(const QString &defaultsKey, const void *owner);
    bool isBound(const QString &defaultsKey) const { return m_bindings.contains(defaultsKey); }

    // Writes a recorded shortcut under the key (an empty value clears it: an
    // empty dictionary, so that a registered default does not come back) and,
    // when the key is bound, grabs the new chord in place of the old one.
    void storeShortcut(const QString &defaultsKey, const QVariantMap &value);

    // While a recorder listens, bound chords must reach it rather than their
    // actions: pausing releases every grab, resuming takes them again. Pauses
    // nest.
    void pauseGrabs();
    void resumeGrabs();
    bool grabsPaused() const { return m_pauses > 0; }

    // Shortcut recorders accept any chord with the Option modifier when set.
    void setAllowAnyShortcutWithOptionModifier(bool allow) { m_allowOption = allow; }
    bool allowAnyShortcutWithOptionModifier() const { return m_allowOption; }

private:
    UserDefaults &defaults() const;
    GlobalHotKeys *hotKeys() const;

    UserDefaults *m_defaults;
    GlobalHotKeys *m_hotKeys;
    struct Binding {
        GlobalHotKeys::GrabId id = 0; // 0 while not grabbed
        std::function<void()> action;
        quint64 serial = 0; // names this binding among all the binder made
    };
    struct OwnedAction {
        const void *owner;
        std::function<void()> action;
    };
    void grab(Binding &binding, const QString &defaultsKey);
    void release(Binding &binding);

    QHash<QString, Binding> m_bindings;
    QHash<QString, QList<OwnedAction>> m_owners;
    QHash<QString, quint64> m_ownedSerial; // the binding the owners' latest made
    quint64 m_serial = 0;
    int m_pauses = 0;
    bool m_allowOption = false;
};
