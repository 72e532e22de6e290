#include "app/SmartSettingViewController.h"

#include "foundation/ROZLocalizedString.h"

SmartSettingViewController::SmartSettingViewController(QWidget *parent) : QXTitledPage(ROZ_NOOP("智能设置"), parent) {}
