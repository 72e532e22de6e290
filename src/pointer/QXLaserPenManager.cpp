/*
 * Drives the pointer's presentation modes. changeLaserPenStatus steps through the modes enabled by
 * stored switches and reports the choice to the device. showLaserPenEffect and dismissEffect start
 * and end the chosen mode's screen effect around device commands; effects live on one full-screen
 * overlay in m_fullWindow (a spotlight or light spot that follows a pointer monitor, or the pen's
 * QXDrawView) or in the colour sampler's magnifier. A black screen with an optional per-second
 * countdown uses that overlay or a separate cover over it. Settings load from user defaults at
 * construction, each setter writes back, and scheduled callbacks check a weak handle on m_alive.
 */
#include "pointer/QXLaserPenManager.h"

#include "device/HIDDevice.h"
#include "device/QXDeviceLink.h"
#include "device/QXHidCommandManager.h"
#include "device/QXMouseCommandManager.h"
#include "device/QXReceiverTable.h"
#include "device/QXTipService.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MMEventMonitor.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "platform/Compositing.h"
#include "platform/CursorVisibility.h"
#include "platform/Service.h"
#include "platform/ShortcutBinder.h"
#include "foundation/MMString.h"
#include "pointer/DSFColorSampler.h"
#include "pointer/QXCountDownWarningView.h"
#include "pointer/QXDrawView.h"
#include "pointer/QXPointerOverlay.h"

#include <QCursor>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>

const char *const QXLaserPenManager::kEscShortcutKey = "EscShortcutKey";

namespace {

// Stored switch names in the order of the m_switches slots: highlight, light spot, zoom, pen.
const char *const kSwitchKeys[4] = {"laserPenHighlightedSwitchKey", "laserPenDigitalLightSpotSwitchKey",
                                    "laserPenZoomInSwitchKey", "laserPenDrawSwitchKey"};

struct ModeTip {
    const char *text;
    const char *image;
};
// Indexed by m_laserPenStatus in changeLaserPenStatus, so the rows follow the status values; each
// text goes through the localisation lookup when shown.
const ModeTip kModeTips[5] = {{ROZ_NOOP("硬激光"), "laserPen_icon-1"},
                              {ROZ_NOOP("突出显示"), "laserPen_icon-9"},
                              {ROZ_NOOP("数码光点"), "laserPen_icon-4"},
                              {ROZ_NOOP("放大镜"), "laserPen_icon-3"},
                              {ROZ_NOOP("画笔"), "laserPen_icon-5"}};

constexpr quint16 kEscKeyCode = 53;

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

// Falls back to a 1x1 rectangle at the origin when there is no primary screen, so callers always
// get a usable geometry.
QRect primaryScreenGeometry()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1, 1);
}

} // namespace

QXLaserPenManager::QXLaserPenManager() : QXLaserPenManager(Collaborators{}) {}

QXLaserPenManager::QXLaserPenManager(Collaborators c) : m_c(std::move(c))
{
    // Each float setting comes through readFloat with its own default when the key is absent. A
    // missing switch key counts as on and a missing preview index as -1; the countdown switch
    // starts off without reading its stored value.
    m_highlightedMaskAlpha = readFloat("highlightedMaskAlphaKey", 0.6);
    m_highlightedCircleW = readFloat("highlightedCircleWKey", 300);
    m_digitalLightSpotColor = readColor("digitalLightSpotColorKey");
    m_digitalLightSpotCircleW = readFloat("digitalLightSpotCircleWKey", 20);
    m_zoomInPixel = readFloat("zoomInPixelKey", 5);
    m_zoomInCircleW = readFloat("zoomInCircleWKey", 300);
    m_drawColor = readColor("drawColorKey");
    m_drawWidth = readFloat("drawWidthKey", 10);
    for (int i = 0; i < 4; ++i)
        m_switches[i] = defaults().contains(key(kSwitchKeys[i])) ? defaults().boolForKey(key(kSwitchKeys[i])) : true;
    m_countdownSwitch = false;
    m_previewIndex = defaults().contains(QStringLiteral("previewIndexKey"))
                         ? defaults().integerForKey(QStringLiteral("previewIndexKey"))
                         : -1;
    m_laserPenIndex = 0;
    // With index 0 and keepIndex set, this picks the first enabled mode without advancing and
    // without a tip; with no known receiver it changes nothing.
    changeLaserPenStatus(true);
    m_warningTimeIndex = defaults().integerForKey(QStringLiteral("warningTimeIndexKey"));
    m_warningTime = qint64(float(defaults().doubleForKey(QStringLiteral("warningTimeKey"))));
    m_vioceMode = LaserPenVoiceModeTyping;
    ShortcutBinder &binder = m_c.shortcuts ? *m_c.shortcuts : ShortcutBinder::shared();
    // The Esc shortcut gets its default key here; it is bound only while the pen is up (startDraw)
    // and unbound in endDraw.
    binder.registerDefault(key(kEscShortcutKey), kEscKeyCode, 0);
    binder.setAllowAnyShortcutWithOptionModifier(true);
    m_hasShowEffecf = false;
}

