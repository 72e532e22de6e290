#pragma once

#include "account/center/QXCenterPlaceholderView.h"

// The empty panel of the personal centre's transcription records (tab 2).
class QXTransferRecordView : public QXCenterPlaceholderView {
    Q_OBJECT
  public:
    using QXCenterPlaceholderView::QXCenterPlaceholderView;
};
