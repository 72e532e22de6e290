/*
 * Lays out a two-label progress bar. The framed background label always covers the whole widget,
 * and the fill label runs from the left edge to the width that setPresent computes. layoutParts
 * applies both geometries again after each value change and each resize.
 */
#include "ui/CustomProgress.h"

#include <QLabel>

#include <cmath>

CustomProgress::CustomProgress(QWidget *parent)
    : QWidget(parent), m_bgimg(new QLabel(this)), m_leftimg(new QLabel(this))
{
    m_bgimg->setFrameShape(QFrame::Box);
    m_bgimg->setLineWidth(1);
    QPalette framed = m_bgimg->palette();
    framed.setColor(QPalette::WindowText, QColor(112, 112, 112));
    m_bgimg->setPalette(framed);
    m_bgimg->setScaledContents(true);
    m_leftimg->setScaledContents(true);
    layoutParts();
}

void CustomProgress::setPresent(int value)
{
    const double width = this->width();
    double filled = 0;
    // For example, width 200, maximum 50 and value 10 give 200 / 50 × 10 = 40 pixels filled.
    if (m_maxValue > 0)
        filled = width / double(m_maxValue) * double(value);
    // A non-finite or negative result gives an empty fill rather than a negative width.
    if (!std::isfinite(filled) || filled < 0)
        filled = 0;
    m_leftImgWidth = filled;
    layoutParts();
}

void CustomProgress::layoutParts()
{
    m_bgimg->setGeometry(rect());
    m_leftimg->setGeometry(0, 0, int(std::lround(m_leftImgWidth)), height());
    m_leftimg->setVisible(m_leftImgWidth > 0);
}

void CustomProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The fill keeps its last pixel width here; only setPresent rescales it to the new width.
    layoutParts();
}
