#pragma once

#include "app/QXAppNeighbours.h"

// The application frame's neighbours that the voice folder provides: the
// selected-text and screenshot translation and the voice-command tables, and
// the AI window's hiding.
class QXVoiceNeighbours final : public QXAppNeighbours {
  public:
    void hiddenAIWindow() override;
    void hyperTranslate() override;
    void snipTranslate() override;
    void createSQLTable(const QString &tableName) override;
};
