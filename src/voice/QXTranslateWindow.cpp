/*
 * Hosts one QXTranslateContentView that fills the window, with the close button as its child in
 * the header's corner. Each new source or non-empty translation goes into the content view. Then
 * place derives the frame again from the view's viewHeight through frameForContentHeight, and the
 * resulting resize refits the content view and the close button. The window's outline is the
 * content card's rounded rect, read afresh from its geometry.
 */
#include "voice/QXTranslateWindow.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXReadingDirection.h"
#include "ui/WindowMM.h"

#include <QStyle>

namespace {

QXTranslateContentView::Collaborators processCollaborators()
{
    QXTranslateContentView::Collaborators c;
    c.info = &QXUserInfoData::sharedInstance();
    c.languages = &QXLanguageManager::sharedInstance();
    c.popup = &QXPopupWindowTool::sharedInstance();
    c.notifications = &NotificationCenter::defaultCenter();
    return c;
}

} // namespace

QXTranslateWindow::QXTranslateWindow() : QXTranslateWindow(processCollaborators()) {}

// m_closeBtn is built on the content view, so the initialiser relies on m_popContentView being
// declared first.
QXTranslateWindow::QXTranslateWindow(const QXTranslateContentView::Collaborators &c)
    : QXFloatingWindow(nullptr), m_popContentView(new QXTranslateContentView(c, this)),
      m_closeBtn(new QXButton(m_popContentView))
{
    setObjectName(QStringLiteral("translateWindow"));
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setImage(ImageMM::imageNamed(QStringLiteral("close_white_icon")));
    m_closeBtn->setBackgroundColor(Qt::transparent);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_closeBtn, &QXButton::clicked, this, &QXTranslateWindow::closeBtnClicked);
    QXReadingDirection::followDirection(this, [this] { placeCloseButton(); });
    // Starts at the minimum height until texts are measured.
    setGeometry(frameForContentHeight(kMinHeight));
    m_popContentView->setGeometry(rect());
    // Inset by kInset and rounded by kCornerRadius, matching the outer card the content view
    // paints.
    setOutline(
        [this] {
            const int inset = QXTranslateContentView::kInset;
            QPainterPath card;
            card.addRoundedRect(QRectF(m_popContentView->geometry()).adjusted(inset, inset, -inset, -inset),
                                QXTranslateContentView::kCornerRadius, QXTranslateContentView::kCornerRadius);
            return card;
        },
        Qt::white);
}

QRect QXTranslateWindow::frameForContentHeight(double viewHeight)
{
    const QRect screen = WindowMM::mainScreenFrame();
    // Example: a viewHeight of 60 gives 100, while one of 210 stays 210. x is the screen width
    // minus 340, which leaves the 320-wide card's right edge 20 inside.
    const double height = qMax<double>(kMinHeight, viewHeight);
    return WindowMM::rectFromScreenBottom(
        screen, MMFrame(QRectF(screen.width() - kRightOffset, kBottomOffset, kWidth, height), false));
}

void QXTranslateWindow::showInWindow()
{
    m_isShow = true;
    // Reloaded before showing, so the pop-up shows the current flow's stored choice.
    m_popContentView->reloadLanguages();
    orderFront();
}

void QXTranslateWindow::setFanText(const QString &text)
{
    m_fanText = text;
    m_popContentView->setFanText(text);
    place();
}

void QXTranslateWindow::setYiText(const QString &text)
{
    m_yiText = text;
    // The empty text is still kept in m_yiText, but the pane keeps its earlier result;
    // dismissWindow empties the panes directly.
    if (text.isEmpty())
        return;
    m_popContentView->setYiText(text);
    place();
}

void QXTranslateWindow::dismissWindow()
{
    m_isShow = false;
    orderOut();
    // Only the panes are emptied; fanText and yiText keep their last values.
    m_popContentView->setFanText(QString(""));
    m_popContentView->setYiText(QString(""));
}

QRect QXTranslateWindow::contentBounds() const
{
    return QRect(mapToGlobal(m_popContentView->geometry().topLeft()), m_popContentView->size());
}

void QXTranslateWindow::place()
{
    WindowMM::setFrame(this, MMFrame(frameForContentHeight(m_popContentView->viewHeight())));
}

void QXTranslateWindow::resizeEvent(QResizeEvent *event)
{
    QXFloatingWindow::resizeEvent(event);
    m_popContentView->setGeometry(rect());
    placeCloseButton();
}

void QXTranslateWindow::placeCloseButton()
{
    const int inner = 2 * QXTranslateContentView::kInset;
    // Example: a width of 320 gives x = 320 - 4 - 40 = 276 and y = 4, mirrored to x = 4 from right
    // to left.
    const QRect leftToRight(m_popContentView->width() - inner - kCloseSize, inner, kCloseSize, kCloseSize);
    m_closeBtn->setGeometry(
        QStyle::visualRect(m_popContentView->layoutDirection(), m_popContentView->rect(), leftToRight));
    m_closeBtn->raise();
}
