#pragma once

#include "pages/rows/QXSwitchRowView.h"

class QXTextField;

// The low-battery reminder row: "低电提醒设置", a small integer field and "%".
// Every edit stores QXUserInfoData::lowPowerNum (the empty field stores 0);
// ending the edit with a value below 2 puts "5" in the field and stores 5.
// 69 high.
class QXLowPowerRemindSettingView : public QXSwitchRowView {
    Q_OBJECT
  public:
    explicit QXLowPowerRemindSettingView(QWidget *parent = nullptr);

    QXTextField *timeField();
    QXLabel *timeLabel();

    void configUI() override;
    void configTitle() override;

    void controlTextDidChange();
    void controlTextDidEndEditing();

  private:
    static qint64 integerValue(const QString &text);
    void placeField();

    QXTextField *m_timeField = nullptr;
    QXLabel *m_timeLabel = nullptr;
};
