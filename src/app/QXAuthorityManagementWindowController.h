#pragma once

#include "app/QXPermissionProbe.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QXButton;
class QXKeyDownTap;
class QXLabel;

// The permissions window: the three things the voice and translation
// features need (Accessibility, Input Monitoring, Screen Recording), each
// with its state and a button that opens the instructions for it. Checked
// once at launch (the window shows only when one is missing) and again each
// time the window becomes active, so coming back from fixing one refreshes
// it. Once Accessibility is present the same check starts the key-down tap
// that guards the selected-text capture. Closing the window only hides it.
class QXAuthorityManagementWindowController : public QWidget {
    Q_OBJECT
  public:
    struct Collaborators {
        QXPermissionProbe *probe = nullptr;
        // null: no key-down tap can be made.
        QXKeyDownTap *keyDownTap = nullptr;
        std::function<void(quint64 flags)> keyDownCallback;
        // Lets queued work, timers and device callbacks run for a while after
        // the tap is made; null: nothing.
        std::function<void()> spin;
        // Opens the instructions page; null: the desktop's default browser,
        // else a dialog of the application.
        std::function<bool(const QUrl &)> openUrl;
    };

    explicit QXAuthorityManagementWindowController(Collaborators collaborators, QWidget *parent = nullptr);
    ~QXAuthorityManagementWindowController() override;

    // Tests the three; with show, brings the window forward when one is
    // missing.
    void checkPermission(bool show);
    // The window with its content, loaded on first read.
    QWidget *window();
    // Loads the window when it is not yet, and brings it to the front as the
    // active window (the launch check and the device page's button).
    void showWindow();
    bool isWindowLoaded() const { return m_loaded; }
    void initSubViews();

    void itemClicked(QXButton *sender);
    void selectBtnClicked(QXButton *sender);
    // Opens the instructions of row 0, 1 or 2; any other index does nothing.
    void selectAuthorityWithIndex(qint64 index);

    void startMonitorAuxiliaryFunction();
    void startMonitorInputMonitoringPermission();
    void startMonitorScreenRecordingPermission();

    bool isAllOpenAuthority() const { return m_isAllOpenAuthority; }
    bool isAllowAuxiliaryFunction() const { return m_isAllowAuxiliaryFunction; }
    QXLabel *tipLabel() const { return m_tipLabel; }
    QLabel *instructionsImageView() const { return m_instructionsImageView; }
    QString instructionsImageName() const { return m_instructionsImageName; }
    QWidget *permissionsView() const { return m_permissionsView; }
    QXButton *auxiliaryFunctionBtn() const { return m_addBtns[0]; }
    QXButton *inputMonitoringBtn() const { return m_addBtns[1]; }
    QXButton *screenRecordingBtn() const { return m_addBtns[2]; }
    const QList<QXButton *> &btnBgViewArr() const { return m_btnBgViewArr; }
    // The line under each row that says what this desktop lacks, and the
    // Wayland note.
    QLabel *detailLabel(int row) const { return m_detailLabels.value(row); }
    QLabel *waylandLabel() const { return m_waylandLabel; }

    // The instructions page and the anchor of each row.
    static QUrl instructionsUrl(const QString &localFile, qint64 index);

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void windowDidLoad();
    void dressButton(int row, bool present);
    void setDetail(int row, const QString &text);
    // Places the rows for their texts and sizes the window to hold them.
    void layoutRows();
    bool openInstructions(const QUrl &url);

    Collaborators m_c;
    bool m_loaded = false;
    bool m_isAllOpenAuthority = false;
    bool m_isAllowAuxiliaryFunction = false;
    QXLabel *m_tipLabel = nullptr;
    QLabel *m_instructionsImageView = nullptr;
    QString m_instructionsImageName;
    QWidget *m_permissionsView = nullptr;
    QLabel *m_waylandLabel = nullptr;
    QXButton *m_addBtns[3] = {nullptr, nullptr, nullptr};
    QList<QXButton *> m_btnBgViewArr;
    QList<QXLabel *> m_titleLabels;
    QList<QLabel *> m_descriptionLabels;
    QList<QLabel *> m_detailLabels;
    QList<QWidget *> m_rows;
};
