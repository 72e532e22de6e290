#pragma once

#include "ui/QXVoiceSessionLink.h"

#include <QString>

// Used until the voice folder registers its own: no session ever runs.
class QXQuietVoiceSession : public QXVoiceSessionLink {
  public:
    bool hadStart() const override { return false; }
    void cancelAsr() override {}
    void setLastPressType(qint64) override {}
};
