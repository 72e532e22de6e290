#pragma once

#include "pages/rows/QXSwitchRowView.h"

#include <QList>

// The problem check row: "问题检测" with one switchable check, "检测麦克风",
// whose value is QXUserInfoData::checkMicSwitch (memory only, off at every
// start). 69 high plus 69 per check.
class ProblemDetectionView : public QXSwitchRowView {
    Q_OBJECT
  public:
    explicit ProblemDetectionView(QWidget *parent = nullptr);

    QXLabel *functionLabel1() const { return m_functionLabel1; }
    QXButton *checkMicBtn() { return switchBtn(); }

    void configUI() override;
    void configTitle() override;
    void checkMicBtnClicked();

  protected:
    void switchBtnClicked() override { checkMicBtnClicked(); }

  private:
    static QStringList itemKeys();
    void placeItems();

    QList<QXLabel *> m_itemLabels;
    QXLabel *m_functionLabel1 = nullptr;
};
