#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class CustomProgress;
class NotificationCenter;
class QXButton;
class QXLabel;
class QXOTAUpdateManager;
class QXTextView;
class QXUserInfoData;

// The about row of the software management page: serial number, versions,
// the product's features, and the buttons that start or cancel a firmware
// update of the device (updateStatus 1) or of its receiver (2), with the
// progress of the running update.
class AboutMouseView : public QXBaseView {
    Q_OBJECT
  public:
    enum UpdateStatus : qint64 { None = 0, Device = 1, Receiver = 2 };

    struct Collaborators {
        QXUserInfoData *info = nullptr;            // null: the shared record
        NotificationCenter *notifications = nullptr; // null: the default center
        QXOTAUpdateManager *updates = nullptr;     // null: the shared update manager
        // Start or cancel the transfer of one update (Device or Receiver);
        // null: the shared firmware command router.
        std::function<void(qint64 update)> start;
        std::function<void(qint64 update)> cancel;
        // (text, image name); null: the shared popup tip.
        std::function<void(const QString &, const QString &)> showTip;
        // The application's version; empty: QCoreApplication's.
        QString applicationVersion;
    };

    explicit AboutMouseView(QWidget *parent = nullptr);
    explicit AboutMouseView(Collaborators collaborators, QWidget *parent = nullptr);
    ~AboutMouseView() override;

    // The height the row needs, set by configTitle.
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height) { m_viewHeight = height; }
    qint64 updateStatus() const { return m_updateStatus; }
    bool isUpdating() const { return m_isUpdating; }

    void configUI() override;
    void configData() override;
    void configTitle() override;

    void showUpdateBtnStatus();
    void updateBtnClicked(QXButton *sender);
    void updateOTAProgressNotification(qint64 value);
    void updateOTASuccessNotification();
    void updateOTAFailNotification();
    void updateOTACancelNotification();

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXLabel *versionLabel() const { return m_versionLabel; }
    QXLabel *tipLabel() const { return m_tipLabel; }
    QXTextView *instructionTextView() const { return m_instructionTextView; }
    QXButton *updateBtn() const { return m_updateBtn; }
    QXButton *updateDongleBtn() const { return m_updateDongleBtn; }
    // Made at the first firmware notification; null until then.
    CustomProgress *custompro() const { return m_custompro; }
    QXLabel *progressLabel() const { return m_progressLabel; }

    // Room for its lines whole and its buttons side by side, with the
    // progress after them once there is one.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXUserInfoData &info() const;
    NotificationCenter &center() const;
    QXOTAUpdateManager &updates() const;
    void tip(const QString &key, const QString &image);
    CustomProgress *progress();
    void clearProgress();
    void endUpdate();
    QXButton *buttonFor(qint64 update) const;
    static QString idleTitle(qint64 update);
    void layoutRow();

    Collaborators m_collaborators;
    double m_viewHeight = 0;
    qint64 m_updateStatus = None;
    bool m_isUpdating = false;
    QXLabel *m_titleLabel;
    QXLabel *m_versionLabel;
    QXLabel *m_tipLabel;
    QXTextView *m_instructionTextView;
    QXButton *m_updateBtn = nullptr;
    QXButton *m_updateDongleBtn = nullptr;
    CustomProgress *m_custompro = nullptr;
    QXLabel *m_progressLabel = nullptr;
};
