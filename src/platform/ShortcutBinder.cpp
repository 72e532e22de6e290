/*
 * Keeps one Binding per defaults key and grabs its stored chord through GlobalHotKeys while grabs
 * are not paused. Layered over bindShortcut is a per-key stack of owners, whose most recent
 * member's action is bound. Serials tell whether the current binding is still the one the owners
 * made, so an owner letting go never tears down a later plain binding.
 */
#include "platform/ShortcutBinder.h"

#include "mmkit/UserDefaults.h"
#include "platform/Service.h"

#include <QJsonDocument>
#include <QJsonObject>

ShortcutBinder::ShortcutBinder(UserDefaults *defaults, GlobalHotKeys *hotKeys)
    : m_defaults(defaults), m_hotKeys(hotKeys)
{
}

ShortcutBinder::~ShortcutBinder()
{
    // The keys are copied first because breakBinding erases entries from m_bindings during the
    // loop.
    const QStringList keys = m_bindings.keys();
    for (const QString &key : keys)
        breakBinding(key);
}

ShortcutBinder &ShortcutBinder::shared()
{
    // The binder is never deleted, so its destructor, which ungrabs every binding, does not run
    // for the shared binder.
    static ShortcutBinder *binder = new ShortcutBinder; // lives as long as the process
    return *binder;
}

UserDefaults &ShortcutBinder::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

GlobalHotKeys *ShortcutBinder::hotKeys() const
{
    if (m_hotKeys)
        return m_hotKeys;
    return Service<GlobalHotKeys>::isInstalled() ? &Service<GlobalHotKeys>::get() : nullptr;
}

QVariantMap ShortcutBinder::shortcutValue(quint16 keyCode, quint64 modifierFlags)
{
    return {{QStringLiteral("keyCode"), int(keyCode)}, {QStringLiteral("modifierFlags"), qint64(modifierFlags)}};
}

bool ShortcutBinder::readShortcut(const QVariant &value, quint16 &keyCode, quint64 &modifierFlags)
{
    QVariantMap map = value.toMap();
    // A value stored as JSON text is accepted too: "{\"keyCode\":53}" reads as keyCode 53 with
    // flags 0. The empty dictionary that storeShortcut uses for clearing has no keyCode and reads
    // as no shortcut.
    if (map.isEmpty() && value.typeId() == QMetaType::QString) {
        const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
        map = doc.object().toVariantMap();
    }
    if (!map.contains(QStringLiteral("keyCode")))
        return false;
    bool ok = false;
    const qint64 code = map.value(QStringLiteral("keyCode")).toLongLong(&ok);
    if (!ok || code < 0 || code > 0xFFFF)
        return false;
    keyCode = quint16(code);
    modifierFlags = map.value(QStringLiteral("modifierFlags")).toULongLong();
    return true;
}

QVariant ShortcutBinder::storedShortcut(const QString &defaultsKey) const
{
    return defaults().value(defaultsKey);
}

void ShortcutBinder::registerDefault(const QString &defaultsKey, quint16 keyCode, quint64 modifierFlags)
{
    defaults().registerDefaults({{defaultsKey, shortcutValue(keyCode, modifierFlags)}});
}

bool ShortcutBinder::bindShortcut(const QString &defaultsKey, std::function<void()> action)
{
    breakBinding(defaultsKey);
    Binding &binding = m_bindings[defaultsKey];
    binding.action = std::move(action);
    binding.serial = ++m_serial;
    if (m_pauses == 0)
        grab(binding, defaultsKey);
    // id stays 0 when grabs are paused, when no hot-key service exists, when the stored value is
    // not a shortcut, or when the grab itself yields 0, so each of these cases returns false.
    return binding.id != 0;
}

void ShortcutBinder::breakBinding(const QString &defaultsKey)
{
    auto it = m_bindings.find(defaultsKey);
    if (it == m_bindings.end())
        return;
    Binding binding = *it;
    m_bindings.erase(it);
    release(binding);
}

bool ShortcutBinder::bindShortcutForOwner(const QString &defaultsKey, const void *owner, std::function<void()> action)
{
    QList<OwnedAction> &owners = m_owners[defaultsKey];
    // Rebinding an existing owner moves it to the top of the stack rather than adding a second
    // entry.
    owners.removeIf([owner](const OwnedAction &o) { return o.owner == owner; });
    owners.append({owner, action});
    const bool grabbed = bindShortcut(defaultsKey, std::move(action));
    // This serial marks the binding as the owners' own. A later plain bindShortcut gets a new
    // serial and stops matching.
    m_ownedSerial.insert(defaultsKey, m_bindings.value(defaultsKey).serial);
    return grabbed;
}

void ShortcutBinder::breakBindingForOwner(const QString &defaultsKey, const void *owner)
{
    auto it = m_owners.find(defaultsKey);
    if (it == m_owners.end())
        return;
    // This is computed before the removal. Only the top owner leaving can touch the binding;
    // removing an owner beneath it just shortens the stack.
    const bool wasLatest = !it->isEmpty() && it->last().owner == owner;
    it->removeIf([owner](const OwnedAction &o) { return o.owner == owner; });
    const auto current = m_bindings.constFind(defaultsKey);
    const bool ownersBinding = current != m_bindings.cend() && current->serial == m_ownedSerial.value(defaultsKey);
    if (it->isEmpty()) {
        m_owners.erase(it);
        if (wasLatest && ownersBinding)
            breakBinding(defaultsKey);
        m_ownedSerial.remove(defaultsKey);
        return;
    }
    if (wasLatest && ownersBinding) {
        // The previous owner's action is bound again, and the new serial is recorded so the owners
        // still hold the key.
        bindShortcut(defaultsKey, it->last().action);
        m_ownedSerial.insert(defaultsKey, m_bindings.value(defaultsKey).serial);
    }
}

void ShortcutBinder::storeShortcut(const QString &defaultsKey, const QVariantMap &value)
{
    defaults().setValue(defaultsKey, value);
    auto it = m_bindings.find(defaultsKey);
    if (it == m_bindings.end())
        return;
    // Release and then grab picks up the chord that setValue has just written. While grabs are
    // paused only the release happens, and resumeGrabs takes the new chord later.
    release(*it);
    if (m_pauses == 0)
        grab(*it, defaultsKey);
}

void ShortcutBinder::pauseGrabs()
{
    if (m_pauses++ > 0)
        return;
    for (Binding &binding : m_bindings)
        release(binding);
}

void ShortcutBinder::resumeGrabs()
{
    // An unmatched resume at zero is ignored instead of going negative. Grabs are taken again only
    // when the outermost pause ends.
    if (m_pauses == 0 || --m_pauses > 0)
        return;
    for (auto it = m_bindings.begin(); it != m_bindings.end(); ++it)
        grab(*it, it.key());
}

void ShortcutBinder::grab(Binding &binding, const QString &defaultsKey)
{
    quint16 keyCode = 0;
    quint64 flags = 0;
    GlobalHotKeys *keys = hotKeys();
    if (!keys || !readShortcut(defaults().value(defaultsKey), keyCode, flags))
        return;
    binding.id = keys->grab(keyCode, flags, binding.action);
}

void ShortcutBinder::release(Binding &binding)
{
    if (binding.id == 0)
        return;
    const GlobalHotKeys::GrabId id = binding.id;
    // id is cleared before ungrabbing, so the binding reads as not grabbed even when no service
    // remains to ungrab it.
    binding.id = 0;
    if (GlobalHotKeys *keys = hotKeys())
        keys->ungrab(id);
}
