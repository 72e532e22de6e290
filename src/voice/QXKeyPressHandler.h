#pragma once

#include <QtGlobal>

// The key-action runner as the voice session uses it. The feature that runs
// the user's key actions registers one at start-up; until then
// QXNullKeyPressHandler runs nothing.
class QXKeyPressHandler {
public:
    virtual ~QXKeyPressHandler() = default;
    // kind: 1 single, 2 double, 3 long-press start, 4 long-press end; key 3 to 11.
    virtual void handlePressKeyEvent(qint64 kind, qint64 keyType) = 0;
    // The voice action a key operation started (0 none, 33, 35, 37).
    virtual void setLastPressType(qint64 type) = 0;
};

class QXNullKeyPressHandler final : public QXKeyPressHandler {
public:
    void handlePressKeyEvent(qint64, qint64) override {}
    void setLastPressType(qint64) override {}
};
