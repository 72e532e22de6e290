#pragma once

#include "account/center/QXCenterPlaceholderView.h"

// The empty panel of the personal centre's recharge records (tab 4).
class QXRechargeRecordView : public QXCenterPlaceholderView {
    Q_OBJECT
  public:
    using QXCenterPlaceholderView::QXCenterPlaceholderView;
};
