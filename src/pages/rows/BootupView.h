#pragma once

#include "foundation/StartAtLoginController.h"
#include "pages/rows/QXSwitchRowView.h"

// The start-at-login row: "开机自启动" and a switch that makes the desktop
// start the application when the user logs in. The start is our own helper
// login item: an autostart entry named after the application's desktop id
// plus "-helper" that runs this executable. The user's choice is kept in
// QXUserInfoData::bootUpSwitch ("bootUpSwitchKey"); the first build with no
// choice stored switches start at login on by itself, unless the user has
// already put the application's own entry in place. 35 high.
class BootupView : public QXSwitchRowView {
    Q_OBJECT
  public:
    explicit BootupView(QWidget *parent = nullptr);
    // bundle: the application whose login item the row switches.
    explicit BootupView(const StartAtLoginController::Bundle &bundle, QWidget *parent = nullptr);

    // The helper login item's identifier for the application.
    static QString helperIdentifier(const StartAtLoginController::Bundle &bundle);

    // Whether the application's own entry is on among the login items.
    bool isStartAtLogin();
    // Switches the helper's login item; whether the change was accepted.
    bool setStartAtLogin(bool on);
    // The platform step: NO when the executable is missing or the entry
    // cannot be written (or removed).
    bool setAppAutoStart(bool on);

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void switchBtnClicked() override;

  private:
    void showState(bool on);
    void showRefusal();

    StartAtLoginController::Bundle m_bundle;
};
