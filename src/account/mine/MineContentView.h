#pragma once

#include "ui/QXBaseView.h"

class QLabel;
class QXButton;
class QXLabel;

// The my-device block below the member header: the device picture and name,
// two switches, and the battery, firmware and serial-number lines. Only the
// serial number is live; it follows HadUSBInfoNotification.
class MineContentView : public QXBaseView {
    Q_OBJECT
  public:
    explicit MineContentView(QWidget *parent = nullptr);
    ~MineContentView() override;

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void updateDeviceInfo();

    QXLabel *tipLabel1();
    QLabel *deviceImageView();
    QXLabel *deviceNameLabel();
    QXLabel *tipLabel2();
    QXButton *autoDelRecordBtn();
    QXLabel *tipLabel3();
    QXButton *ledBtn();
    QXLabel *tipLabel4();
    QXLabel *electricLabel();
    QXLabel *tipLabel5();
    QXLabel *firmwareVersionLabel();
    QXLabel *tipLabel6();
    QXLabel *snLabel();

    void autoDelRecordBtnClicked(QXButton *sender);
    void ledBtnClicked(QXButton *sender);

    // The stored BOOL each switch keeps.
    static const QString kAutoDelRecordSwitchKey;
    static const QString kLedOffSwitchKey;

    // Room for every caption, value and switch where they are placed.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutControls();
    // Sets the switch to exactly on or off with its picture and stores it.
    static void applySwitch(QXButton *button, const QString &key);
    QXLabel *label(QXLabel *&field, qreal size, QFont::Weight weight = QFont::Normal);
    QXButton *switchButton(QXButton *&field, void (MineContentView::*action)(QXButton *));

    QXLabel *m_tipLabel1 = nullptr;
    QLabel *m_deviceImageView = nullptr;
    QXLabel *m_deviceNameLabel = nullptr;
    QXLabel *m_tipLabel2 = nullptr;
    QXButton *m_autoDelRecordBtn = nullptr;
    QXLabel *m_tipLabel3 = nullptr;
    QXButton *m_ledBtn = nullptr;
    QXLabel *m_tipLabel4 = nullptr;
    QXLabel *m_electricLabel = nullptr;
    QXLabel *m_tipLabel5 = nullptr;
    QXLabel *m_firmwareVersionLabel = nullptr;
    QXLabel *m_tipLabel6 = nullptr;
    QXLabel *m_snLabel = nullptr;
};
