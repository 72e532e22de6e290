#pragma once

#include <QtGlobal>

// What the device link asks of the key-action runner: the voice action a key
// operation holds (0 none, or the start press type 33, 35 or 37 of the action
// it started), and the runner itself for user-assignable keys. The key-action
// feature registers its runner at start-up; until then QXNullKeyPressService
// keeps the voice action and runs nothing.
class QXKeyPressService {
  public:
    virtual ~QXKeyPressService() = default;

    virtual qint64 lastPressType() const = 0;
    virtual void setLastPressType(qint64 pressType) = 0;
    // pressKind 1 single, 2 double, 3 long-press start, 4 long-press end;
    // keyType the key number (2 middle button, 3 to 11 the device keys).
    virtual void handlePressKeyEvent(qint64 pressKind, qint64 keyType) = 0;
};

class QXNullKeyPressService final : public QXKeyPressService {
  public:
    qint64 lastPressType() const override { return m_lastPressType; }
    void setLastPressType(qint64 pressType) override { m_lastPressType = pressType; }
    void handlePressKeyEvent(qint64, qint64) override {}

  private:
    qint64 m_lastPressType = 0;
};
