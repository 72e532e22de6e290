#pragma once

#include "pointer/QXDrawPath.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class CursorVisibility;
class QLabel;
class Scheduler;

// The pen: strokes that follow the pointer, sampled every 10 ms while the
// pointer's effect key is held. Strokes are started and ended by the pointer
// manager only, never by clicks on the view.
class QXDrawView : public QWidget {
    Q_OBJECT
  public:
    static constexpr qint64 kSampleMs = 10;

    // pointer: the pointer's position on the view; cursor may be null.
    QXDrawView(Scheduler &scheduler, std::function<QPointF()> pointer, CursorVisibility *cursor,
               QWidget *parent = nullptr);
    ~QXDrawView() override;

    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double w) { m_lineWidth = w; }
    QColor drawColor() const { return m_drawColor; }
    void setDrawColor(const QColor &c) { m_drawColor = c; }

    void mouseDown();
    void mouseDragged();
    void mouseUp();
    // Wipes the drawing and runs the close action (the manager's endDraw).
    void clearDraw();
    void setCloseAction(std::function<void()> action) { m_close = std::move(action); }

    const QList<QXDrawPath> &drawPathArray() const { return m_drawPathArray; }
    bool pathReleased() const { return m_pathReleased; }
    const QPainterPath &livePath() const { return m_drawPath; }
    QLabel *penImageView() const { return m_penImageView; }
    bool timerRunning() const;
    // What the last sampling tick asked to repaint (the new segment).
    QRect lastTickRect() const { return m_lastTickRect; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void startTimer();
    void invalidateTimer();
    void placePen(const QPointF &at);
    void strokeInto(QPainter &p, const QPainterPath &path, const QColor &colour, double width) const;
    void paintRecord(QPainter &p, const QXDrawPath &record) const;
    // Finished strokes drawn once into a picture, so that a sampling tick
    // repaints the picture and the live stroke, not every path again.
    void ensureFinishedLayer();

    Scheduler &m_scheduler;
    std::function<QPointF()> m_pointer;
    CursorVisibility *m_cursor;
    std::function<void()> m_close;
    double m_lineWidth = 10;
    QColor m_drawColor = Qt::red;
    QPainterPath m_drawPath;
    QList<QXDrawPath> m_drawPathArray;
    bool m_pathReleased = true;
    bool m_cursorHidden = false;
    quint64 m_timer = 0;
    QLabel *m_penImageView = nullptr;
    QImage m_finishedLayer;
    int m_layeredRecords = 0; // records already in the picture
    QRect m_lastTickRect;
};
