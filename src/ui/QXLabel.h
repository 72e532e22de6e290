#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

// Static text that lets the mouse through to what lies underneath. Plain
// text is drawn from the top of the box given by QXBaseTextFieldCell, with the
// label's horizontal alignment; only the label's own edges cut it.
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

    // Whether the label draws its text itself (plain text, no picture).
    bool drawsItsOwnText() const;
    // Where that text goes: from the top of the centred box down to the
    // label's bottom, inside the side padding. A top above 0 cuts the text.
    QRectF textBox() const;
    // The flags that text is drawn with in textBox().
    int textFlags() const;
    // The hints for the text alone. QLabel's hints never fall below the
    // label's minimum size, and keep what they were worked out as until the
    // text or font changes; a width fixed from an earlier hint would only
    // ever grow. Measured on a fresh label with the same text and look.
    QSize naturalSizeHint() const;
    // Where a one-line label placed in slot goes: the slot itself, or, where
    // its script needs more height for its marks, a taller rectangle about
    // the slot's middle.
    QRect grownInSlot(const QRect &slot) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    // A single line's hint made tall enough for the ink of its text.
    QSize withRoomForInk(QSize hint) const;

    // The last answer of the ink check: layouts ask for the hints over and
    // over, and the answer holds while the text, font, flags and the height
    // it starts from stay.
    struct InkRoom {
        QString text;
        QFont font;
        int flags = 0;
        int from = -1;
        int height = 0;
    };
    mutable InkRoom m_inkRoom;
};
