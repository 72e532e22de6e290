#pragma once

#include "account/center/QXCenterPlaceholderView.h"

// The empty panel of the personal centre's personal word list (tab 3).
class QXPersonThesaurusView : public QXCenterPlaceholderView {
    Q_OBJECT
  public:
    using QXCenterPlaceholderView::QXCenterPlaceholderView;
};
