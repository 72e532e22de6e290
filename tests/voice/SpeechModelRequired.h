#pragma once

// The offline engine's tests need its US English model, and the longer ones
// speech from espeak-ng and sox; scripts/install-deps installs all three.

#include "common/RequireInstalled.h"
#include "voice/PocketSphinxAsr.h"

#include <QFileInfo>

#define REQUIRE_SPEECH_MODEL()                                                                                         \
    QX_REQUIRE_INSTALLED(QFileInfo::exists(PocketSphinxAsr::defaultModelDir() + "/en-us/en-us.lm.bin"),                \
                         "the US English model is missing from " << PocketSphinxAsr::defaultModelDir())
