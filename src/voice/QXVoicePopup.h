#pragma once

#include <QString>

// The voice popup and tip card as the voice session drives them. Texts come
// already localised. QXVoicePopupOnTool forwards to the UI kit's popup facade;
// tests record the calls instead.
class QXVoicePopup {
  public:
    virtual ~QXVoicePopup() = default;

    // type: 33 typing, 35 search, 37 translation, 0 a plain message.
    virtual void showSpeechView(const QString &text, qint64 type) = 0;
    // A translation under the live text.
    virtual void showYiText(const QString &text) = 0;
    virtual void dismissSpeechView() = 0;
    virtual void dismissSpeechView(double delaySeconds) = 0;
    virtual void showTipMessage(const QString &text, const QString &imageName) = 0;
    // The popup is on screen.
    virtual bool isShow() const = 0;
    // The session's final result has arrived.
    virtual bool isLast() const = 0;
    virtual void setIsLast(bool isLast) = 0;
};
