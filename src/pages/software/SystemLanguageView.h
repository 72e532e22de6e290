#pragma once

#include "ui/QXBaseView.h"

class QXLabel;
class QXPopUpButton;

// The interface-language row of the software management page: a title and a
// drop-down of the 17 interface languages. A pick switches the whole
// interface at once.
class SystemLanguageView : public QXBaseView {
    Q_OBJECT
  public:
    // User-defaults flag: the user chose a language while a product "114"
    // device was the current one, so that device no longer forces English.
    static constexpr const char *kManualSelect114 = "isManualSelect_114";

    explicit SystemLanguageView(QWidget *parent = nullptr);
    ~SystemLanguageView() override;

    double viewHeight() const { return m_viewHeight; }

    void configUI() override;
    void configTitle() override;

    // The user picked row index (also the row already chosen).
    void uiLanguageSelected(qint64 index);

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXPopUpButton *languageSettingBtn() const { return m_languageSettingBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    double m_viewHeight = 0;
    QXLabel *m_titleLabel;
    QXPopUpButton *m_languageSettingBtn;
};
