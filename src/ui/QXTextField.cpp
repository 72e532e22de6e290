#include "ui/QXTextField.h"

#include "ui/ColorMM.h"

#include <QPainter>
#include <QProxyStyle>

namespace {

// Hides the style's own caret so the field can draw its accent one.
class AccentCaretStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QXTextField::QXTextField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    auto *style = new AccentCaretStyle;
    style->setParent(this);
    setStyle(style);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    setAutoFillBackground(false);
}

QColor QXTextField::caretColor()
{
    return ColorMM::accentColor();
}

void QXTextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus() || isReadOnly() || hasSelectedText())
        return;
    QPainter painter(this);
    const QRect caret = cursorRect();
    // The rectangle reaches five pixels left of the insertion point.
    painter.fillRect(QRect(caret.left() + 5, caret.top(), 1, caret.height()), caretColor());
}
