#pragma once

#include "ui/QXBaseView.h"

class QXButton;
class QXLabel;
class QXPopUpButton;

// The selected-text translation row: its switch, the language of the
// selected text (automatic detection first) and the language it is
// translated into.
class HyperTranslateView : public QXBaseView {
    Q_OBJECT
  public:
    explicit HyperTranslateView(QWidget *parent = nullptr);
    ~HyperTranslateView() override;

    double viewHeight() const { return m_viewHeight; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void switchBtnClicked(QXButton *sender);
    // The translation window picked another target: the target pop-up only.
    void updateHyperTranslateIndexNotification();

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXButton *switchBtn() const { return m_switchBtn; }
    QXPopUpButton *fromLanguageBtn() const { return m_fromLanguageBtn; }
    QXPopUpButton *toLanguageBtn() const { return m_toLanguageBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    QXLabel *m_titleLabel = nullptr;
    QXButton *m_switchBtn = nullptr;
    QXPopUpButton *m_fromLanguageBtn = nullptr;
    QXPopUpButton *m_toLanguageBtn = nullptr;
    QXButton *m_arrowBtn = nullptr;
    double m_viewHeight = 0;
};
