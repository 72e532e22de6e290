#include "app/SoftwareManagerViewController.h"

#include "foundation/ROZLocalizedString.h"

SoftwareManagerViewController::SoftwareManagerViewController(QWidget *parent)
    : QXTitledPage(ROZ_NOOP("软件管理"), parent)
{
}
