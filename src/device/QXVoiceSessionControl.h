#pragma once

#include "device/QXVoiceSessionService.h"

// The voice session controller as the inbound dispatcher sees it: besides
// what the receiver link asks of it, the dispatcher reads the press type the
// controller holds and marks the session as not started when the device
// streams audio outside a stream. The voice feature registers one object for
// both; until then QXNullVoiceSessionControl keeps the flags and runs nothing.
class QXVoiceSessionControl : public QXVoiceSessionService {
  public:
    // The press type of the session being held or last handled (0 when idle).
    virtual qint64 pressType() const = 0;
    virtual void setHadStart(bool started) = 0;
};

class QXNullVoiceSessionControl final : public QXVoiceSessionControl {
  public:
    void hidCallbackType(qint64) override {}
    void cancelAsr() override { m_started = false; }
    bool hadStart() const override { return m_started; }
    bool isTranslate() const override { return m_translate; }
    void setIsTranslate(bool translate) override { m_translate = translate; }
    void setIsResetKey(bool) override {}
    qint64 pressType() const override { return 0; }
    void setHadStart(bool started) override { m_started = started; }

  private:
    bool m_started = false;
    bool m_translate = false;
};
