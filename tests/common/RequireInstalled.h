#pragma once

// What a test needs from the machine (a program, a plugin, a package's files)
// is installed by scripts/install-deps before the tests run. Under CI a
// missing one is a broken install and fails the test, so a missing package can
// never hide a test; elsewhere the test skips and says what is missing.

#include <QString>

#include <gtest/gtest.h>

// Whether the run is CI's: the CI variable is set to anything but "0" or
// "false" (.ci/run runs with CI=true).
inline bool runningUnderCI()
{
    const QString ci = qEnvironmentVariable("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != QLatin1String("0") && ci != QLatin1String("false");
}

// Ends the test when `present` is false: a failure under CI, a skip elsewhere.
// `what` says what is missing and may be a chain of << parts.
#define QX_REQUIRE_INSTALLED(present, what)                                                                            \
    do {                                                                                                               \
        if (!(present)) {                                                                                              \
            if (runningUnderCI())                                                                                      \
                FAIL() << what << " (scripts/install-deps installs it; CI must not skip for it)";                      \
            GTEST_SKIP() << what;                                                                                      \
        }                                                                                                              \
    } while (false)
