#pragma once

#include "pages/rows/QXSwitchRowView.h"

// The voice broadcast row: "语音播报" and one switch that edits
// QXUserInfoData::voiceBroadcastSwitch. 55 high.
class VoiceBroadcastView : public QXSwitchRowView {
    Q_OBJECT
  public:
    explicit VoiceBroadcastView(QWidget *parent = nullptr);

    void configUI() override;
    void configTitle() override;
    void switchBtnClicked() override;
};
