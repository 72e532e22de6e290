#pragma once

#include <QString>

// The application frame's pictures (:/images/app/<name>.png) and its local
// pages (:/app/<name>), compiled into the library.
namespace QXAppResources {

// Registers the resources; safe to call any number of times.
void initialize();

// Copies a page of the resources to the cache folder and returns the file's
// path (the default browser opens files, not resources); empty on failure.
QString exportPage(const QString &name);

} // namespace QXAppResources