// Runs the end of every effect so the cursor and the shortcut binding are restored; the backdrop
// timer is cancelled because its callback captures only this.
QXLaserPenManager::~QXLaserPenManager()
{
    *m_alive = false;
    stopMonitors();
    if (m_effectHidCursor)
        showCursor();
    endDraw();
    invalidateWarningTimer();
    if (m_isBlackScreen)
        showCursor();
    scheduler().cancel(m_recentBackdropTimer);
    delete m_blackCover.data();
    delete m_fullWindow.data();
}

QXLaserPenManager &QXLaserPenManager::sharedInstance()
{
    static QXLaserPenManager *manager = new QXLaserPenManager; // lives as long as the process
    return *manager;
}

QXPointerOverlay *QXLaserPenManager::fullWindow() const
{
    return m_fullWindow;
}

QXDrawView *QXLaserPenManager::drawView() const
{
    return m_drawView;
}

UserDefaults &QXLaserPenManager::defaults() const
{
    return m_c.defaults ? *m_c.defaults : UserDefaults::standard();
}

Scheduler &QXLaserPenManager::scheduler() const
{
    return m_c.scheduler ? *m_c.scheduler : Scheduler::main();
}

QXMouseCommandManager &QXLaserPenManager::facade() const
{
    return m_c.facade ? *m_c.facade : QXMouseCommandManager::sharedInstance();
}

QXHidCommandManager &QXLaserPenManager::commands() const
{
    return m_c.commands ? *m_c.commands : QXHidCommandManager::sharedInstance();
}

CursorVisibility *QXLaserPenManager::cursor() const
{
    // Null when neither injected nor installed as a service; hideCursor and showCursor then do
    // nothing.
    if (m_c.cursor)
        return m_c.cursor;
    return Service<CursorVisibility>::isInstalled() ? &Service<CursorVisibility>::get() : nullptr;
}

bool QXLaserPenManager::compositing() const
{
    // Without an injected or installed compositing service this reports false, which makes effect
    // overlays take a backdrop picture.
    if (m_c.compositing)
        return m_c.compositing->isCompositing();
    return Service<Compositing>::isInstalled() && Service<Compositing>::get().isCompositing();
}

QPoint QXLaserPenManager::pointer() const
{
    return m_c.pointerLocation ? m_c.pointerLocation() : QCursor::pos();
}

void QXLaserPenManager::hideCursor()
{
    if (CursorVisibility *c = cursor())
        c->hideCursor();
}

void QXLaserPenManager::showCursor()
{
    if (CursorVisibility *c = cursor())
        c->showCursor();
}

// --- Settings -----------------------------------------------------------------

double QXLaserPenManager::readFloat(const char *k, double fallback) const
{
    // A stored value is narrowed to float and back, matching what writeFloat stored, so e.g. 0.6
    // reads back as the float nearest 0.6.
    if (!defaults().contains(key(k)))
        return fallback;
    return double(float(defaults().doubleForKey(key(k))));
}

QColor QXLaserPenManager::readColor(const char *k) const
{
    // Colours are kept as "#aarrggbb"; anything else reads as red.
    const QString text = defaults().stringForKey(key(k));
    const QColor colour = QColor::fromString(text);
    return colour.isValid() ? colour : QColor(Qt::red);
}

