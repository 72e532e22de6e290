/*
 * A frameless floating window holding one tip card that fills it. Each show places it from
 * tipFrame, and a single-shot timer hides it again. Every show cancels the pending timer before
 * starting a new one, and the destructor cancels it too, because the callback uses this.
 */
#include "ui/QXShowTipWindow.h"

#include "ui/ColorMM.h"
#include "ui/ImageMM.h"
#include "ui/QXShowTipContentView.h"
#include "ui/QXUiServices.h"
#include "ui/WindowMM.h"

QXShowTipWindow::QXShowTipWindow(Scheduler *scheduler)
    : QXFloatingWindow(nullptr), m_scheduler(scheduler), m_tipContentView(new QXShowTipContentView(this))
{
    setGeometry(tipFrame());
    m_tipContentView->setGeometry(rect());
    // The window's outline follows the card's rounded rectangle, drawn in the accent colour.
    setOutline(
        [this] {
            QPainterPath card;
            card.addRoundedRect(QRectF(m_tipContentView->geometry()), QXShowTipContentView::kCornerRadius,
                                QXShowTipContentView::kCornerRadius);
            return card;
        },
        ColorMM::accentColor());
}

QXShowTipWindow::~QXShowTipWindow()
{
    invalidateTipTimer();
}

QRect QXShowTipWindow::tipFrame()
{
    const QRect screen = WindowMM::mainScreenFrame();
    // Centred across the screen: on a screen 1440 wide, x is (1440 - 150) / 2 = 645, and y 100 is
    // counted from the bottom by rectFromScreenBottom.
    return WindowMM::rectFromScreenBottom(
        screen, MMFrame(QRectF((screen.width() - kWidth) / 2.0, kBottomOffset, kWidth, kHeight), false));
}

void QXShowTipWindow::showTipMessage(const QString &message, const QString &imageName)
{
    // Nothing brings the main window back when the tip goes.
    QWidget *mainWindow = QXUiServices::mainWindow();
    if (mainWindow != nullptr && mainWindow->isVisible() && mainWindow->isActiveWindow())
        mainWindow->hide();
    WindowMM::setFrame(this, MMFrame(tipFrame()));
    m_tipContentView->setPicture(ImageMM::imageNamed(imageName));
    m_tipContentView->setMessage(message);
    orderFront();
    startTipTimer();
}

void QXShowTipWindow::startTipTimer()
{
    invalidateTipTimer();
    // Records which scheduler holds the timer, so the cancel goes to that same scheduler.
    m_timerScheduler = &scheduler();
    m_tipTimer = m_timerScheduler->after(kShowMs, [this] {
        // Cleared before dismissing, so the dismiss's cancel does not aim at a timer that has
        // already fired.
        m_tipTimer = 0;
        dismissTipWindow();
    });
}

void QXShowTipWindow::invalidateTipTimer()
{
    Scheduler::cancelUnlessReplaced(m_timerScheduler, m_tipTimer, m_scheduler == nullptr);
    m_tipTimer = 0;
}

void QXShowTipWindow::dismissTipWindow()
{
    invalidateTipTimer();
    orderOut();
    m_tipContentView->setMessage(QString(""));
}

void QXShowTipWindow::resizeEvent(QResizeEvent *event)
{
    QXFloatingWindow::resizeEvent(event);
    m_tipContentView->setGeometry(rect());
}
