#pragma once

#include "mmkit/MMLog.h"

#include <QString>

#include <memory>

// Makes the named logs of the second logging facility. A named log
// writes to the shared console writer and to rotating files in its own folder
// <root>/<name>, where the root is <application cache folder>/MMLogs (a cache:
// diagnostics that may be thrown away), at most 200 files and 20 MiB per name.
// Thread-safe; the shared log and the folders are made once.
class MMManagerForLog {
  public:
    // Gives the shared console writer its line format (MMConsoleLogFormatter).
    // Set-up at start: the application's entry calls it before anything
    // else (a static initialiser in this library would be dropped by the
    // linker, as nothing refers to its object file). Calling it again does
    // nothing.
    static void load();

    // The shared log of the name "Default", made once.
    static std::shared_ptr<MMLog> sharedDDLog();
    // None for an empty name; the shared log for "Default"; else a new log
    // configured for the name (a new one on each call), which first logs its
    // start message.
    static std::shared_ptr<MMLog> createADDLogWithName(const QString &name);
    // Attaches the shared console writer and a file writer for the name's
    // folder (200 files, 20,971,520 bytes) with its own MMFileLogFormatter.
    static void configDDLog(MMLog &log, const QString &name);

    static QString rootLogDirectory();
    static QString defaultLogDirectory();
    // None (a null QString) for an empty name, else the root followed by it.
    static QString logDirectoryWithName(const QString &name);

    // The application's identifier, short version and build for the start
    // message (from QCoreApplication; "quellix" and "0" when unset).
    static QString bundleIdentifier();
    static QString shortVersion();
    static QString buildVersion();

    // The start message of a log ("Default" or another name).
    static QString startMessage(const QString &name, const QString &folder);

    // Forgets the shared log and the computed folders, so a test can point
    // the cache folder elsewhere first.
    static void resetForTesting();
};