void QXLaserPenManager::writeFloat(const char *k, double &field, double value)
{
    // The field keeps the full double while defaults get it rounded through float, so the value
    // read at the next start can differ slightly.
    field = value;
    defaults().setValue(key(k), double(float(value)));
    defaults().synchronize();
}

void QXLaserPenManager::writeColor(const char *k, QColor &field, const QColor &value)
{
    field = value;
    defaults().setValue(key(k), value.name(QColor::HexArgb));
    defaults().synchronize();
}

void QXLaserPenManager::writeSwitch(const char *k, int index, bool on)
{
    // Unchanged values are not rewritten; the index picks the m_switches slot that
    // changeLaserPenStatus reads as a candidate mode.
    if (m_switches[index] == on)
        return;
    m_switches[index] = on;
    defaults().setValue(key(k), on);
    defaults().synchronize();
}

void QXLaserPenManager::setHighlightedMaskAlpha(double v)
{
    writeFloat("highlightedMaskAlphaKey", m_highlightedMaskAlpha, v);
}
void QXLaserPenManager::setHighlightedCircleW(double v)
{
    writeFloat("highlightedCircleWKey", m_highlightedCircleW, v);
}
void QXLaserPenManager::setDigitalLightSpotColor(const QColor &c)
{
    writeColor("digitalLightSpotColorKey", m_digitalLightSpotColor, c);
}
void QXLaserPenManager::setDigitalLightSpotCircleW(double v)
{
    writeFloat("digitalLightSpotCircleWKey", m_digitalLightSpotCircleW, v);
}
void QXLaserPenManager::setZoomInPixel(double v)
{
    writeFloat("zoomInPixelKey", m_zoomInPixel, v);
}
void QXLaserPenManager::setZoomInCircleW(double v)
{
    writeFloat("zoomInCircleWKey", m_zoomInCircleW, v);
}
void QXLaserPenManager::setDrawColor(const QColor &c)
{
    writeColor("drawColorKey", m_drawColor, c);
}
void QXLaserPenManager::setDrawWidth(double v)
{
    writeFloat("drawWidthKey", m_drawWidth, v);
}
void QXLaserPenManager::setLaserPenHighlightedSwitch(bool on)
{
    writeSwitch(kSwitchKeys[0], 0, on);
}
void QXLaserPenManager::setLaserPenDigitalLightSpotSwitch(bool on)
{
    writeSwitch(kSwitchKeys[1], 1, on);
}
void QXLaserPenManager::setLaserPenZoomInSwitch(bool on)
{
    writeSwitch(kSwitchKeys[2], 2, on);
}
void QXLaserPenManager::setLaserPenDrawSwitch(bool on)
{
    writeSwitch(kSwitchKeys[3], 3, on);
}

void QXLaserPenManager::setLaserPenCountdownSwitch(bool on)
{
    if (m_countdownSwitch == on)
        return;
    m_countdownSwitch = on;
    defaults().setValue(QStringLiteral("laserPenCountdownSwitchKey"), on);
    defaults().synchronize();
}

void QXLaserPenManager::setPreviewIndex(qint64 index)
{
    if (m_previewIndex == index)
        return;
    m_previewIndex = index;
    defaults().setValue(QStringLiteral("previewIndexKey"), index);
    defaults().synchronize();
}

void QXLaserPenManager::setWarningTimeIndex(qint64 index)
{
    // This and setWarningTime write even when the value is unchanged.
    m_warningTimeIndex = index;
    defaults().setValue(QStringLiteral("warningTimeIndexKey"), index);
    defaults().synchronize();
}

void QXLaserPenManager::setWarningTime(qint64 minutes)
{
    m_warningTime = minutes;
    defaults().setValue(QStringLiteral("warningTimeKey"), minutes);
    defaults().synchronize();
}

// --- Modes --------------------------------------------------------------------

