#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A read-only block of wrapped text that measures the height it needs: the
// text in the 14 pt system font with 10 pt between lines, laid out 300 pt
// wide, plus 30 pt.
class QXTextView : public QWidget {
    Q_OBJECT
  public:
    explicit QXTextView(QWidget *parent = nullptr);

    static constexpr qreal kMeasureWidth = 300;
    static constexpr qreal kLineSpacing = 10;
    static constexpr qreal kFontSize = 14;
    static constexpr qreal kExtraHeight = 30;

    QString string() const { return m_string; }
    // Stores and measures the text; textH() then holds the height to give the view.
    void setString(const QString &string);
    double textH() const { return m_textH; }

    // Kept for owners; measuring does not read it.
    double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double width) { m_maxWidth = width; }

    // The width the text is measured at: 300 pt, or less for an owner that
    // gives the text less room, so that the measured height holds the lines
    // it draws. Measures the text again.
    qreal measureWidth() const { return m_measureWidth; }
    void setMeasureWidth(qreal width);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    // Height of text in font with the view's line spacing, laid out width
    // wide with words kept whole where they fit (0 for the empty text).
    static qreal measuredHeight(const QString &text, const QFont &font, qreal width);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString m_string;
    double m_textH = kExtraHeight;
    double m_maxWidth = 0;
    qreal m_measureWidth = kMeasureWidth;
    QColor m_textColor = Qt::black;
};
