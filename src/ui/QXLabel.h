#pragma once

#include <QColor>
#include <QLabel>

// Static text that lets the mouse through to what lies underneath. Plain
// text is drawn from the top of the box given by QXBaseTextFieldCell, with the
// label's horizontal alignment.
class QXLabel : public QLabel {
    Q_OBJECT
  public:
    explicit QXLabel(QWidget *parent = nullptr);

    QColor textColor() const;
    void setTextColor(const QColor &color);
    // An opaque background in color; an invalid colour clears it.
    void setBackgroundColor(const QColor &color);

    // Plain text is drawn inside a small padding; the hints leave room for it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;
};