void QXLaserPenManager::changeLaserPenStatus(bool keepIndex)
{
    // Receiver ids come from the injected source or from an existing device link; with neither,
    // they stay zero.
    HidDeviceIds ids{};
    if (m_c.receiverIds)
        ids = m_c.receiverIds();
    else if (QXDeviceLink *link = QXDeviceLink::existing()) // no link yet: no receiver either
        ids = HidDeviceIds{quint16(link->hidDevice().currentVid()), quint16(link->hidDevice().currentPid())};
    // Any other ids, including the zero ids of a missing receiver, leave the mode, the effects and
    // the device untouched.
    if (!(ids.productId == 0x62AB || ids.vendorId == 0x248A || ids.productId == 0x63AB))
        return;

    // The running effect ends before the mode changes, so its overlay, monitor and cursor state go
    // with the old mode.
    dismissEffect();
    if (!keepIndex)
        ++m_laserPenIndex;
    // The fifth candidate is always available, so the scan below stops at index 4 at the latest.
    const bool candidates[5] = {m_switches[0], m_switches[1], m_switches[2], m_switches[3], true};
    // Example: switches on, off, on, on and index 0; a press makes it 1, slot 1 is off, so the
    // scan lands on 2 and the status becomes 3. From index 4 a press gives 5, which wraps to 0.
    if (m_laserPenIndex >= 5 || m_laserPenIndex < 0)
        m_laserPenIndex = 0;
    qint64 place = m_laserPenIndex;
    while (!candidates[place])
        ++place;
    m_laserPenIndex = place;
    // Slots 0 to 3 map to statuses 1 to 4, and slot 4 to the hard laser.
    m_laserPenStatus = place == 4 ? LaserPenStatusHardLaser : place + 1;
    defaults().setValue(QStringLiteral("laserPenStatusKey"), m_laserPenStatus);
    defaults().synchronize();

    // A tip is shown only for a press, not for the silent selection made at construction.
    if (!keepIndex && m_c.tips) {
        const ModeTip &tip = kModeTips[m_laserPenStatus];
        m_c.tips->showTipMessage(rozAppLocalizedString(QString::fromUtf8(tip.text)), QString::fromLatin1(tip.image));
    }
    facade().sendLaserPenModeData(m_laserPenStatus);
    if (m_laserPenStatus != LaserPenStatusDraw)
        endDraw();
}

void QXLaserPenManager::showLaserPenEffect()
{
    // In pen mode each press starts a new stroke on the open pen overlay, or opens one. Other
    // modes first tear down what is shown and then build their effect afresh; the hard laser has
    // no screen effect.
    if (m_laserPenStatus == LaserPenStatusDraw) {
        startDraw();
        if (m_drawView)
            m_drawView->mouseDown();
    } else {
        dismissEffect();
        switch (m_laserPenStatus) {
        case LaserPenStatusHighlighted:
            highlighted();
            break;
        case LaserPenStatusDigitalLightSpot:
            showDigitalLightSpot();
            break;
        case LaserPenStatusZoomIn:
            zoomIn();
            break;
        default:
            break;
        }
    }
    // The device commands follow after kEffectCommandDelayMs; the weak handle turns the callback
    // into a no-op if the manager is gone by then.
    std::weak_ptr<bool> alive = m_alive;
    scheduler().after(kEffectCommandDelayMs, [this, alive] {
        if (alive.expired())
            return;
        // The mode read now decides: a change within the delay wins.
        if (m_laserPenStatus != LaserPenStatusHardLaser) {
            m_hasShowEffecf = true;
            facade().sendLaserPenEnterMouseStatusData();
            commands().sendTelinkLaserPenCloseHardLaserData();
        } else {
            commands().sendTelinkLaserPenOpenHardLaserData();
        }
    });
}

void QXLaserPenManager::dismissEffect()
{
    // In pen mode a release only ends the stroke, so the drawing stays up between presses; other
    // modes take down every effect.
    if (m_laserPenStatus == LaserPenStatusDraw) {
        if (m_drawView)
            m_drawView->mouseUp();
    } else {
        hideHighlighted();
        dismissZoom();
        endDraw();
    }
    // The hard laser never entered mouse status and the pen keeps it, so only the other modes send
    // the quit.
    if (m_laserPenStatus != LaserPenStatusHardLaser) {
        m_hasShowEffecf = false;
        if (m_laserPenStatus != LaserPenStatusDraw)
            facade().sendLaserPenQuitMouseStatusData();
    }
    // The hard laser is closed on every release; for the hard laser mode, the delayed step of
    // showLaserPenEffect opens it again.
    commands().sendTelinkLaserPenCloseHardLaserData();
}

void QXLaserPenManager::clearDraw()
{
    if (m_drawView)
        m_drawView->clearDraw();
}

// --- Overlay effects ------------------------------------------------------------

