#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The floating translation window as the popup facade drives it. The voice
// folder registers a maker of its window at start-up
// (QXUiServices::setTranslateWindowFactory).
class QXTranslateWindowing {
  public:
    virtual ~QXTranslateWindowing() = default;
    virtual bool isShow() const = 0;
    virtual void showInWindow() = 0;
    virtual void setFanText(const QString &text) = 0;
    virtual void setYiText(const QString &text) = 0;
    virtual void dismissWindow() = 0;
    // The content's bounds on screen, for telling clicks outside it.
    virtual QRect contentBounds() const = 0;
    // The window itself, or nullptr when it has none.
    virtual QWidget *window() const = 0;
};
