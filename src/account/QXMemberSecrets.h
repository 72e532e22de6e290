#pragma once

#include <QString>

#include <functional>

// Where the remembered sign-in lives: the account in the settings file
// (`accountKey`), the password only in the desktop's secret store, keyed by
// the account. Works on QXUserInfoData::sharedInstance() and the installed
// SecretStore; with none installed only the account is remembered.
namespace QXMemberSecrets {

// Once at start: a password an earlier version left in the settings file
// (`passwordKey`) leaves the file and, while the remember box is on, moves to
// the secret store; then, while the box is on, the stored password of the
// remembered account is read into memory. done runs when that is settled.
void restoreAtStart(std::function<void()> done = {});

// After a successful sign-in with these texts: the password is stored when
// remember is on and deleted when it is off.
void signedIn(const QString &account, const QString &password, bool remember);

// After a successful password reset of account: a remembered password of that
// account is no longer right, so it goes from the store and from memory.
void passwordReset(const QString &account);

} // namespace QXMemberSecrets
