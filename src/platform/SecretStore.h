#pragma once

#include <QString>

#include <functional>

// The desktop's secret storage (the Secret Service on Linux): one secret per
// account. Every call answers later, on the main thread, never inside the
// call; with no secret storage available reads find nothing and writes fail,
// promptly.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // found is false when nothing is stored for the account or the storage
    // cannot be reached.
    using ReadDone = std::function<void(bool found, const QString &secret)>;
    using WriteDone = std::function<void(bool ok)>;

    virtual void readSecret(const QString &account, ReadDone done) = 0;
    // Replaces what is stored for the account.
    virtual void storeSecret(const QString &account, const QString &secret, WriteDone done) = 0;
    // ok is true also when nothing was stored.
    virtual void deleteSecret(const QString &account, WriteDone done) = 0;
};
