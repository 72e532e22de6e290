#pragma once

#include "ui/QXTranslateWindowing.h"

#include <QString>

// Used until the voice folder registers its window: keeps the texts and the
// shown flag and shows nothing.
class QXQuietTranslateWindow : public QXTranslateWindowing {
  public:
    bool isShow() const override { return m_isShow; }
    void showInWindow() override { m_isShow = true; }
    void setFanText(const QString &text) override { m_fanText = text; }
    void setYiText(const QString &text) override
    {
        if (!text.isEmpty())
            m_yiText = text;
    }
    void dismissWindow() override
    {
        m_isShow = false;
        m_fanText.clear();
        m_yiText.clear();
    }
    QRect contentBounds() const override { return {}; }
    QWidget *window() const override { return nullptr; }

    QString fanText() const { return m_fanText; }
    QString yiText() const { return m_yiText; }

  private:
    bool m_isShow = false;
    QString m_fanText;
    QString m_yiText;
};
