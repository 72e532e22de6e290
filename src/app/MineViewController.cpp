/*
 * Member page: a titled page whose constructor sets only its title.
 */
#include "app/MineViewController.h"

#include "foundation/ROZLocalizedString.h"

MineViewController::MineViewController(QWidget *parent) : QXTitledPage(ROZ_NOOP("个人中心"), parent) {}