QXPointerOverlay *QXLaserPenManager::createFullWindow(bool withBackdrop)
{
    // A new window per start; the one before it goes, whatever it showed.
    removeFullWindow();
    const QRect geometry = primaryScreenGeometry();
    QImage backdrop;
    // The black screen passes false and gets no picture; the other callers get one only when no
    // compositing is reported.
    if (withBackdrop && !compositing()) {
        // Right after an overlay went, the windows below have not repainted
        // yet and a grab would show the old effect: its picture serves again.
        if (!m_recentBackdrop.isNull())
            backdrop = m_recentBackdrop;
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            backdrop = screen->grabWindow(0).toImage();
    }
    m_fullWindow = new QXPointerOverlay(geometry, std::move(backdrop));
    return m_fullWindow;
}

void QXLaserPenManager::removeFullWindow()
{
    if (!m_fullWindow)
        return;
    QXPointerOverlay *overlay = m_fullWindow;
    m_fullWindow = nullptr;
    // Each removal that carries a picture restarts the kBackdropReuseMs window, after which the
    // kept picture is dropped.
    if (!overlay->backdrop().isNull()) {
        m_recentBackdrop = overlay->backdrop();
        scheduler().cancel(m_recentBackdropTimer);
        m_recentBackdropTimer = scheduler().after(kBackdropReuseMs, [this] { m_recentBackdrop = QImage(); });
    }
    overlay->hide();
    // Later: the overlay's own pen view may be what called.
    overlay->deleteLater();
}

void QXLaserPenManager::startMonitors()
{
    // Stopping first keeps a single monitor; each matching event repositions the effect through
    // mouseMove.
    stopMonitors();
    std::weak_ptr<bool> alive = m_alive;
    m_monitor = MMEventMonitor::bothMonitorWithEvent(0x22, [this, alive](const MMEvent &) {
        if (!alive.expired())
            mouseMove();
    });
    m_monitor->start();
}

void QXLaserPenManager::stopMonitors()
{
    if (m_monitor)
        m_monitor->stop();
    m_monitor.reset();
}

void QXLaserPenManager::highlighted()
{
    QXPointerOverlay *overlay = createFullWindow(true);
    overlay->setSpotlight(m_highlightedMaskAlpha, m_highlightedCircleW);
    startMonitors();
    overlay->orderFront();
    // mouseMove runs once right away, so the spotlight starts at the pointer before any move
    // event; the cursor is hidden only once however often the effect is shown.
    mouseMove();
    if (!m_effectHidCursor) {
        m_effectHidCursor = true;
        hideCursor();
    }
}

void QXLaserPenManager::showDigitalLightSpot()
{
    QXPointerOverlay *overlay = createFullWindow(true);
    overlay->setLightSpot(m_digitalLightSpotColor, m_digitalLightSpotCircleW);
    overlay->orderFront();
    startMonitors();
    mouseMove();
    if (!m_effectHidCursor) {
        m_effectHidCursor = true;
        hideCursor();
    }
}

void QXLaserPenManager::mouseMove()
{
    if (!m_fullWindow)
        return;
    // Only the spotlight and the light spot follow the pointer; other modes and a missing overlay
    // are ignored.
    if (m_laserPenStatus != LaserPenStatusHighlighted && m_laserPenStatus != LaserPenStatusDigitalLightSpot)
        return;
    // Qt's desktop is top-left based: the screen's origin comes off both axes.
    m_fullWindow->moveEffectTo(QPointF(pointer() - primaryScreenGeometry().topLeft()));
}

void QXLaserPenManager::hideHighlighted()
{
    // Ending always removes the window, whatever it carried meanwhile.
    if (m_fullWindow && m_fullWindow->effect() != QXPointerOverlay::Effect::Pen)
        removeFullWindow();
    stopMonitors();
    // The cursor is shown again only if an effect hid it, so a repeated end does not show it
    // twice.
    if (m_effectHidCursor) {
        m_effectHidCursor = false;
        showCursor();
    }
}

void QXLaserPenManager::hideDigitalLightSpot()
{
    // The spot is drawn by the overlay itself, so taking the overlay down
    // drops the spot with it; the monitors and the cursor as for any end.
    hideHighlighted();
}

