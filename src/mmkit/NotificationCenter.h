#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

// The application-wide event bus. Observers are keyed by an owner pointer so a
// page or manager removes all of its observers in one call. Delivery always
// happens on the main thread: a post from another thread hops there first.
struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification &)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter &) = delete;
    NotificationCenter &operator=(const NotificationCenter &) = delete;

    static NotificationCenter &defaultCenter();

    void addObserver(const void *owner, const QString &name, Handler handler);
    void removeObserver(const void *owner);
    void removeObserver(const void *owner, const QString &name);

    void post(const QString &name, const QVariant &object = {}, const QVariantMap &userInfo = {});
    // Hands an already posted note to the observers of these owners alone, on
    // the calling (main) thread: for observers added while it was delivered,
    // which that delivery passes over.
    void deliverTo(const std::vector<const void *> &owners, const Notification &note);

    int observerCount(const QString &name) const;

private:
    void deliver(const Notification &note);
    void deliver(const Notification &note, const std::function<bool(const void *)> &accepts);

    struct Entry {
        quint64 id;
        const void *owner;
        QString name;
        Handler handler;
    };
    std::vector<Entry> m_entries;
    quint64 m_nextId = 1;
};
