#pragma once

#include "device/QXLaserPenService.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CursorVisibility;
class Compositing;
class DSFColorSampler;
class MMEventMonitor;
class QXCountDownWarningView;
class QXDrawView;
class QXHidCommandManager;
class QXMouseCommandManager;
class QXPointerOverlay;
class QXTipService;
class QScreen;
class Scheduler;
class ShortcutBinder;
class UserDefaults;
struct HidDeviceIds;

// Pointer modes.
enum LaserPenStatus : qint64 {
    LaserPenStatusHardLaser = 0,
    LaserPenStatusHighlighted = 1,
    LaserPenStatusDigitalLightSpot = 2,
    LaserPenStatusZoomIn = 3,
    LaserPenStatusDraw = 4,
};

enum LaserPenVoiceMode : qint64 {
    LaserPenVoiceModeTyping = 1,
    LaserPenVoiceModeTranslate = 2,
    LaserPenVoiceModeProjection = 3,
};

// What a presentation pointer's keys do: the pointer mode (the device's own
// laser or one of four screen effects) and the user's effect settings. It
// turns the device link's pointer events into mode changes with a tip,
// device commands and screen effects: the spotlight and light spot overlay,
// the loupe and the pen. Main thread only.
class QXLaserPenManager : public QXLaserPenService {
  public:
    struct Collaborators {
        UserDefaults *defaults = nullptr;          // null: UserDefaults::standard()
        Scheduler *scheduler = nullptr;            // null: Scheduler::main()
        QXMouseCommandManager *facade = nullptr;   // null: the shared one
        QXHidCommandManager *commands = nullptr;   // null: the shared one
        std::function<HidDeviceIds()> receiverIds; // empty: the shared receiver link's
        QXTipService *tips = nullptr;              // null: no tips
        ShortcutBinder *shortcuts = nullptr;       // null: ShortcutBinder::shared()
        CursorVisibility *cursor = nullptr;        // null: the installed service, if any
        Compositing *compositing = nullptr;        // null: the installed service, if any
        // The pointer on the virtual desktop; empty: QCursor::pos().
        std::function<QPoint()> pointerLocation;
    };

    static constexpr qint64 kEffectCommandDelayMs = 40;
    static constexpr double kZoomInPixelZoom = 1.5;
    // How long the windows below an overlay that went may take to repaint.
    static constexpr qint64 kBackdropReuseMs = 500;
    static const char *const kEscShortcutKey;

    QXLaserPenManager();
    explicit QXLaserPenManager(Collaborators c);
    ~QXLaserPenManager() override;
    QXLaserPenManager(const QXLaserPenManager &) = delete;
    QXLaserPenManager &operator=(const QXLaserPenManager &) = delete;

    // The application's manager, over the shared device link, created on
    // first use and kept for the process.
    static QXLaserPenManager &sharedInstance();
    void setTipService(QXTipService *tips) { m_c.tips = tips; }

    // QXLaserPenService
    bool hasShowEffecf() const override { return m_hasShowEffecf; }
    qint64 vioceMode() const override { return m_vioceMode; }
    void setVioceMode(qint64 mode) override { m_vioceMode = mode; }
    void changeLaserPenStatus(bool keepIndex) override;
    void showLaserPenEffect() override;
    void dismissEffect() override;
    void clearDraw() override;

    qint64 laserPenStatus() const { return m_laserPenStatus; }
    qint64 laserPenIndex() const { return m_laserPenIndex; }

    // Settings, each written to the store when set (switches only on change).
    double highlightedMaskAlpha() const { return m_highlightedMaskAlpha; }
    void setHighlightedMaskAlpha(double v);
    double highlightedCircleW() const { return m_highlightedCircleW; }
    void setHighlightedCircleW(double v);
    QColor digitalLightSpotColor() const { return m_digitalLightSpotColor; }
    void setDigitalLightSpotColor(const QColor &c);
    double digitalLightSpotCircleW() const { return m_digitalLightSpotCircleW; }
    void setDigitalLightSpotCircleW(double v);
    double zoomInPixel() const { return m_zoomInPixel; }
    void setZoomInPixel(double v);
    double zoomInCircleW() const { return m_zoomInCircleW; }
    void setZoomInCircleW(double v);
    QColor drawColor() const { return m_drawColor; }
    void setDrawColor(const QColor &c);
    double drawWidth() const { return m_drawWidth; }
    void setDrawWidth(double v);
    bool laserPenHighlightedSwitch() const { return m_switches[0]; }
    void setLaserPenHighlightedSwitch(bool on);
    bool laserPenDigitalLightSpotSwitch() const { return m_switches[1]; }
    void setLaserPenDigitalLightSpotSwitch(bool on);
    bool laserPenZoomInSwitch() const { return m_switches[2]; }
    void setLaserPenZoomInSwitch(bool on);
    bool laserPenDrawSwitch() const { return m_switches[3]; }
    void setLaserPenDrawSwitch(bool on);
    bool laserPenCountdownSwitch() const { return m_countdownSwitch; }
    void setLaserPenCountdownSwitch(bool on);
    qint64 previewIndex() const { return m_previewIndex; }
    void setPreviewIndex(qint64 index);
    qint64 warningTimeIndex() const { return m_warningTimeIndex; }
    void setWarningTimeIndex(qint64 index);
    qint64 warningTime() const { return m_warningTime; }
    void setWarningTime(qint64 minutes);