DSFColorSampler &QXLaserPenManager::colorSampler()
{
    // Made on first use and kept; it shares the cursor service and the pointer position source.
    if (!m_sampler)
        m_sampler = std::make_unique<DSFColorSampler>(cursor(), [this] { return pointer(); });
    return *m_sampler;
}

void QXLaserPenManager::zoomIn()
{
    colorSampler().zoomInPixelZoom(kZoomInPixelZoom, m_zoomInCircleW);
}

void QXLaserPenManager::dismissZoom()
{
    // Nothing happens if the magnifier was never used, since the sampler is made only by zoomIn.
    if (m_sampler)
        m_sampler->dismiss();
}

// --- Pen ------------------------------------------------------------------------

void QXLaserPenManager::startDraw()
{
    // A pen overlay that is up with its view is reused, so strokes build up until endDraw;
    // anything else shown is replaced.
    if (m_fullWindow && m_fullWindow->isVisible() && m_drawView)
        return;
    endDraw();
    QXPointerOverlay *overlay = createFullWindow(true);
    overlay->setPen();
    const QPoint origin = primaryScreenGeometry().topLeft();
    // The view gets overlay coordinates. The origin is captured now, so a later move of the
    // primary screen is not seen while drawing.
    auto *view = new QXDrawView(
        scheduler(), [this, origin] { return QPointF(pointer() - origin); }, cursor(), overlay);
    view->setGeometry(overlay->rect());
    view->setLineWidth(m_drawWidth);
    view->setDrawColor(m_drawColor);
    std::weak_ptr<bool> alive = m_alive;
    // Clearing the drawing ends the pen through this action; Esc does the same through the binding
    // below.
    view->setCloseAction([this, alive] {
        if (!alive.expired())
            endDraw();
    });
    m_drawView = view;
    overlay->orderFront();
    ShortcutBinder &binder = m_c.shortcuts ? *m_c.shortcuts : ShortcutBinder::shared();
    binder.bindShortcutForOwner(key(kEscShortcutKey), this, [this, alive] {
        if (!alive.expired())
            endDraw();
    });
}

void QXLaserPenManager::endDraw()
{
    // The pen's overlay goes with its drawing; a later stroke start opens a new one.
    if (m_fullWindow && m_fullWindow->effect() == QXPointerOverlay::Effect::Pen)
        removeFullWindow();
    // The view is hidden and deleted later, since this can run from inside the view's own
    // clearDraw.
    if (m_drawView) {
        m_drawView->hide();
        m_drawView->deleteLater();
        m_drawView = nullptr;
    }
    ShortcutBinder &binder = m_c.shortcuts ? *m_c.shortcuts : ShortcutBinder::shared();
    binder.breakBindingForOwner(key(kEscShortcutKey), this);
}

// --- Countdown ------------------------------------------------------------------

QXCountDownWarningView *QXLaserPenManager::countDownWarningView() const
{
    return m_countDownWarningView;
}

QXPointerOverlay *QXLaserPenManager::blackScreenWindow() const
{
    // The separate cover wins over m_fullWindow; null means no black screen is up.
    if (m_blackCover)
        return m_blackCover;
    if (m_fullWindow && m_fullWindow->effect() == QXPointerOverlay::Effect::BlackScreen)
        return m_fullWindow;
    return nullptr;
}

QXPointerOverlay *QXLaserPenManager::openBlackScreen()
{
    removeBlackCover();
    // With nothing shown, or with a black screen already in m_fullWindow, that window is replaced
    // by a new one without a backdrop.
    if (!m_fullWindow || m_fullWindow->effect() == QXPointerOverlay::Effect::BlackScreen) {
        QXPointerOverlay *overlay = createFullWindow(false);
        overlay->setBlackScreen();
        return overlay;
    }
    // An effect or the pen is up: the black screen goes over it in a window of
    // its own, so that a drawing is neither deleted nor drawn over.
    m_blackCover = new QXPointerOverlay(primaryScreenGeometry(), QImage());
    m_blackCover->setBlackScreen();
    return m_blackCover;
}

void QXLaserPenManager::removeBlackCover()
{
    if (!m_blackCover)
        return;
    QXPointerOverlay *cover = m_blackCover;
    m_blackCover = nullptr;
    cover->hide();
    cover->deleteLater();
}

