#pragma once

#include "app/QXAppNeighbours.h"

// The application frame's neighbours that the voice folder provides: the
// selected-text and screenshot translation. The others (AI window, voice
// command store) stay quiet until their features register.
class QXVoiceNeighbours final : public QXAppNeighbours {
  public:
    void hiddenAIWindow() override {}
    void hyperTranslate() override;
    void snipTranslate() override;
    void createSQLTable(const QString &) override {}
};
