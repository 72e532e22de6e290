#pragma once

#include "ui/QXBaseView.h"

class QXButton;
class QXLabel;
class QXPopUpButton;

// The voice-translation row of the smart settings page: the spoken language
// (the same speech language voice typing uses) and the language it is
// translated into. The lists and indices live in the language tables; the
// pop-ups only show them.
class TranslateSettingView : public QXBaseView {
    Q_OBJECT
  public:
    explicit TranslateSettingView(QWidget *parent = nullptr);
    ~TranslateSettingView() override;

    double viewHeight() const { return m_viewHeight; }

    void configUI() override;
    void configTitle() override;
    void configData() override;

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXLabel *functionLabel2() const { return m_functionLabel2; }
    QXPopUpButton *fromLanguageBtn() const { return m_fromLanguageBtn; }
    QXPopUpButton *toLanguageBtn() const { return m_toLanguageBtn; }
    QXButton *arrowBtn() const { return m_arrowBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    QXLabel *m_titleLabel = nullptr;
    QXLabel *m_functionLabel2 = nullptr;
    QXPopUpButton *m_fromLanguageBtn = nullptr;
    QXPopUpButton *m_toLanguageBtn = nullptr;
    QXButton *m_arrowBtn = nullptr;
    double m_viewHeight = 0;
};
