#pragma once

#include <QWidget>

// The base of every page of the main window. A page is loaded the first time
// its view is read; loading registers it to re-set its texts whenever the UI
// language changes (kUpdateTitleNotification). Subclasses call configUI and
// configData themselves, in the order they need.
class QXBaseViewController : public QWidget {
    Q_OBJECT
  public:
    explicit QXBaseViewController(QWidget *parent = nullptr);
    ~QXBaseViewController() override;

    // The page's view, loaded on first read.
    QWidget *view();
    bool isViewLoaded() const { return m_loaded; }

    // Creates and lays out the subviews.
    virtual void configUI() {}
    // Loads data, adds observers, sends first requests.
    virtual void configData() {}
    // Sets every user-visible text; safe to call again at any time.
    virtual void configTitle() {}

  protected:
    // Runs once, from the first view(); overrides call this first.
    virtual void viewDidLoad();
    // A page whose widgets wait for its first show makes them here. It runs
    // once: before the page is first painted, or from ensureViews().
    virtual void loadLateViews() {}
    // Makes the waiting widgets now; a page's widget accessors call this.
    void ensureViews();
    void showEvent(QShowEvent *event) override;

  private:
    bool m_loaded = false;
    bool m_lateViewsLoaded = false;
};
