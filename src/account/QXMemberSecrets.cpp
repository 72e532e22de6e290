/*
 * Keeps the remembered sign-in in step with the secret store. At start, restoreAtStart moves any
 * password left under the old settings key into the store and removes it from the file. It then
 * reads the remembered account's password into QXUserInfoData asynchronously. signedIn and
 * passwordReset keep the store right after each later sign-in or reset. Every step skips the store
 * when none is installed.
 */
#include "account/QXMemberSecrets.h"

#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"
#include "platform/SecretStore.h"
#include "platform/Service.h"

namespace {

const QString kLegacyPasswordKey = QStringLiteral("passwordKey");

SecretStore *secretStore()
{
    // Null when no SecretStore service is installed; every caller checks for that and then skips
    // the store.
    return Service<SecretStore>::isInstalled() ? &Service<SecretStore>::get() : nullptr;
}

} // namespace

namespace QXMemberSecrets {

void restoreAtStart(std::function<void()> done)
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    SecretStore *store = secretStore();
    const QString account = info.account();
    const bool remember = info.rememberPasswordSwitch();

    UserDefaults &defaults = UserDefaults::standard();
    if (defaults.contains(kLegacyPasswordKey)) {
        const QString leftover = defaults.stringForKey(kLegacyPasswordKey);
        // The old key is removed whenever it is present, even with no store or with the box off,
        // so the settings file stops holding it.
        defaults.remove(kLegacyPasswordKey);
        if (store && remember && !account.isEmpty() && !leftover.isEmpty())
            store->storeSecret(account, leftover, {});
        // With the box off, any password already in memory is dropped as well.
        if (!remember)
            info.setPassword(QString());
    }

    // Nothing to read: done runs at once, before returning, so it runs on every path.
    if (!store || !remember || account.isEmpty() || !info.password().isEmpty()) {
        if (done)
            done();
        return;
    }
    // The account is captured so the callback can tell whether a different member signed in
    // meanwhile.
    store->readSecret(account, [account, done = std::move(done)](bool found, const QString &secret) {
        QXUserInfoData &info = QXUserInfoData::sharedInstance();
        // A sign-in may have finished while the store was asked.
        if (found && info.account() == account && info.password().isEmpty())
            info.setPassword(secret);
        if (done)
            done();
    });
}

void signedIn(const QString &account, const QString &password, bool remember)
{
    SecretStore *store = secretStore();
    if (!store)
        return;
    if (remember)
        store->storeSecret(account, password, {});
    else
        store->deleteSecret(account, {});
}

void passwordReset(const QString &account)
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    // A reset of any other account leaves the remembered one alone.
    if (account != info.account())
        return;
    info.setPassword(QString());
    if (SecretStore *store = secretStore())
        store->deleteSecret(account, {});
}

} // namespace QXMemberSecrets
