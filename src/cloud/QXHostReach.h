#pragma once

#include <QUrl>

#include <functional>

class QHostInfo;
class QObject;

// Whether a request for an address can get anywhere, asked before paying
// for it: an https request loads the TLS libraries when it is made, about
// 5 MB and a good part of a start-up, even for a host that cannot be found.
namespace QXHostReach {

// Whether the address names a host under the reserved top-level domain
// "invalid", which never resolves anywhere: name resolvers are to answer no
// at once, without asking a name server (RFC 6761, 6.4), and a proxy would
// fail to resolve it too. A request for one fails as "host not found" would,
// without a lookup, a proxy query or a connection.
bool neverResolves(const QUrl &url);

// Whether the address needs a name looked up before a request for it is
// worth making: https to a host given by name, not by number.
bool wantsLookup(const QUrl &url);

// Whether a request for url goes through a proxy, by the settings the
// network access manager itself consults.
bool reachedThroughProxy(const QUrl &url);

// After the lookup of url's host: false only when the name was not found and
// no proxy would carry the request, so it would fail as "host not found".
bool mayReach(const QHostInfo &info, const QUrl &url);

// Answers whether a request for url may get anywhere: false at once for a
// name that never resolves, true at once where no lookup is wanted, and
// otherwise after the host's lookup, delivered while context lives.
void whenKnown(const QUrl &url, QObject *context, std::function<void(bool mayReach)> answer);

} // namespace QXHostReach
