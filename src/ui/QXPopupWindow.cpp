/*
 * Shows the voice popup as a floating window filled by one QXPopContentView. Showing, translating
 * and dismissing all go through the content's text and press type. placeForContent then sizes the
 * window from the content's viewHeight and reshapes it to the content's outline. The popup is
 * never shown for AI-chat devices.
 */
#include "ui/QXPopupWindow.h"

#include "foundation/QXUserInfoData.h"
#include "ui/QXButton.h"
#include "ui/QXPopContentView.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXUiServices.h"
#include "ui/QXVoiceSessionLink.h"
#include "ui/WindowMM.h"

#include <QRegularExpression>

namespace {

// The leading integer of a text, as a text's integer value reads it: white
// space, an optional sign and digits; 0 when there is none.
qint64 leadingInteger(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?[0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    // For example, " 209abc" gives 209 and "abc" gives 0.
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

} // namespace

QXPopupWindow::QXPopupWindow(Scheduler *scheduler)
    : QXFloatingWindow(nullptr), m_popContentView(new QXPopContentView(this, scheduler))
{
    // A card of recognized text with its close button in the corner, placed
    // by hand.
    QXReadingDirection::keepLeftToRight(this);
    setGeometry(frameForContentHeight(kMinHeight));
    m_popContentView->setGeometry(rect());
    connect(closeBtn(), &QXButton::clicked, this, &QXPopupWindow::closeBtnClicked);
    // The content's outline is in its own coordinates, so it is shifted by the content's position
    // into the window's.
    setOutline([this] { return m_popContentView->outline().translated(m_popContentView->pos()); }, Qt::white);
    connect(m_popContentView, &QXPopContentView::outlineChanged, this, &QXPopupWindow::updateShape);
}

QXButton *QXPopupWindow::closeBtn() const
{
    return m_popContentView->closeBtn();
}

QRect QXPopupWindow::frameForContentHeight(double viewHeight)
{
    const QRect screen = WindowMM::mainScreenFrame();
    // Content shorter than kMinHeight still gets the minimum height.
    const double height = qMax<double>(kMinHeight, viewHeight);
    return WindowMM::rectFromScreenBottom(
        screen, MMFrame(QRectF(screen.width() - kRightOffset, kBottomOffset, kWidth, height), false));
}

bool QXPopupWindow::isAiChatDevice(const QString &productCode, quint64 keyAction)
{
    const qint64 code = leadingInteger(productCode);
    // "41" must match the whole text, so " 41" does not count, while "285x" does.
    return (productCode == QLatin1String("41") || code == 209 || code == 285) && keyAction == 18;
}

void QXPopupWindow::showSpeechView(const QString &text, qint64 type)
{
    QXUserInfoData &info = QXUserInfoData::sharedInstance();
    if (isAiChatDevice(info.productCode(), info.keyAction()))
        return;
    // A fresh show resets the size and clears the last session's texts; a show while the popup is
    // already up keeps the translation.
    if (!m_isShow) {
        WindowMM::setFrame(this, MMFrame(frameForContentHeight(kMinHeight)));
        m_popContentView->setFanText(QString(""));
        m_popContentView->setYiText(QString(""));
    }
    m_isShow = true;
    m_popContentView->setPressType(type);
    m_popContentView->setFanText(text);
    placeForContent();
    orderFront();
}

void QXPopupWindow::showYiText(const QString &text)
{
    // Translations are taken only during a type-37 press in a session that has started.
    if (m_popContentView->pressType() != 37 || !QXUiServices::voiceSession().hadStart())
        return;
    m_popContentView->setYiText(text);
    placeForContent();
}

void QXPopupWindow::dismissSpeechView()
{
    m_popContentView->setFanText(QString(""));
    m_popContentView->setYiText(QString(""));
    m_popContentView->setPressType(0);
    QXUiServices::voiceSession().setLastPressType(0);
    m_isShow = false;
    orderOut();
}

void QXPopupWindow::closeBtnClicked()
{
    // The recognition is cancelled before the popup is cleared and hidden.
    QXUiServices::voiceSession().cancelAsr();
    dismissSpeechView();
}

void QXPopupWindow::placeForContent()
{
    WindowMM::setFrame(this, MMFrame(frameForContentHeight(m_popContentView->viewHeight())));
    // The parts are also laid out directly, because the frame may keep its size, and then no
    // resize would lay them out.
    m_popContentView->layoutParts();
    updateShape();
}

void QXPopupWindow::resizeEvent(QResizeEvent *event)
{
    QXFloatingWindow::resizeEvent(event);
    // Keeps the content filling the window, and the content in turn lays out its parts.
    m_popContentView->setGeometry(rect());
}
