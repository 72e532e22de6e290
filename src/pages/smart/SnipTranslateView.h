#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class MASShortcutView;
class QXButton;
class QXLabel;
class QXPopUpButton;
class ShortcutBinder;

// The screenshot-translation row: its switch, the language recognized in the
// captured image, the language it is translated into, and the recorder of
// the global shortcut that starts the snip.
class SnipTranslateView : public QXBaseView {
    Q_OBJECT
  public:
    static const QString kSnipShortcutKey;

    // snipAction: what a press of the shortcut runs; the application frame
    // hands in its own, so that every binding of the key runs the same steps.
    // binder: null uses ShortcutBinder::shared().
    explicit SnipTranslateView(std::function<void()> snipAction, ShortcutBinder *binder = nullptr,
                               QWidget *parent = nullptr);
    ~SnipTranslateView() override;

    double viewHeight() const { return m_viewHeight; }
    // Runs after the user turned the switch on or off; the application frame
    // grabs or gives back the chord with it.
    void setSwitchChanged(std::function<void()> changed) { m_switchChanged = std::move(changed); }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void switchBtnClicked(QXButton *sender);
    // The translation window picked another target: the target pop-up only.
    void updateSnipTranslateIndexNotification();
    // A new recognition list came from the cloud: the source pop-up only.
    void updateSnipFromTranslateIndexNotification();

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXButton *switchBtn() const { return m_switchBtn; }
    QXPopUpButton *fromLanguageBtn() const { return m_fromLanguageBtn; }
    QXPopUpButton *toLanguageBtn() const { return m_toLanguageBtn; }
    QXLabel *functionLabel1() const { return m_functionLabel1; }
    MASShortcutView *shortcutsView() const { return m_shortcutsView; }
    QWidget *recorderBox() const { return m_recorderBox; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    std::function<void()> m_snipAction;
    std::function<void()> m_switchChanged;
    ShortcutBinder &m_binder;
    QXLabel *m_titleLabel = nullptr;
    QXButton *m_switchBtn = nullptr;
    QXPopUpButton *m_fromLanguageBtn = nullptr;
    QXPopUpButton *m_toLanguageBtn = nullptr;
    QXButton *m_arrowBtn = nullptr;
    QXLabel *m_functionLabel1 = nullptr;
    QWidget *m_recorderBox = nullptr;
    MASShortcutView *m_shortcutsView = nullptr;
    double m_viewHeight = 0;
};
