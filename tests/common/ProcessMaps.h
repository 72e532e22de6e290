#pragma once

#include <QFile>

// Whether this process has loaded a TLS backend of Qt's network module. A
// test that wants it absent checks it only in a process of its own (as ctest
// runs each test): tests before it in the same process may have loaded it.
inline bool tlsBackendLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("plugins/tls/");
}
