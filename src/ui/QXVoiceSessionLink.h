#pragma once

#include <QtGlobal>

// What the voice popup needs of the voice session and the key-press state,
// which live in later folders; they register one at start-up
// (QXUiServices::setVoiceSession).
class QXVoiceSessionLink {
  public:
    virtual ~QXVoiceSessionLink() = default;
    // YES while a voice session runs.
    virtual bool hadStart() const = 0;
    // Ends the session in progress (and dismisses the popup itself).
    virtual void cancelAsr() = 0;
    // The voice action a key operation holds (0 when none).
    virtual void setLastPressType(qint64 type) = 0;
};
