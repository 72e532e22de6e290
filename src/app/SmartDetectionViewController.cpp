#include "app/SmartDetectionViewController.h"

#include "foundation/ROZLocalizedString.h"

SmartDetectionViewController::SmartDetectionViewController(QWidget *parent) : QXTitledPage(ROZ_NOOP("智能检测"), parent)
{
}
