/*
 * Runs a screen snip from global mouse monitors. startSnip resets the state, starts the monitors,
 * binds Escape and puts an overlay on each screen, recording the screen frames as they are at that
 * moment. A press picks the screen from those frames, drags update the selection, and the release
 * parents the tool bar to that screen's overlay. Choosing a tool grabs the screen again, crops it
 * and hands the image on. Collaborators left empty or null fall back to Qt's screen list and grab,
 * or to the installed services.
 */
#include "voice/QXSnip.h"

#include "foundation/MMString.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MMEventMonitor.h"
#include "platform/Pasteboard.h"
#include "platform/SaveChooser.h"
#include "platform/Service.h"
#include "platform/ShortcutBinder.h"
#include "ui/ImageMM.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXUiServices.h"
#include "voice/QXSnipGeometry.h"
#include "voice/QXSnipOverlay.h"
#include "voice/QXSnipToolView.h"
#include "voice/QXTranslateManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

const QString QXSnip::kEscShortcutKey = QStringLiteral("EscShortcutKey");

namespace {

QPoint wholePoint(const QPointF &p)
{
    // floor rather than truncation, so -0.5 becomes -1, not 0. This keeps points on screens left
    // of or above the origin on the correct pixel.
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

QXSnip::QXSnip(const Collaborators &c) : m_c(c)
{
    m_c.binder->registerDefault(kEscShortcutKey, kEscKeyCode, 0);
    m_c.binder->setAllowAnyShortcutWithOptionModifier(true);
}

QXSnip::~QXSnip()
{
    // The tool view is deleted only after clearOverlays has detached it; otherwise qDeleteAll
    // would also delete it as a child of its overlay.
    stopMonitors();
    m_c.binder->breakBindingForOwner(kEscShortcutKey, this);
    clearOverlays();
    delete m_toolView;
}

QXSnip &QXSnip::sharedInstance()
{
    // Created on the first call and never deleted.
    static QXSnip *snip = [] {
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.popup = &QXPopupWindowTool::sharedInstance();
        c.binder = &ShortcutBinder::shared();
        c.translateImage = [](const QImage &image) { QXTranslateManager::sharedInstance().translateImage(image); };
        c.mainWindow = [] { return QXUiServices::mainWindow(); };
        return new QXSnip(c);
    }();
    return *snip;
}

QXSnipToolView *QXSnip::toolView()
{
    // Made on first use, and parentless until a selection ends.
    if (!m_toolView)
        m_toolView = new QXSnipToolView;
    return m_toolView;
}

QList<QScreen *> QXSnip::screens() const
{
    return m_c.screens ? m_c.screens() : QGuiApplication::screens();
}

SaveChooser *QXSnip::saveChooser() const
{
    if (m_c.saveChooser)
        return m_c.saveChooser;
    // The installed service is looked up again on each call.
    return Service<SaveChooser>::isInstalled() ? &Service<SaveChooser>::get() : nullptr;
}

Pasteboard *QXSnip::pasteboard() const
{
    if (m_c.pasteboard)
        return m_c.pasteboard;
    return Service<Pasteboard>::isInstalled() ? &Service<Pasteboard>::get() : nullptr;
}

void QXSnip::startSnip()
{
    if (m_isSniping)
        return;
    m_c.popup->dismissTranslateWindow();
    m_c.info->setIsScreenshotsTranslate(true);
    if (QWidget *main = m_c.mainWindow ? m_c.mainWindow() : nullptr) {
        // Only an inactive main window is hidden; an active one stays on screen.
        if (!main->isActiveWindow())
            main->hide();
    }
    // Nothing of an earlier snip carries over.
    m_isStart = false;
    m_currentScreenIndex = -1;
    m_currentFullWindow = nullptr;
    m_imageRect = QRect();
    startMouseMonitor();
    createFullWindow();
    // The tool bar's callback is set again on every snip.
    toolView()->btnClickedBlock = [this](qint64 index) { toolSelectedWithIndex(index); };
}

void QXSnip::startMouseMonitor()
{
    // Each monitor is created once and only restarted by later snips, so the handlers bound at
    // creation stay in use.
    auto monitor = [](std::shared_ptr<MMEventMonitor> &slot, int type, MMEventMonitor::Handler handler) {
        if (!slot)
            slot = MMEventMonitor::bothMonitorWithEvent(MMEventMaskForType(type), std::move(handler));
        slot->start();
    };
    monitor(m_leftMouseDownMonitor, MMEventTypeLeftMouseDown, [this](const MMEvent &e) { mouseDown(e); });
    // Any left button release reaches stopMouseMonitor, which ignores releases that follow no
    // started selection.
    monitor(m_leftMouseUpMonitor, MMEventTypeLeftMouseUp, [this](const MMEvent &) { stopMouseMonitor(); });
    monitor(m_mouseMoveMonitor, MMEventTypeLeftMouseDragged, [this](const MMEvent &e) { mouseDragged(e); });
    m_isSniping = true;
    m_c.binder->bindShortcutForOwner(kEscShortcutKey, this, [this] { dismissFullWindow(); });
}

void QXSnip::stopMonitors()
{
    // The monitors are stopped, not destroyed, so startMouseMonitor can restart them.
    for (auto *slot : {&m_leftMouseDownMonitor, &m_leftMouseUpMonitor, &m_mouseMoveMonitor}) {
        if (*slot)
            (*slot)->stop();
    }
}

void QXSnip::createFullWindow()
{
    clearOverlays();
    const QList<QScreen *> list = screens();
    // Without a compositor each overlay shows its screen as it was, dimmed:
    // taken before any overlay covers it.
    const bool compositing = QXSnipOverlay::desktopIsCompositing();
    for (QScreen *screen : list) {
        QPixmap before;
        // Every grab happens before any overlay is shown; showing waits for the second loop, so no
        // capture contains an overlay.
        if (!compositing)
            before = m_c.grabScreen ? m_c.grabScreen(screen) : screen->grabWindow(0);
        // The three lists stay parallel by index. The QPointer turns null if its screen is removed
        // during the snip.
        m_screens << QPointer<QScreen>(screen);
        m_frames << screen->geometry();
        m_allFullWindow << new QXSnipOverlay(screen, before);
    }
    for (QXSnipOverlay *overlay : std::as_const(m_allFullWindow)) {
        overlay->show();
        overlay->raise();
    }
}

void QXSnip::clearOverlays()
{
    detachToolView();
    qDeleteAll(m_allFullWindow);
    m_allFullWindow.clear();
    m_screens.clear();
    m_frames.clear();
    m_currentFullWindow = nullptr;
}

void QXSnip::detachToolView()
{
    // The bar lives on past its overlay.
    if (m_toolView && m_toolView->parentWidget()) {
        m_toolView->hide();
        m_toolView->setParent(nullptr);
    }
}

void QXSnip::mouseDown(const MMEvent &event)
{
    const QPoint global = wholePoint(event.screenLocation);
    // Example: frames (0,0 1920x1080) and (1920,0 1920x1080), pressed at (2000,10), give index 1
    // and a start point of (80,10).
    const int index = QXSnipGeometry::screenIndexAt(m_frames, global);
    // Outside every screen covered at the start: no selection begins.
    if (index < 0 || index >= m_allFullWindow.size())
        return;
    m_currentScreenIndex = index;
    m_currentFullWindow = m_allFullWindow.at(index);
    m_startPoint = global - m_frames.at(index).topLeft();
    // Reset on press, so a click without a drag leaves an empty selection, and the tools then get
    // a null image.
    m_imageRect = QRect();
    m_currentFullWindow->setSelection(m_imageRect);
    m_isStart = true;
}

void QXSnip::mouseDragged(const MMEvent &event)
{
    if (!m_isStart || !m_currentFullWindow)
        return;
    const QPoint global = wholePoint(event.screenLocation);
    const QRect frame = m_frames.at(m_currentScreenIndex);
    // Drag points outside the pressed screen are ignored, so the selection keeps its last inside
    // corner.
    if (!frame.contains(global))
        return;
    m_imageRect = QXSnipGeometry::selectionRect(m_startPoint, global - frame.topLeft());
    m_currentFullWindow->setSelection(m_imageRect);
}

void QXSnip::stopMouseMonitor()
{
    // A release whose press began no selection (outside the screens) is not
    // the end of one.
    if (!m_isStart || !m_currentFullWindow)
        return;
    m_isStart = false;
    // The monitors stop here, but Escape stays bound until dismissFullWindow.
    stopMonitors();
    QXSnipToolView *bar = toolView();
    bar->setParent(m_currentFullWindow);
    // Receives the selection's bottom-right corner and its top edge, both relative to the overlay.
    bar->setCenterPoint(QPoint(m_imageRect.x() + m_imageRect.width(), m_imageRect.y() + m_imageRect.height()),
                        m_imageRect.y());
    bar->show();
    bar->raise();
}

QImage QXSnip::savePictureWithPath(const QString &)
{
    // A click without a drag leaves an empty rectangle, so the result is a null image.
    if (m_imageRect.isEmpty() || m_currentScreenIndex < 0 || m_currentScreenIndex >= m_screens.size())
        return {};
    QScreen *screen = m_screens.at(m_currentScreenIndex);
    if (!screen)
        return {};
    const QImage whole = (m_c.grabScreen ? m_c.grabScreen(screen) : screen->grabWindow(0)).toImage();
    // Example: selection (10,20 100x50) at ratio 2 becomes (20,40 200x100), cut to the grab's
    // size.
    const QRect crop = QXSnipGeometry::cropRect(m_imageRect, screen->devicePixelRatio(), whole.size());
    if (crop.isEmpty())
        return {};
    QImage image = whole.copy(crop);
    // With a ratio of 1, the image's logical size equals its device pixels.
    image.setDevicePixelRatio(1);
    return image;
}

void QXSnip::toolSelectedWithIndex(qint64 index)
{
    const QString fileName = MMString::getTimeStr() + QStringLiteral(".png");
    // path only goes to savePictureWithPath, which does not use it; SaveAs offers fileName in the
    // chooser instead.
    const QString path = m_c.info->screenshotsPath() + fileName;
    switch (index) {
    case Recognize:
    case RecognizeAndTranslate: {
        // The OCR flag is true for Recognize and false for RecognizeAndTranslate, and it is set
        // before the picture is handed on.
        m_c.popup->setIsScreenshotsOCR(index == Recognize);
        const QImage image = savePictureWithPath(path);
        // The picture is taken before dismissing, while the overlays still exist.
        dismissFullWindow();
        if (!image.isNull() && m_c.translateImage)
            m_c.translateImage(image);
        break;
    }
    case SaveAs: {
        const QImage image = savePictureWithPath(path);
        dismissFullWindow();
        SaveChooser *chooser = saveChooser();
        if (image.isNull() || !chooser)
            break;
        // The chooser opens after the overlays are hidden; an empty answer saves nothing.
        const QString chosen = chooser->chooseSaveFile(QString(), m_c.info->screenshotsPath(), fileName);
        if (!chosen.isEmpty())
            ImageMM::mm_writeToFileAsPNG(image, chosen);
        break;
    }
    case Copy: {
        const QImage image = savePictureWithPath(path);
        Pasteboard *board = pasteboard();
        if (!image.isNull() && board) {
            board->clearContents();
            board->setImage(image);
            m_c.popup->showTipMessage(rozAppLocalizedString(QStringLiteral("复制成功")),
                                      QStringLiteral("success_icon"));
        }
        // Copy fills the pasteboard first and dismisses afterwards; a null image or missing
        // pasteboard only dismisses.
        dismissFullWindow();
        break;
    }
    case Cancel:
        dismissFullWindow();
        break;
    default:
        break;
    }
}

void QXSnip::dismissFullWindow()
{
    m_isSniping = false;
    m_isStart = false;
    stopMonitors();
    detachToolView();
    // The overlays are only hidden; they are deleted by the next createFullWindow or by the
    // destructor.
    for (QXSnipOverlay *overlay : std::as_const(m_allFullWindow))
        overlay->hide();
    // Another feature may have bound the key since; its binding stays.
    m_c.binder->breakBindingForOwner(kEscShortcutKey, this);
}
