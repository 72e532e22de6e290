/*
 * Pointer settings page: a titled page given only its title text.
 */
#include "app/LaserPenSettingViewController.h"

#include "foundation/ROZLocalizedString.h"

LaserPenSettingViewController::LaserPenSettingViewController(QWidget *parent)
    : QXTitledPage(ROZ_NOOP("智笔设置"), parent)
{
}
