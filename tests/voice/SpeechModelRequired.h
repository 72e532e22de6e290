#pragma once

// The offline engine's tests need its US English model, and the longer ones
// speech from espeak-ng and sox. The test command installs all three
// (scripts/install-deps) before it runs the tests, so under CI a missing one
// is a broken machine and fails; elsewhere the tests that need it skip.

#include "voice/PocketSphinxAsr.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

inline bool runningUnderCI()
{
    const QString ci = qEnvironmentVariable("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

#define REQUIRE_FOR_SPEECH(present, what)                                                                              \
    do {                                                                                                               \
        if (!(present)) {                                                                                              \
            if (runningUnderCI())                                                                                      \
                FAIL() << what << ", yet scripts/install-deps installs it";                                            \
            GTEST_SKIP() << what;                                                                                      \
        }                                                                                                              \
    } while (false)

#define REQUIRE_SPEECH_MODEL()                                                                                         \
    REQUIRE_FOR_SPEECH(QFileInfo::exists(PocketSphinxAsr::defaultModelDir() + "/en-us/en-us.lm.bin"),                  \
                       "the US English model is missing from " << PocketSphinxAsr::defaultModelDir())