void QXLaserPenManager::showCountDownWarningCallBack(std::function<void()> block)
{
    m_countDownBlock = std::move(block);
    startWarningTimer();
}

void QXLaserPenManager::enterBlackScreen()
{
    const bool wasBlack = m_isBlackScreen;
    m_isBlackScreen = true;
    // The view pointer is dropped because openBlackScreen makes a new window, so the next tick
    // builds a fresh countdown view on it. The cursor is hidden only on the first entry, matching
    // the single show in quitBlackScreen.
    m_countDownWarningView = nullptr;
    QXPointerOverlay *overlay = openBlackScreen();
    overlay->orderFront();
    if (!wasBlack)
        hideCursor();
    // The countdown starts here only when the switch is on; showCountDownWarningCallBack starts it
    // whatever the switch says.
    if (m_countdownSwitch)
        startWarningTimer();
}

void QXLaserPenManager::quitBlackScreen()
{
    const bool wasBlack = m_isBlackScreen;
    m_isBlackScreen = false;
    m_countDownWarningView = nullptr;
    if (m_blackCover)
        removeBlackCover(); // what lay under it (the pen's drawing) shows again
    else
        removeFullWindow();
    // Shown once for the one hide of the black screen.
    if (wasBlack)
        showCursor();
    invalidateWarningTimer();
}

void QXLaserPenManager::hideCountDownWarning()
{
    // Only hides the window: it stays in place and m_isBlackScreen keeps its value, so
    // quitBlackScreen can still remove it.
    if (m_blackCover)
        m_blackCover->orderOut();
    else if (m_fullWindow)
        m_fullWindow->orderOut();
    invalidateWarningTimer();
}

void QXLaserPenManager::invalidateWarningTimer()
{
    if (m_warningTimer == 0)
        return;
    scheduler().cancel(m_warningTimer);
    m_warningTimer = 0;
}

void QXLaserPenManager::startWarningTimer()
{
    invalidateWarningTimer();
    // A stored choice outside the four counts as the first, 15 minutes.
    static constexpr qint64 kMinutes[3] = {15, 30, 60};
    // Example: index 1 gives 30 minutes, that is 1800 seconds; index 3 uses the custom
    // m_warningTime minutes.
    qint64 minutes = kMinutes[0];
    if (m_warningTimeIndex >= 0 && m_warningTimeIndex < 3)
        minutes = kMinutes[m_warningTimeIndex];
    else if (m_warningTimeIndex == 3)
        minutes = m_warningTime;
    // The pointer's frame holds 16 bits; a longer count is cut to fit, and a
    // count at or below zero ends at its first tick.
    m_countDownNum = qBound<qint64>(0, minutes * 60, kMaxCountDownSeconds);
    std::weak_ptr<bool> alive = m_alive;
    m_warningTimer = scheduler().every(kCountDownTickMs, [this, alive] {
        if (!alive.expired())
            countDownTime();
    });
    // The first value is shown at once instead of after the first interval.
    countDownTime();
}

void QXLaserPenManager::countDownTime()
{
    // Each tick shows the current count and then lowers it, so a start of 1800 shows 1800 down to
    // 0 over 1801 ticks.
    QXPointerOverlay *overlay = blackScreenWindow();
    // A new view is made when none exists or when the black window was replaced, since the old
    // view lives in a window that may be gone.
    if (!m_countDownWarningView || m_countDownWarningView->window() != overlay) {
        // A black screen that is up serves; otherwise the count opens one.
        if (!overlay)
            overlay = openBlackScreen();
        auto *view = new QXCountDownWarningView(overlay->rect(), overlay);
        view->show();
        m_countDownWarningView = view;
    }
    if (!overlay->isVisible())
        overlay->orderFront();
    commands().sendTelinkLaserPenCountdownData(m_countDownNum);
    m_countDownWarningView->timeLabel()->setText(QStringLiteral("%1").arg(MMString::secondToStr(m_countDownNum)));
    if (m_countDownNum <= 0) {
        invalidateWarningTimer();
        quitBlackScreen();
        // The block runs after the black screen is gone. It is not cleared, so a later countdown
        // calls it again unless it is replaced.
        if (m_countDownBlock)
            m_countDownBlock();
        return;
    }
    m_countDownNum -= 1;
}
