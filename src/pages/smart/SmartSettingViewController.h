#pragma once

#include "pages/smart/InputSettingView.h"
#include "ui/QXBaseViewController.h"

#include <functional>

class QLayout;
class QScrollArea;
class ShortcutBinder;

// The smart settings page (view tag 1): the five rows of the voice and
// translation settings in one scrolling column. The page holds no setting;
// it stacks the rows and keeps the column's height right when the input row
// grows or shrinks with the receiver.
class SmartSettingViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    struct Collaborators {
        // What a press of the screenshot shortcut runs: the application
        // frame's own snip action.
        std::function<void()> snipAction;
        // Runs after the user turned screenshot translation on or off.
        std::function<void()> snipSwitchChanged;
        // Null: ShortcutBinder::shared().
        ShortcutBinder *binder = nullptr;
        // The open receiver's vendor and product id; null: the shared link's.
        InputSettingView::ReceiverIds receiverIds;
    };

    static constexpr int kScrollTop = 50;
    static constexpr int kRowInset = 44;
    static constexpr int kRowGap = 40;

    explicit SmartSettingViewController(QWidget *parent = nullptr);
    SmartSettingViewController(Collaborators collaborators, QWidget *parent = nullptr);

    void configUI() override;

    QScrollArea *scrollView() const { return m_scrollView; }
    QWidget *contentView() const { return m_contentView; }
    InputSettingView *inputView() const { return m_inputView; }
    // The five rows, top to bottom.
    QList<QWidget *> rows() const { return m_rows; }
    double lastInputViewHeight() const { return m_lastInputViewHeight; }
    double lastScrollViewHeight() const { return m_lastScrollViewHeight; }

    // Room for the rows' parts across, with the scroll bar's beside them.
    QSize minimumSizeHint() const override;

  protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void setRowInset(QLayout *column) const;
    void buildContentView();
    void addRow(QWidget *row, double height);
    void refreshUI();
    void fitDocument();

    Collaborators m_collaborators;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_contentView = nullptr;
    InputSettingView *m_inputView = nullptr;
    QList<QWidget *> m_rows;
    double m_lastInputViewHeight = 0;
    double m_lastScrollViewHeight = 0;
};
