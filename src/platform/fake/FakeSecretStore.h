#pragma once

#include "platform/SecretStore.h"

#include <QMap>
#include <QMetaObject>
#include <QCoreApplication>
#include <QStringList>

// Secrets kept in memory; answers are queued to the main thread as the real
// store's are. With available false it behaves as a desktop without secret
// storage.
class FakeSecretStore : public SecretStore {
public:
    QMap<QString, QString> secrets;
    bool available = true;
    QStringList calls; // "read a", "store a", "delete a"

    void readSecret(const QString &account, ReadDone done) override
    {
        calls << QStringLiteral("read ") + account;
        const bool found = available && secrets.contains(account);
        const QString secret = found ? secrets.value(account) : QString();
        later([done, found, secret] {
            if (done)
                done(found, secret);
        });
    }
    void storeSecret(const QString &account, const QString &secret, WriteDone done) override
    {
        calls << QStringLiteral("store ") + account;
        if (available)
            secrets.insert(account, secret);
        answer(std::move(done), available);
    }
    void deleteSecret(const QString &account, WriteDone done) override
    {
        calls << QStringLiteral("delete ") + account;
        if (available)
            secrets.remove(account);
        answer(std::move(done), available);
    }

private:
    static void later(std::function<void()> fn)
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
    }
    static void answer(WriteDone done, bool ok)
    {
        later([done = std::move(done), ok] {
            if (done)
                done(ok);
        });
    }
};
