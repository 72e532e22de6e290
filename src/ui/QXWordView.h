#pragma once

#include "ui/QXBaseView.h"

#include <QColor>

class QScrollArea;
class QXTextView;

// A white text card (corner radius 8, soft shadow) that measures its text and
// reports the height it needs, viewHeight: 10 pt above the text area and 40 pt
// below it, the text area capped at 200 pt, beyond which the text scrolls
// inside the card. The owner sizes the card with viewHeight after setting the
// text; the newest lines of a capped text are the ones in view.
class QXWordView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXWordView(QWidget *parent = nullptr);

    static constexpr qreal kMaxTextAreaHeight = 200;
    static constexpr qreal kMargin = 10;
    static constexpr qreal kVerticalMargins = 50;
    static constexpr qreal kCornerRadius = 8;

    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height) { m_viewHeight = height; }

    // Null until a text is set.
    QString stringValue() const { return m_stringValue; }
    // A null text is ignored; an empty one clears the text but keeps the
    // heights of the last non-empty one.
    void setStringValue(const QString &text);
    // Sizes the text area, its content and viewHeight for a text block h tall.
    void layoutForTextHeight(double h);

    // Keeps a column this wide at the card's right edge free of text, all
    // the way down, for a button laid over the card's corner: the text area
    // ends that much earlier, whatever the text's direction and wherever its
    // lines break, and the text is measured that much narrower.
    qreal textRightInset() const { return m_textRightInset; }
    void setTextRightInset(qreal inset);

    void setContentBgColor(const QColor &color);
    void setTextColor(const QColor &color);

    QScrollArea *scrollView();
    QWidget *contentView();
    QXTextView *textView();
    // The heights the text area and the text block are given.
    double scrollViewHeight() const { return m_scrollViewHeight; }
    double textViewHeight() const { return m_textViewHeight; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    double m_viewHeight = 0;
    QString m_stringValue;
    QColor m_background = Qt::white;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_contentView = nullptr;
    QXTextView *m_textView = nullptr;
    double m_scrollViewHeight = 100;
    double m_textViewHeight = 0;
    double m_contentHeight = 0;
    qreal m_textRightInset = 0;
};
