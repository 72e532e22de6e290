#pragma once

#include <QWidget>

class QLabel;

// The tip card: teal (0,175,204) with corner radius 5, a picture over the
// whole card and one centred line of white 16 pt text over its lower 30 pt.
// A message wider than the card is set at the largest size, down to 10 pt,
// that holds it on one line or else on two; only a message that two lines
// cannot hold is shortened with an ellipsis.
class QXShowTipContentView : public QWidget {
    Q_OBJECT
  public:
    explicit QXShowTipContentView(QWidget *parent = nullptr);

    static constexpr qreal kCornerRadius = 5;
    static constexpr int kTextHeight = 30;
    static constexpr qreal kFontSize = 16;
    static constexpr qreal kSmallestFontSize = 10;
    // Lines a message may take when one line cannot hold it.
    static constexpr int kMaxLines = 2;

    QLabel *statusImageView();
    QLabel *tipTextField();

    // Shown at its own size, centred, or shrunk to fit when larger than the card.
    void setPicture(const QPixmap &picture);
    void setMessage(const QString &message);
    QString message() const { return m_message; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();
    void fitMessage();

    QLabel *m_statusImageView = nullptr;
    QLabel *m_tipTextField = nullptr;
    QString m_message;
    int m_textLines = 1;
};
