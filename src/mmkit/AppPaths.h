#pragma once

#include <QString>

// The application's private folders, ~/.local/share/quellix (data) and
// ~/.cache/quellix (cache) by default. Data holds the log, crash reports, the
// database and downloads; cache holds what can be thrown away.
namespace AppPaths {

QString dataDirectory();  // no trailing slash; created on first use
QString cacheDirectory(); // no trailing slash; created on first use

// Points both folders below root (tests and benchmarks); an empty root goes
// back to the standard locations.
void setRootOverride(const QString &root);

} // namespace AppPaths
