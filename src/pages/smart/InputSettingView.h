#pragma once

#include "ui/QXBaseView.h"

#include <functional>
#include <utility>

class MASShortcutView;
class QXButton;
class QXLabel;
class QXPopUpButton;
class ShortcutBinder;

// The first row of the smart settings page: punctuation, typing-compatible
// and long-voice switches and the speech language; for keyboard-type
// receivers also the recorders of the three voice shortcuts. The recorders
// only record: the device link binds those keys.
class InputSettingView : public QXBaseView {
    Q_OBJECT
  public:
    using ReceiverIds = std::function<std::pair<qint64, qint64>()>;

    // receiverIds: the open receiver's vendor and product id; null: the
    // shared receiver link's. binder: null uses ShortcutBinder::shared().
    explicit InputSettingView(ReceiverIds receiverIds = {}, ShortcutBinder *binder = nullptr,
                              QWidget *parent = nullptr);
    ~InputSettingView() override;

    static constexpr double kPlainHeight = 4 * 69;
    static constexpr double kShortcutsHeight = 7 * 69;

    double viewHeight() const { return m_viewHeight; }
    // Run after the row re-decided its height, whether or not it changed.
    void setRefreshUIBlock(std::function<void()> block) { m_refreshUIBlock = std::move(block); }

    void configUI() override;
    void configData() override;
    void configTitle() override;
    void updateInputAudioNotification();
    // Shows the voice-shortcut block for keyboard-type receivers.
    void showShortcutsView();
    // Whether the receiver and device type call for the voice shortcuts.
    static bool wantsShortcuts(qint64 vid, qint64 pid, quint64 deviceType);

    void punctuationBtnClicked(QXButton *sender);
    void compatibleModeBtnClicked(QXButton *sender);
    void longVoiceModeBtnClicked(QXButton *sender);

    QXLabel *titleLabel() const { return m_titleLabel; }
    QXLabel *functionLabel1() const { return m_functionLabel1; }
    QXLabel *functionLabel2() const { return m_functionLabel2; }
    QXLabel *functionLabel6() const { return m_functionLabel6; }
    QXLabel *functionLabel7() const { return m_functionLabel7; }
    QXButton *punctuationBtn() const { return m_punctuationBtn; }
    QXButton *compatibleModeBtn() const { return m_compatibleModeBtn; }
    QXButton *longVoiceModeBtn() const { return m_longVoiceModeBtn; }
    QXPopUpButton *languageBtn() const { return m_languageBtn; }
    QWidget *shortcutsContentView() const { return m_shortcutsContentView; }
    MASShortcutView *shortcutsView(int index) const { return m_shortcutsViews[index]; }
    QXLabel *shortcutLabel(int index) const { return m_shortcutLabels[index]; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void buildShortcutsContentView();
    void layoutParts();

    ReceiverIds m_receiverIds;
    ShortcutBinder *m_binder;
    QXLabel *m_titleLabel = nullptr;
    QXLabel *m_functionLabel1 = nullptr;
    QXButton *m_punctuationBtn = nullptr;
    QXLabel *m_functionLabel2 = nullptr;
    QXPopUpButton *m_languageBtn = nullptr;
    QWidget *m_shortcutsContentView = nullptr;
    QXLabel *m_shortcutLabels[3] = {};
    QWidget *m_shortcutBoxes[3] = {};
    MASShortcutView *m_shortcutsViews[3] = {};
    QXLabel *m_functionLabel6 = nullptr;
    QXButton *m_compatibleModeBtn = nullptr;
    QXLabel *m_functionLabel7 = nullptr;
    QXButton *m_longVoiceModeBtn = nullptr;
    double m_viewHeight = 0;
    std::function<void()> m_refreshUIBlock;
};
