#pragma once

#include "mmkit/Scheduler.h"

#include <QPainterPath>
#include <QWidget>

class NSAnimateImageView;
class QLabel;
class QXButton;
class QXWordView;

// The voice popup's card: the live text, during voice translation the
// translation under it with a wave strip between, and the animated session
// icon at the bottom. viewHeight is the height it needs: the live card + 40,
// or live card + translation card + 55 with a translation.
class QXPopContentView : public QWidget {
    Q_OBJECT
  public:
    explicit QXPopContentView(QWidget *parent = nullptr, Scheduler *scheduler = nullptr);

    static constexpr int kCardInset = 2;
    static constexpr int kIconSize = 80;
    static constexpr int kWaveHeight = 35;
    static constexpr int kWaveOverlap = 10;     // the strip starts this far above the live card's bottom
    static constexpr int kTranslationTuck = 12; // the translation card starts this far above the strip's bottom
    static constexpr int kCloseSize = 30;
    static constexpr qint64 kLoopDelayMs = 500;
    // The round badge the session pictures draw, centred in the icon.
    static constexpr int kBadgeRadius = 32;

    QString fanText() const { return m_fanText; }
    void setFanText(const QString &text);
    QString yiText() const { return m_yiText; }
    void setYiText(const QString &text);
    qint64 pressType() const { return m_pressType; }
    // Shows the kind's 13 frames for 0.5 s, then the 39-frame listening loop;
    // the same type again changes nothing. While the card is hidden the
    // sequence waits and its pictures are loaded when the card is shown.
    void setPressType(qint64 type);
    double viewHeight() const { return m_viewHeight; }

    NSAnimateImageView *typeImageView();
    QXWordView *fanWordView();
    QXWordView *yiWordView();
    QWidget *waveView();
    // Added last, so it lies over the cards.
    QXButton *closeBtn();

    // Frame names of a kind's sequence ("say_00000" ...), empty for other types.
    static QStringList typeFrameNames(qint64 type);
    static QStringList loopFrameNames();

    void layoutParts();

    // What the card paints, in its own coordinates: the text cards, the
    // strip between them and the badge while it shows.
    QPainterPath outline() const;

  signals:
    // The outline changed without the card's size changing.
    void outlineChanged();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void recomputeViewHeight();
    void playFrames(const QStringList &names);
    void playPendingFrames();
    Scheduler &scheduler() const { return m_scheduler ? *m_scheduler : Scheduler::main(); }

    Scheduler *m_scheduler;
    NSAnimateImageView *m_typeImageView = nullptr;
    QXWordView *m_fanWordView = nullptr;
    QXWordView *m_yiWordView = nullptr;
    QWidget *m_waveView = nullptr;
    QLabel *m_waveImageView = nullptr;
    QXButton *m_closeBtn = nullptr;
    int m_fanWordViewHeightCon = 100;
    int m_yiWordViewHeightCon = 100;
    QString m_fanText;
    QString m_yiText;
    qint64 m_pressType = 0;
    double m_viewHeight = 0;
    // The sequence to play once the card is shown.
    QStringList m_pendingFrameNames;
    bool m_framesPending = false;
};
