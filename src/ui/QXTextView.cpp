#include "ui/QXTextView.h"

#include "ui/QXFont.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace {

// Lays text out in lines of the given width, leading included, each line
// followed by the view's line spacing and placed across with alignment;
// answers the total height.
qreal layOut(QTextLayout &layout, qreal width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute)
{
    QTextOption option;
    option.setAlignment(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal y = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + QXTextView::kLineSpacing;
    }
    layout.endLayout();
    return y;
}

// The text as a layout takes it: a line feed starts a new line (recognised
// text comes as lines joined by "\n", which a layout would otherwise run on).
QString layoutText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return out;
}

} // namespace

QXTextView::QXTextView(QWidget *parent) : QWidget(parent)
{
    setFont(QXFont::systemFontOfSize(kFontSize));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

qreal QXTextView::measuredHeight(const QString &text, const QFont &font, qreal width)
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(layoutText(text), font);
    return layOut(layout, width);
}

void QXTextView::setString(const QString &string)
{
    m_string = string;
    m_textH = std::ceil(measuredHeight(string, font(), m_measureWidth)) + kExtraHeight;
    update();
}

void QXTextView::setMeasureWidth(qreal width)
{
    m_measureWidth = width;
    setString(m_string);
}

void QXTextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void QXTextView::paintEvent(QPaintEvent *)
{
    if (m_string.isEmpty())
        return;
    // Drawn with the wrapping it was measured with, so that it never needs
    // more lines than measured; the last line that fits is cut short with an
    // ellipsis when more text follows. The lines start at the side the view
    // reads from.
    QTextLayout layout(layoutText(m_string), font());
    layOut(layout, width(), QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    QPainter painter(this);
    painter.setPen(m_textColor);
    painter.setFont(font());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool fits = line.y() + line.height() <= height();
        const bool nextFits =
            i + 1 < layout.lineCount() && layout.lineAt(i + 1).y() + layout.lineAt(i + 1).height() <= height();
        if (!fits)
            break;
        if (i + 1 < layout.lineCount() && !nextFits) {
            const QString rest = m_string.mid(line.textStart()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QString elided = painter.fontMetrics().elidedText(rest, Qt::ElideRight, width());
            const qreal x = isRightToLeft() ? width() - painter.fontMetrics().horizontalAdvance(elided) : 0;
            painter.drawText(QPointF(x, line.y() + line.ascent()), elided);
            break;
        }
        line.draw(&painter, QPointF(0, 0));
    }
}
