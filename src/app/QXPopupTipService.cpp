#include "app/QXPopupTipService.h"

#include "ui/QXPopupWindowTool.h"

void QXPopupTipService::showTipMessage(const QString &text, const QString &imageName)
{
    QXPopupWindowTool::sharedInstance().showTipMessage(text, imageName);
}
