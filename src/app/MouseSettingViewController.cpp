/*
 * Device settings page, constructed with nothing but its title text.
 */
#include "app/MouseSettingViewController.h"

#include "foundation/ROZLocalizedString.h"

MouseSettingViewController::MouseSettingViewController(QWidget *parent) : QXTitledPage(ROZ_NOOP("设备设置"), parent) {}
