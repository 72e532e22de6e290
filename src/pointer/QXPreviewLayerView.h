#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

// A plain drawn layer of the pointer page's preview: a filled, bordered,
// rounded rectangle, or (with a hole) the fill everywhere except a clear
// circle, the way the spotlight dims the screen around the pointer.
class QXPreviewLayerView : public QWidget {
    Q_OBJECT
  public:
    explicit QXPreviewLayerView(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    QColor borderColor() const { return m_borderColor; }
    double borderWidth() const { return m_borderWidth; }
    void setBorder(const QColor &c, double width);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double r);
    // The clear circle, in the view's coordinates; an empty rectangle has none.
    QRectF hole() const { return m_hole; }
    void setHole(const QRectF &circle);
    // Back to a clear layer with no border, hole or rounding.
    void dropLayer();

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor m_backgroundColor = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    double m_borderWidth = 0;
    double m_cornerRadius = 0;
    QRectF m_hole;
};
