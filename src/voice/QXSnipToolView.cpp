/*
 * Builds the snip's white button bar. configUI makes the buttons in one row and masks the bar to a
 * rounded shape. setCenterPoint places the bar against its parent, and paintEvent draws the white
 * rounded background. Each button's click reaches btnClickedBlock through btnClicked, carrying the
 * index the button was created with.
 */
#include "voice/QXSnipToolView.h"

#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXReadingDirection.h"
#include "voice/QXSnipGeometry.h"

#include <QPainter>
#include <QPainterPath>

QXSnipToolView::QXSnipToolView(QWidget *parent) : QXBaseView(parent)
{
    // A bar of picture buttons in a fixed order.
    QXReadingDirection::keepLeftToRight(this);
    configUI();
}

void QXSnipToolView::configUI()
{
    resize(QXSnipGeometry::kToolBarWidth, QXSnipGeometry::kToolBarHeight);
    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QXButton(this);
        // Index i takes the image "snip<i+1>_gray", so buttons 0 to 4 use snip1_gray to
        // snip5_gray.
        button->setImage(ImageMM::imageNamed(QStringLiteral("snip%1_gray").arg(i + 1)));
        // Buttons sit side by side from the left, 40 px apart; e.g. index 4 spans x 160 to 200.
        button->setGeometry(kButtonSize * i, 0, kButtonSize, kButtonSize);
        connect(button, &QXButton::clicked, this, [this, i] { btnClicked(i); });
        m_buttons << button;
    }
    // Rounded corners that also clip the buttons and take no clicks.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The mask is built from rect() after the resize, so it follows the bar's final size.
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void QXSnipToolView::setCenterPoint(const QPoint &p, int selectionTop)
{
    using namespace QXSnipGeometry;
    if (!parentWidget()) {
        // Without a parent there is no area to keep the bar inside, so it is placed directly: left
        // edge at p.x minus the bar width, top kToolBarGap below p.y.
        setGeometry(p.x() - kToolBarWidth, p.y() + kToolBarGap, kToolBarWidth, kToolBarHeight);
        return;
    }
    // A zero-width rect at x = p.x, from selectionTop down to p.y; e.g. p (300,200) with top 50
    // gives y 50 and height 150.
    const QRect selection(QPoint(p.x(), selectionTop), QSize(0, p.y() - selectionTop));
    setGeometry(toolBarFrame(selection, parentWidget()->size()));
}

void QXSnipToolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
}

void QXSnipToolView::btnClicked(int tag)
{
    // With no block set, the click is dropped.
    if (btnClickedBlock)
        btnClickedBlock(tag);
}
