/*
 * Decides whether a URL's host may be reached. The answer comes at once for hosts under ".invalid"
 * (false) and for URLs that need no lookup (true). Any other URL is answered after an asynchronous
 * DNS lookup.
 */
#include "cloud/QXHostReach.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

#include <algorithm>

namespace QXHostReach {

bool neverResolves(const QUrl &url)
{
    QString host = url.host().toLower();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host == QLatin1String("invalid") || host.endsWith(QLatin1String(".invalid"));
}

bool wantsLookup(const QUrl &url)
{
    // Only https URLs with a named host are looked up; http, an empty host or a literal IP address
    // answers true without a lookup.
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty() && QHostAddress(url.host()).isNull();
}

bool reachedThroughProxy(const QUrl &url)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    return std::any_of(proxies.begin(), proxies.end(),
                       [](const QNetworkProxy &proxy) { return proxy.type() != QNetworkProxy::NoProxy; });
}

// Any lookup error other than host-not-found still counts as reachable.
bool mayReach(const QHostInfo &info, const QUrl &url)
{
    // A proxy may reach a host this machine cannot resolve.
    return info.error() != QHostInfo::HostNotFound || reachedThroughProxy(url);
}

void whenKnown(const QUrl &url, QObject *context, std::function<void(bool mayReach)> answer)
{
    if (neverResolves(url)) {
        answer(false);
        return;
    }
    if (!wantsLookup(url)) {
        answer(true);
        return;
    }
    // Qt does not call the functor if context is destroyed before the lookup finishes, so answer
    // may then never run.
    QHostInfo::lookupHost(url.host(), context,
                          [url, answer = std::move(answer)](const QHostInfo &info) { answer(mayReach(info, url)); });
}

} // namespace QXHostReach
