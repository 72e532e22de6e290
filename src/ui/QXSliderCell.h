#pragma once

#include <QColor>
#include <QRectF>
#include <QSlider>

// A slider drawn as a thin rounded track, a filled part from the start of the
// track to the knob and a round knob, in fixed colours. A horizontal one
// starts at the right in a language read from right to left. Note that
// sliderProgressColor paints the whole track and sliderBackgroundColor the
// value part.
class QXSliderCell : public QSlider {
    Q_OBJECT
  public:
    explicit QXSliderCell(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    QColor sliderProgressColor() const { return m_sliderProgressColor; }
    void setSliderProgressColor(const QColor &c) { m_sliderProgressColor = c, update(); }
    QColor sliderBackgroundColor() const { return m_sliderBackgroundColor; }
    void setSliderBackgroundColor(const QColor &c) { m_sliderBackgroundColor = c, update(); }
    QColor sliderKnobColor() const { return m_sliderKnobColor; }
    void setSliderKnobColor(const QColor &c) { m_sliderKnobColor = c, update(); }
    double sliderHeight() const { return m_sliderHeight; }
    void setSliderHeight(double v) { m_sliderHeight = v, update(); }
    double sliderBarRadius() const { return m_sliderBarRadius; }
    void setSliderBarRadius(double v) { m_sliderBarRadius = v, update(); }
    double sliderKnobWidth() const { return m_sliderKnobWidth; }
    void setSliderKnobWidth(double v) { m_sliderKnobWidth = v, update(); }
    double sliderKnobHeight() const { return m_sliderKnobHeight; }
    void setSliderKnobHeight(double v) { m_sliderKnobHeight = v, update(); }

    // The bar the track is drawn from: the slider's length, sliderHeight
    // thick, centred across the slider.
    QRectF barRect() const;
    // Computes leftBarRect for the value and answers the track to draw.
    QRectF drawBarInside(const QRectF &r);
    // The knob's rectangle, placed from leftBarRect.
    QRectF drawKnob(const QRectF &k) const;
    QRectF leftBarRect() const { return m_leftBarRect; }
    // Where the knob is drawn when the slider holds value.
    QRectF knobRectForValue(int value) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    double fraction() const;
    // Whether the minimum lies at the right-hand end.
    bool runsFromTheRight() const;
    int valueAt(const QPointF &point) const;

    QColor m_sliderProgressColor{212, 212, 212};
    QColor m_sliderBackgroundColor{0, 175, 204};
    QColor m_sliderKnobColor{190, 195, 68};
    double m_sliderHeight = 6;
    double m_sliderBarRadius = 3;
    double m_sliderKnobWidth = 22;
    double m_sliderKnobHeight = 22;
    QRectF m_leftBarRect;
};