    // Screen effects: spotlight and light spot on the overlay, the loupe.
    void highlighted();
    void showDigitalLightSpot();
    void mouseMove();
    void hideHighlighted();
    // Ends the light spot (nothing sends it: hideHighlighted ends both).
    void hideDigitalLightSpot();
    void zoomIn();
    void dismissZoom();
    // Pen.
    void startDraw();
    void endDraw();

    // Countdown: a black screen with the remaining time, the pointer told
    // the remaining seconds every second; at zero the screen goes down and
    // the end block runs.
    // The longest count the pointer's 16-bit frame carries, in seconds.
    static constexpr qint64 kMaxCountDownSeconds = 65535;
    static constexpr qint64 kCountDownTickMs = 1000;
    void setCountDownBlock(std::function<void()> block) { m_countDownBlock = std::move(block); }
    bool hasCountDownBlock() const { return bool(m_countDownBlock); }
    void showCountDownWarningCallBack(std::function<void()> block);
    void enterBlackScreen();
    void quitBlackScreen();
    // Orders the count's overlay out and stops the count.
    void hideCountDownWarning();
    void startWarningTimer();
    void invalidateWarningTimer();
    // One second of the count.
    void countDownTime();
    bool isBlackScreen() const { return m_isBlackScreen; }
    bool isCounting() const { return m_warningTimer != 0; }
    qint64 countDownNum() const { return m_countDownNum; }
    QXCountDownWarningView *countDownWarningView() const;
    // The window the black screen is on: the shared overlay, or a window of
    // its own while an effect or the pen is up; null without a black screen.
    QXPointerOverlay *blackScreenWindow() const;

    // What is on screen now (tests and the benchmark look at it).
    QXPointerOverlay *fullWindow() const;
    QXDrawView *drawView() const;
    DSFColorSampler &colorSampler();
    bool monitorsInstalled() const { return bool(m_monitor); }

  private:
    UserDefaults &defaults() const;
    Scheduler &scheduler() const;
    QXMouseCommandManager &facade() const;
    QXHidCommandManager &commands() const;
    CursorVisibility *cursor() const;
    bool compositing() const;
    QPoint pointer() const;
    void hideCursor();
    void showCursor();

    void writeFloat(const char *key, double &field, double value);
    void writeColor(const char *key, QColor &field, const QColor &value);
    void writeSwitch(const char *key, int index, bool on);
    QColor readColor(const char *key) const;
    double readFloat(const char *key, double fallback) const;

    QXPointerOverlay *createFullWindow(bool withBackdrop);
    void removeFullWindow();
    QXPointerOverlay *openBlackScreen();
    void removeBlackCover();
    void startMonitors();
    void stopMonitors();

    Collaborators m_c;
    qint64 m_laserPenStatus = LaserPenStatusHardLaser;
    qint64 m_laserPenIndex = 0;
    qint64 m_vioceMode = LaserPenVoiceModeTyping;
    bool m_hasShowEffecf = false;
    double m_highlightedMaskAlpha = 0.6;
    double m_highlightedCircleW = 300;
    QColor m_digitalLightSpotColor = Qt::red;
    double m_digitalLightSpotCircleW = 20;
    double m_zoomInPixel = 5;
    double m_zoomInCircleW = 300;
    QColor m_drawColor = Qt::red;
    double m_drawWidth = 10;
    bool m_switches[4] = {true, true, true, true};
    bool m_countdownSwitch = false;
    qint64 m_previewIndex = -1;
    qint64 m_warningTimeIndex = 0;
    qint64 m_warningTime = 0;

    // Guarded: a window closed by anyone else reads as null here.
    QPointer<QXPointerOverlay> m_fullWindow;
    QPointer<QXDrawView> m_drawView;
    std::shared_ptr<MMEventMonitor> m_monitor;
    std::unique_ptr<DSFColorSampler> m_sampler;
    // Whether the spotlight or light spot hid the pointer (shown again once).
    bool m_effectHidCursor = false;
    // The picture of the overlay that went last, for a start that follows at once.
    QImage m_recentBackdrop;
    quint64 m_recentBackdropTimer = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    std::function<void()> m_countDownBlock;
    bool m_isBlackScreen = false;
    QPointer<QXCountDownWarningView> m_countDownWarningView;
    // The black screen's own window while the pen's overlay is up: the
    // drawing stays under it and is there again when the black screen goes.
    QPointer<QXPointerOverlay> m_blackCover;
    quint64 m_warningTimer = 0;
    qint64 m_countDownNum = 0;
};
