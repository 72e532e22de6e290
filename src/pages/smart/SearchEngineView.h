#pragma once

#include "ui/QXBaseView.h"

class QXLabel;
class QXPopUpButton;

// The last row of the smart settings page: the web search engine that voice
// search opens a phrase in when no voice command matches it.
class SearchEngineView : public QXBaseView {
    Q_OBJECT
  public:
    explicit SearchEngineView(QWidget *parent = nullptr);

    double viewHeight() const { return m_viewHeight; }

    void configUI() override;
    void configTitle() override;

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXPopUpButton *engineBtn() const { return m_engineBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    QXLabel *m_titleLabel = nullptr;
    QXPopUpButton *m_engineBtn = nullptr;
    double m_viewHeight = 0;
};
