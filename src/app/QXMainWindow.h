#pragma once

#include "app/QXLeftMenu.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
struct Notification;
class QXBaseViewController;
class QXTabItem;
class QXUserInfoData;
class MineViewController;
class MouseSettingViewController;

// The settings window: a left pane with one menu row per page and a right
// pane holding the eight pages on top of each other, exactly one visible.
// A page that has work of its own from start-up on (fetches, or observers
// that act beyond drawing it) is built by createPages; any other page is
// built on first use: when the window shows it, when a notification it acts
// on arrives (it then hears that notification), or when asked for by tag.
// The rows follow the connected device and are rebuilt from scratch on every
// change of device information, UI language or server configuration, each
// rebuild selecting the first page again. Closing the window only hides it.
class QXMainWindow : public QWidget {
    Q_OBJECT
  public:
    // The left pane's width, widened when a row's title needs more.
    static constexpr int kLeftWidth = 200;
    // Room kept right of the longest row title.
    static constexpr int kTitleRightMargin = 16;
    static constexpr int kRowTop = 80;
    static constexpr int kRowHeight = 48;
    static constexpr QSize kDefaultSize{900, 620};

    // addStatusItem: rebuilds the status item after the titles changed.
    QXMainWindow(QXUserInfoData &info, std::function<void()> addStatusItem, QWidget *parent = nullptr);
    ~QXMainWindow() override;

    QWidget *leftView() const { return m_leftView; }
    QWidget *rightView() const { return m_rightView; }
    QLabel *logoImageView() const { return m_logoImageView; }

    // How the right pane gets one page: made and loaded by make, at start or
    // on first use. wakeOn: notifications that build a page not yet built.
    struct PageEntry {
        qint64 viewTag = -1;
        bool atStart = false;
        QStringList wakeOn;
        std::function<QXBaseViewController *()> make;
    };

    // Sets up the eight pages once and builds, in view-tag order, those due
    // at start.
    void createPages();
    // The page of a view tag, built now if it was not yet; nullptr before
    // createPages() or for a tag without a page.
    QXBaseViewController *page(qint64 viewTag);
    // Whether the page of a view tag exists, without building it.
    bool isPageBuilt(qint64 viewTag) const;
    MouseSettingViewController *mouseSettingVC();
    MineViewController *mineVC();
    // The view tag of the page the right pane shows (built when the window
    // is shown), or -1 when none is selected.
    qint64 visiblePageTag() const;

    // What the device page's settings button runs: bring the permissions
    // window to the front. Set before createPages().
    void setPermissionsOpener(std::function<void()> opener) { m_openPermissions = std::move(opener); }

    void configLeftItem();
    void itemClicked(QXTabItem *sender);
    // Acts as if the row at that position (0 = top) were clicked; a position
    // without a row does nothing.
    void manualSelectedItemWithIndex(qint64 position);
    void configTitle();

    const QList<QXLeftMenuRow> &btnConfigArr() const { return m_btnConfigArr; }
    const QList<QXTabItem *> &btnArr() const { return m_btnArr; }
    qint64 selectIndex() const { return m_selectIndex; }
    void setSelectIndex(qint64 index) { m_selectIndex = index; }

    // The low-battery mark in the left pane, created on first read.
    QLabel *lowElectricImageView();

    // Runs after the user closed the window, which only hides it (the
    // desktop without a status area quits then).
    void setCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

    // Fits a left pane still waiting for it before the window shows.
    void setVisible(bool visible) override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    std::vector<PageEntry> pageTable();
    QXBaseViewController *buildPage(qint64 viewTag);
    // The first notification a page not yet built acts on: build the page,
    // then let it hear that notification.
    void wakePage(qint64 viewTag, const Notification &note);
    void layoutLeftPane();
    // Widens the left pane to its longest row title in the current language.
    // Measuring the titles loads the font engines, so a hidden window only
    // notes that its pane needs fitting and fits it as it is shown.
    void fitLeftPaneToTitles();
    void fitLeftPaneNow();
    // Keeps the window's minimum size at what the left pane and every page
    // built so far need in the current language, so that a window made
    // small cuts nothing (a page taller than that scrolls). Pages change
    // their needs as they follow a new language or device, so the fit runs
    // once their work is done; a hidden window fits as it is shown.
    void fitMinimumSizeLater();
    void fitMinimumSizeNow();
    void showPage(qint64 viewTag);

    QXUserInfoData &m_info;
    std::function<void()> m_addStatusItem;
    std::function<void()> m_closeHandler;
    QWidget *m_leftView = nullptr;
    QWidget *m_rightView = nullptr;
    QLabel *m_logoImageView = nullptr;
    QLabel *m_lowElectricImageView = nullptr;
    std::vector<PageEntry> m_entries;
    std::array<QXBaseViewController *, QXLeftMenu::kPageCount> m_pages{};
    qint64 m_shownTag = -1;
    bool m_leftPaneFitPending = false;
    bool m_minimumSizeFitPending = false;
    bool m_minimumSizeFitQueued = false;
    // The size the window has unless its minimum asks for more: the default
    // size, or the one the user gave it. A language that needs a larger
    // window grows it; one that needs less brings it back to this.
    QSize m_chosenSize;
    // Sizes the window asked for itself, whose resizes may still be on
    // their way: they are not the user's choice.
    QList<QSize> m_askedSizes;
    QList<QXLeftMenuRow> m_btnConfigArr;
    QList<QXTabItem *> m_btnArr;
    qint64 m_selectIndex = 0;
    std::function<void()> m_openPermissions;
};
