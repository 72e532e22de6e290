#pragma once

#include <QtGlobal>

// What the device link asks of the voice session controller: press types go
// to hidCallbackType(), and a few of its flags are read and set. The voice
// feature registers its controller at start-up; until then the link talks to
// QXNullVoiceSessionService, which keeps the flags and runs no session.
class QXVoiceSessionService {
public:
    virtual ~QXVoiceSessionService() = default;

    virtual void hidCallbackType(qint64 pressType) = 0;
    virtual void cancelAsr() = 0;
    virtual bool hadStart() const = 0;
    virtual bool isTranslate() const = 0;
    virtual void setIsTranslate(bool translate) = 0;
    virtual void setIsResetKey(bool reset) = 0;
};

class QXNullVoiceSessionService final : public QXVoiceSessionService {
public:
    void hidCallbackType(qint64) override {}
    void cancelAsr() override {}
    bool hadStart() const override { return false; }
    bool isTranslate() const override { return m_translate; }
    void setIsTranslate(bool translate) override { m_translate = translate; }
    void setIsResetKey(bool) override {}

private:
    bool m_translate = false;
};
