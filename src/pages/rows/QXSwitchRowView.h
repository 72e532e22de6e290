#pragma once

#include "ui/QXBaseView.h"

class QXButton;
class QXLabel;

// What the standing settings rows share: a 20-point title at the row's
// top-left corner and, for the switch rows, a 39 x 29 on/off switch 84 points
// right of the title, centred on it. A click flips the switch's state before
// the row's handler runs, so the handler reads the new state.
class QXSwitchRowView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXSwitchRowView(QWidget *parent = nullptr);

    QXLabel *titleLabel();
    QXButton *switchBtn();
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height);

    // The switch shows the state: state and image together.
    static void setSwitchOn(QXButton *button, bool on);
    // The row's text look: system font of the size, colour 38,12,12, left aligned.
    static QXLabel *makeLabel(QWidget *parent, int pointSize);

  protected:
    // Sets the title's text and sizes it to the text.
    void setTitleText(const QString &text);
    // Places the switch 84 right of the title, centred on it.
    void placeSwitch();
    // The switch's action; the default does nothing.
    virtual void switchBtnClicked() {}

  private:
    QXLabel *m_titleLabel = nullptr;
    QXButton *m_switchBtn = nullptr;
    double m_viewHeight = 0;
};
