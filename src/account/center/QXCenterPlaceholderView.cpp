/*
 * Builds an empty placeholder panel whose configTitle sets no text.
 */
#include "account/center/QXCenterPlaceholderView.h"

QXCenterPlaceholderView::QXCenterPlaceholderView(QWidget *parent) : QXBaseView(parent)
{
    initUIData();
}

void QXCenterPlaceholderView::initUIData()
{
    configTitle();
}
