#pragma once

#include <QtGlobal>

// What the receiver link asks of the presentation-pointer effects manager.
// The pointer feature registers its manager at start-up; until then the link
// talks to QXNullLaserPenService, which only keeps the voice-key mode.
class QXLaserPenService {
public:
    virtual ~QXLaserPenService() = default;

    virtual bool hasShowEffecf() const = 0;
    virtual qint64 vioceMode() const = 0; // 1 typing, 2 translation, 3 screen projection
    virtual void setVioceMode(qint64 mode) = 0;
    virtual void changeLaserPenStatus(bool keepModeIndex) = 0;
    virtual void showLaserPenEffect() = 0;
    virtual void dismissEffect() = 0;
    virtual void clearDraw() = 0;
};

class QXNullLaserPenService final : public QXLaserPenService {
public:
    bool hasShowEffecf() const override { return false; }
    qint64 vioceMode() const override { return m_mode; }
    void setVioceMode(qint64 mode) override { m_mode = mode; }
    void changeLaserPenStatus(bool) override {}
    void showLaserPenEffect() override {}
    void dismissEffect() override {}
    void clearDraw() override {}

private:
    qint64 m_mode = 1;
};
