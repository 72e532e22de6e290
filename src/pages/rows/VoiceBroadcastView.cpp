/*
 * Builds the voice broadcast row, whose switch shows and writes the stored voice broadcast
 * setting.
 */
#include "pages/rows/VoiceBroadcastView.h"

#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"

VoiceBroadcastView::VoiceBroadcastView(QWidget *parent) : QXSwitchRowView(parent)
{
    configUI();
    configTitle();
}

void VoiceBroadcastView::configUI()
{
    setSwitchOn(switchBtn(), QXUserInfoData::sharedInstance().voiceBroadcastSwitch());
    // Runs the click handler once on the freshly set state, which re-applies the same image and
    // writes the stored value back unchanged.
    switchBtnClicked();
    setViewHeight(55);
}

void VoiceBroadcastView::configTitle()
{
    setTitleText(rozAppLocalizedString(QStringLiteral("语音播报")));
}

void VoiceBroadcastView::switchBtnClicked()
{
    const bool on = switchBtn()->isChecked();
    setSwitchOn(switchBtn(), on);
    QXUserInfoData::sharedInstance().setVoiceBroadcastSwitch(on);
}
