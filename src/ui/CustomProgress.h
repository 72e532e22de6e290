#pragma once

#include <QWidget>

class QLabel;

// A horizontal progress bar of two image views: a framed background over the
// whole bar and a filled part from the left edge whose width follows the
// value. The owner colours or fills both.
class CustomProgress : public QWidget {
    Q_OBJECT
  public:
    explicit CustomProgress(QWidget *parent = nullptr);

    float maxValue() const { return m_maxValue; }
    void setMaxValue(float maxValue) { m_maxValue = maxValue; }
    // Fills width / maxValue x value of the bar as it is now wide; the value
    // is not kept. Without a maximum above 0 nothing is filled.
    void setPresent(int value);

    QLabel *bgimg() const { return m_bgimg; }
    QLabel *leftimg() const { return m_leftimg; }
    double leftImgWidth() const { return m_leftImgWidth; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    QLabel *m_bgimg;
    QLabel *m_leftimg;
    float m_maxValue = 0;
    double m_leftImgWidth = 0;
};
