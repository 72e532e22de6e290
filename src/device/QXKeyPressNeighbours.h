#pragma once

// What the key actions ask of features in later folders. Each feature
// registers its own at start-up; until then the key-press manager talks to
// the quiet stand-ins below, which do nothing.

// The AI assistant's window.
class QXKeyPressAIWindow {
public:
    virtual ~QXKeyPressAIWindow() = default;
    // Brings the AI window to the front and marks it shown.
    virtual void showInWindow() = 0;
    // The AI web window is in full screen.
    virtual bool isFullScreen() const = 0;
    virtual void toggleFullScreen() = 0;
};

// The translation flows.
class QXKeyPressTranslator {
public:
    virtual ~QXKeyPressTranslator() = default;
    // Screenshot translation: area selection, OCR, translation window.
    virtual void snipTranslate() = 0;
    // Translates the settings store's pasteboard content in the translation window.
    virtual void hyperTranslate() = 0;
};

class QXNullKeyPressAIWindow final : public QXKeyPressAIWindow {
public:
    void showInWindow() override {}
    bool isFullScreen() const override { return false; }
    void toggleFullScreen() override {}
};

class QXNullKeyPressTranslator final : public QXKeyPressTranslator {
public:
    void snipTranslate() override {}
    void hyperTranslate() override {}
};
