#include "platform/linux/LibsecretStore.h"

#include "platform/LazyLibrary.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// GLib names a struct field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

struct Api {
    decltype(&::secret_password_store_sync) secret_password_store_sync;
    decltype(&::secret_password_lookup_sync) secret_password_lookup_sync;
    decltype(&::secret_password_clear_sync) secret_password_clear_sync;
    decltype(&::secret_password_free) secret_password_free;
    decltype(&::g_error_free) g_error_free;
    QString error;
};

const Api &api()
{
    static const Api table = [] {
        Api t{};
        t.error = LazyLibrary::resolve(QUELLIX_SECRET_SONAME, {QX_LAZY_SYMBOL(t, secret_password_store_sync),
                                                               QX_LAZY_SYMBOL(t, secret_password_lookup_sync),
                                                               QX_LAZY_SYMBOL(t, secret_password_clear_sync),
                                                               QX_LAZY_SYMBOL(t, secret_password_free)});
        if (t.error.isEmpty())
            t.error = LazyLibrary::resolve(QUELLIX_GLIB_SONAME, {QX_LAZY_SYMBOL(t, g_error_free)});
        return t;
    }();
    return table;
}

const SecretSchema *schema()
{
    static const SecretSchema memberSchema = {
        "org.quellix.Member",
        SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &memberSchema;
}

// One thread of its own runs the calls in the order they were made. It is
// never waited for: a call may block for as long as a keyring prompt is open,
// and quitting must not wait for it (the global thread pool is waited for when
// the application object goes). The queue and the thread outlive everything,
// and answers reach the main thread only while the application object exists.
class SecretWorker {
public:
    static SecretWorker &shared()
    {
        static SecretWorker *worker = new SecretWorker; // never deleted: its thread may still run at exit
        return *worker;
    }

    void run(std::function<void()> work)
    {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_jobs.push_back(std::move(work));
        }
        m_wake.notify_one();
    }

    // Hands fn to the main thread, or drops it once the application has gone.
    void deliver(std::function<void()> fn)
    {
        const std::lock_guard<std::mutex> lock(m_receiverLock);
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, std::move(fn), Qt::QueuedConnection);
    }

    // Main thread: the object answers are posted to, a child of the
    // application object, forgotten when that goes.
    void ensureReceiver()
    {
        const std::lock_guard<std::mutex> lock(m_receiverLock);
        if (m_receiver || !QCoreApplication::instance())
            return;
        m_receiver = new QObject(QCoreApplication::instance());
        QObject::connect(m_receiver, &QObject::destroyed, [this] {
            const std::lock_guard<std::mutex> inner(m_receiverLock);
            m_receiver = nullptr;
        });
    }

private:
    SecretWorker()
    {
        std::thread([this] { loop(); }).detach();
    }

    void loop()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_wake.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::mutex m_receiverLock;
    QObject *m_receiver = nullptr;
};

// Runs work on the secret thread and hands its result to deliver on the main
// thread.
template <class Result>
void offMainThread(std::function<Result()> work, std::function<void(Result)> deliver)
{
    SecretWorker &worker = SecretWorker::shared();
    worker.ensureReceiver();
    worker.run([&worker, work = std::move(work), deliver = std::move(deliver)] {
        Result result = work();
        worker.deliver([deliver, result] {
            if (deliver)
                deliver(result);
        });
    });
}

bool clearError(GError *error)
{
    if (!error)
        return true;
    api().g_error_free(error);
    return false;
}

} // namespace

QString LibsecretStore::loadError()
{
    return api().error;
}

void LibsecretStore::readSecret(const QString &account, ReadDone done)
{
    const QByteArray key = account.toUtf8();
    using Found = std::pair<bool, QString>;
    offMainThread<Found>(
        [key]() -> Found {
            if (!api().error.isEmpty())
                return {false, {}};
            GError *error = nullptr;
            gchar *secret = api().secret_password_lookup_sync(schema(), nullptr, &error, "account", key.constData(),
                                                              nullptr);
            if (!clearError(error) || !secret)
                return {false, {}};
            const QString text = QString::fromUtf8(secret);
            api().secret_password_free(secret);
            return {true, text};
        },
        [done = std::move(done)](Found found) {
            if (done)
                done(found.first, found.second);
        });
}

void LibsecretStore::storeSecret(const QString &account, const QString &secret, WriteDone done)
{
    const QByteArray key = account.toUtf8();
    const QByteArray value = secret.toUtf8();
    offMainThread<bool>(
        [key, value] {
            if (!api().error.isEmpty())
                return false;
            GError *error = nullptr;
            const QByteArray label = "Quellix member " + key;
            const gboolean ok =
                api().secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                                 value.constData(), nullptr, &error, "account", key.constData(), nullptr);
            return clearError(error) && ok;
        },
        std::move(done));
}

void LibsecretStore::deleteSecret(const QString &account, WriteDone done)
{
    const QByteArray key = account.toUtf8();
    offMainThread<bool>(
        [key] {
            if (!api().error.isEmpty())
                return false;
            GError *error = nullptr;
            api().secret_password_clear_sync(schema(), nullptr, &error, "account", key.constData(), nullptr);
            return clearError(error);
        },
        std::move(done));
}
