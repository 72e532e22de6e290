#pragma once

#include "platform/SecretStore.h"

// The Secret Service through libsecret (schema "org.quellix.Member", one
// attribute "account"). libsecret is opened on first use, and every call runs
// on a thread of its own that nothing waits for, so a slow or missing service
// or an open keyring prompt never holds up the main thread nor the quit;
// answers hop back to the main thread. Without libsecret or a reachable service,
// reads find nothing and writes fail.
class LibsecretStore : public SecretStore {
public:
    void readSecret(const QString &account, ReadDone done) override;
    void storeSecret(const QString &account, const QString &secret, WriteDone done) override;
    void deleteSecret(const QString &account, WriteDone done) override;

    // Why the library could not be opened, or empty.
    static QString loadError();
};
