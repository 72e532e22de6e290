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
    const QStringList keys = m_bindings.keys();
    for (const QString &key : keys)
        breakBinding(key);
}

ShortcutBinder &ShortcutBinder::shared()
{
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

void ShortcutBinder::registerDefault(const QString &defaultsKey, quint16 keyCode, quint64 modifierFlags)
{
    defaults().registerDefaults({{defaultsKey, shortcutValue(keyCode, modifierFlags)}});
}

bool ShortcutBinder::bindShortcut(const QString &defaultsKey, std::function<void()> action)
{
    breakBinding(defaultsKey);
    quint16 keyCode = 0;
    quint64 flags = 0;
    if (!readShortcut(defaults().value(defaultsKey), keyCode, flags))
        return false;
    GlobalHotKeys *keys = hotKeys();
    if (!keys)
        return false;
    const GlobalHotKeys::GrabId id = keys->grab(keyCode, flags, std::move(action));
    if (id == 0)
        return false;
    m_bindings.insert(defaultsKey, id);
    return true;
}

void ShortcutBinder::breakBinding(const QString &defaultsKey)
{
    auto it = m_bindings.find(defaultsKey);
    if (it == m_bindings.end())
        return;
    const GlobalHotKeys::GrabId id = *it;
    m_bindings.erase(it);
    if (GlobalHotKeys *keys = hotKeys())
        keys->ungrab(id);
}

bool ShortcutBinder::bindShortcutForOwner(const QString &defaultsKey, const void *owner, std::function<void()> action)
{
    QList<OwnedAction> &owners = m_owners[defaultsKey];
    owners.removeIf([owner](const OwnedAction &o) { return o.owner == owner; });
    owners.append({owner, action});
    return bindShortcut(defaultsKey, std::move(action));
}

void ShortcutBinder::breakBindingForOwner(const QString &defaultsKey, const void *owner)
{
    auto it = m_owners.find(defaultsKey);
    if (it == m_owners.end())
        return;
    const bool wasLatest = !it->isEmpty() && it->last().owner == owner;
    it->removeIf([owner](const OwnedAction &o) { return o.owner == owner; });
    if (!wasLatest)
        return;
    if (it->isEmpty()) {
        m_owners.erase(it);
        breakBinding(defaultsKey);
    } else {
        bindShortcut(defaultsKey, it->last().action);
    }
}
