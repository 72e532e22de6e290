#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// The application's flat button: its owner sets title, font, image, border,
// corner radius and colours; optional pressed colours show between mouse-down
// and mouse-up, after which the button returns to the look it had before the
// press. The click (clicked()) comes at mouse-up. A pointing hand shows while
// the pointer is over it in the active window.
class QXButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit QXButton(QWidget *parent = nullptr);

    QString title() const { return text(); }
    // Sets the title in the stored title colour.
    void setTitle(const QString &title);

    // Invalid until set; then the title's colour.
    QColor titleColor() const { return m_titleColor; }
    // An invalid colour is ignored.
    virtual void setTitleColor(const QColor &color);

    QColor highlightBackGroundColor() const { return m_highlightBackGroundColor; }
    void setHighlightBackGroundColor(const QColor &color) { m_highlightBackGroundColor = color; }
    QColor highlightTitleColor() const { return m_highlightTitleColor; }
    void setHighlightTitleColor(const QColor &color) { m_highlightTitleColor = color; }
    QColor highlightBorderColor() const { return m_highlightBorderColor; }
    void setHighlightBorderColor(const QColor &color) { m_highlightBorderColor = color; }

    // The drawn box: background (clear at creation), border and corners.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);

    QPixmap image() const { return m_image; }
    void setImage(const QPixmap &image);

    // The picture, the gap and the title side by side, as drawn.
    QSize contentSize() const;
    // The content with a little room at each side, so a layout never cuts the title.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the picture and the title are drawn (the picture first in the
    // reading direction), and the flags the title is drawn with. The title's
    // rectangle places it but does not cut it: marks that a script stacks
    // above its letters or that reach past a glyph's advance show as far as
    // the button's own edges.
    QRectF imageRect() const;
    QRectF titleRect() const;
    static int titleFlags() { return int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip); }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    // A rectangle placed for a left-to-right reading, turned for the
    // button's own reading direction.
    QRectF readingWay(const QRectF &leftToRight) const;
    // Where the picture, or the title when there is none, starts in a
    // left-to-right reading.
    qreal pairLeft() const;

    QColor m_titleColor;
    QColor m_highlightBackGroundColor;
    QColor m_highlightTitleColor;
    QColor m_highlightBorderColor;
    QColor m_backgroundColor = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 0;
    qreal m_cornerRadius = 0;
    QPixmap m_image;

    // The resting look saved at mouse-down.
    bool m_pressed = false;
    QColor m_originalColor;
    QColor m_originalBackgroundColor;
    QColor m_originalBorderColor;
};
