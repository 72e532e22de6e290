#pragma once

#include "ui/QXBaseViewController.h"

#include <functional>

class QXAppDeviceLink;
class QXButton;
class QXLabel;
class Scheduler;

// The page shown while no device is connected: two lines saying that no
// device was found and that the application starts working once one is
// connected, and a button that quits, switching the device's own pop-up
// website function back on first.
class QXGuideViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    static constexpr qint64 kQuitDelayMs = 500;
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 150;
    static constexpr int kExitWidth = 120;

    // terminate: ends the application.
    QXGuideViewController(QXAppDeviceLink &device, Scheduler &scheduler, std::function<void()> terminate,
                          QWidget *parent = nullptr);

    QXLabel *tipLabel1() const { return m_tipLabel1; }
    QXLabel *tipLabel2() const { return m_tipLabel2; }
    QXButton *exitBtn() const { return m_exitBtn; }

    void configUI() override;
    void configTitle() override;
    void exitBtnClicked();

  protected:
    void viewDidLoad() override;

  private:
    void layoutForTexts();

    QXAppDeviceLink &m_device;
    Scheduler &m_scheduler;
    std::function<void()> m_terminate;
    QXLabel *m_tipLabel1 = nullptr;
    QXLabel *m_tipLabel2 = nullptr;
    QXButton *m_exitBtn = nullptr;
};
