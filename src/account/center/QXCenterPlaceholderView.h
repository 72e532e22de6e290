#pragma once

#include "ui/QXBaseView.h"

// What the personal centre's placeholder panels are made of: a transparent,
// empty area with no texts. The shell shows and hides one with its tab when
// a host puts it into the tab's slot.
class QXCenterPlaceholderView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXCenterPlaceholderView(QWidget *parent = nullptr);

    void initUIData();
    // Sets nothing; runs again on every change of the UI language.
    void configTitle() override {}
};
