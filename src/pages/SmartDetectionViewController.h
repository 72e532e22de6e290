#pragma once

#include "ui/QXBaseViewController.h"


class HIDDevice;
class NotificationCenter;
class QLabel;
class QXButton;
class QXHttpRequestManager;
class QXLabel;
class QXUserInfoData;

// The smart detection page (view tag 5; no menu row shows it). It checks the
// chain from the device to the product's cloud and draws it: mouse, computer,
// public internet and cloud joined by three lines that turn to an error image
// when their check fails, under one status sentence. Loading the page runs
// the checks, so they run at every start; device notifications re-check the
// device alone. Its widgets wait until it is first shown.
class SmartDetectionViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    struct Collaborators {
        QXHttpRequestManager *requests = nullptr; // null: the shared manager
        HIDDevice *hid = nullptr;                 // null: the shared receiver link
        QXUserInfoData *info = nullptr;           // null: the shared settings
        NotificationCenter *notifications = nullptr; // null: the default center
    };

    explicit SmartDetectionViewController(QWidget *parent = nullptr);
    explicit SmartDetectionViewController(Collaborators collaborators, QWidget *parent = nullptr);
    ~SmartDetectionViewController() override;

    void configUI() override;
    void configTitle() override;
    void configData() override;

    // The device check: line 1 from the device's connection.
    void showMouseStatus();
    // The internet and cloud probes; each reply colours its own line.
    void checkNetWork();
    // "一键检测": a detection run.
    void detectionBtnClicked();
    // "重置驱动": re-open the receiver, then a detection run at once.
    void repairBtnClicked();

    // Whether a check of the last run (or a device check since) failed.
    bool isAbnormal() const { return m_abnormal; }
    // Whether each line shows its error image (1: device, 2: internet, 3: cloud).
    bool lineInError(int line) const;

    // The widgets are built when the page is first shown or one of them is
    // asked for.
    bool areViewsBuilt() const { return m_topView != nullptr; }
    QXLabel *statusLabel() { ensureViews(); return m_statusLabel; }
    QXButton *detectionBtn() { ensureViews(); return m_detectionBtn; }
    QXButton *repairBtn() { ensureViews(); return m_repairBtn; }

    static QString normalSentenceKey();
    static QString abnormalSentenceKey();

  signals:
    // A probe's reply has coloured its line (2: internet, 3: cloud).
    void probeAnswered(int line, bool ok);

  protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void loadLateViews() override;

  private:
    void detectionRun();
    void setLine(int line, bool error);
    void setAbnormal();
    void probeReplied(int line, bool ok);
    void showStatusSentence();
    void layoutDiagram();
    QXHttpRequestManager &requests() const;
    QXUserInfoData &info() const;
    NotificationCenter &center() const;

    Collaborators m_collaborators;
    bool m_abnormal = false;
    bool m_lineError[3] = {false, false, false};
    quint64 m_runCount = 0;

    QWidget *m_topView = nullptr;
    QXLabel *m_statusLabel = nullptr;
    QXButton *m_detectionBtn = nullptr;
    QXButton *m_repairBtn = nullptr;
    QXLabel *m_functionLabel1 = nullptr;
    QLabel *m_mouseImageView = nullptr;
    QXLabel *m_mouseLabel = nullptr;
    QLabel *m_lineImageView[3] = {nullptr, nullptr, nullptr};
    QLabel *m_usbImageView = nullptr;
    QXLabel *m_usbLabel = nullptr;
    QLabel *m_networkOutImageView = nullptr;
    QXLabel *m_networkOutLabel = nullptr;
    QLabel *m_networkInImageView = nullptr;
    QXLabel *m_networkInLabel = nullptr;
};
