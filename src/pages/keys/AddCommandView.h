#pragma once

#include "cloud/KeySettingSubModel.h"
#include "ui/QXBaseView.h"
#include "voice/QXVoiceCommandItem.h"

#include <functional>
#include <memory>

class MASShortcutView;
class QXBackGroundView;
class QXButton;
class QXCommandViewModel;
class QXLabel;
class QXPopUpButton;
class QXTextField;
class ShortcutBinder;

// The command editor sheet, laid over a page: it dims the page and shows a
// card with the command type, the command word and the target. It either
// creates or edits one of the user's custom voice commands (through the voice
// command store), or, in key-target mode, edits the target of one key
// function and writes it into the function's attr0 for the key row to save.
// A sheet is used once; it removes itself when it is done.
class AddCommandView : public QXBaseView {
    Q_OBJECT
  public:
    // Null members take the shared instances.
    struct Collaborators {
        QXCommandViewModel *store = nullptr;
        ShortcutBinder *binder = nullptr;
    };
    using FinishBlock = std::function<void(bool saved)>;

    explicit AddCommandView(QWidget *parent = nullptr);
    explicit AddCommandView(Collaborators collaborators, QWidget *parent = nullptr);
    ~AddCommandView() override;

    // Opens a sheet over the whole of host for a new voice command (item
    // null) or for editing item. `finished(true)` after the command was
    // saved, `finished(false)` after the cloud refused it; not called on
    // cancel.
    static AddCommandView *openVoiceCommand(QWidget *host, const QXVoiceCommandItemPtr &item, FinishBlock finished);
    static AddCommandView *openVoiceCommand(QWidget *host, const QXVoiceCommandItemPtr &item, FinishBlock finished,
                                            Collaborators collaborators);
    // Opens a sheet over host for a key function's target of the given type
    // index; `finished(true)` once the target is in the option's attr0.
    static AddCommandView *openKeyTarget(QWidget *host, const KeySettingSubModelPtr &option, qint64 typeIndex,
                                         FinishBlock finished);
    static AddCommandView *openKeyTarget(QWidget *host, const KeySettingSubModelPtr &option, qint64 typeIndex,
                                         FinishBlock finished, Collaborators collaborators);

    // Key-target mode; comes before setModel.
    void setIsFromMouseSetting(bool flag);
    bool isFromMouseSetting() const { return m_isFromMouseSetting; }
    // The key function whose target is edited; comes before setModel.
    void setKeySubModel(const KeySettingSubModelPtr &option) { m_keySubModel = option; }
    KeySettingSubModelPtr keySubModel() const { return m_keySubModel; }
    // Loads the sheet from the command (null: a new one).
    void setModel(const QXVoiceCommandItemPtr &item);
    QXVoiceCommandItemPtr model() const { return m_model; }
    void setAddOrModifyFinishBlock(FinishBlock block) { m_finish = std::move(block); }

    void selectMenuWithIndex(qint64 index);
    void moreBtnClicked();
    void createBtnClicked();
    void cancelBtnClicked();

    void configUI() override;
    void configTitle() override;

    // The target of a shortcut: compact JSON with "keyCode",
    // "modifierFlags" and "modifierFlagsString".
    static QString shortcutJson(quint16 keyCode, quint64 modifierFlags, const QString &modifierFlagsString);
    // Remembers where a file or folder target lives, under the target's
    // text, as the opener of such targets reads it: the local path of an
    // existing file or folder; anything else removes the entry.
    static void writeBookmark(const QString &target);

    QXPopUpButton *typeBtn() const { return m_typeBtn; }
    QXTextField *wordTextField() const { return m_wordTextField; }
    QXTextField *pathTextField() const { return m_pathTextField; }
    MASShortcutView *shortcutsView() const { return m_shortcutsView; }
    QXButton *moreBtn() const { return m_moreBtn; }
    QXButton *createBtn() const { return m_createBtn; }
    QXButton *cancelBtn() const { return m_cancelBtn; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *wordView() const { return m_wordView; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    struct Pending;
    void layoutCard();
    QString recordedShortcutJson() const;
    bool targetIsIncomplete(qint64 type) const;
    void requestCreateCustomizeCmd(const QXVoiceCommandItemPtr &item);
    void finishAndRemove(bool saved);
    QXCommandViewModel &store() const;

    Collaborators m_collaborators;
    QXVoiceCommandItemPtr m_model;
    KeySettingSubModelPtr m_keySubModel;
    bool m_isFromMouseSetting = false;
    FinishBlock m_finish;
    // Shared with a store request in flight, which outlives a cancelled sheet.
    std::shared_ptr<Pending> m_pending;

    QXBackGroundView *m_bgView = nullptr;
    QWidget *m_contentView = nullptr;
    QXLabel *m_titleLabel = nullptr;
    QXLabel *m_functionLabel1 = nullptr;
    QXLabel *m_functionLabel2 = nullptr;
    QXLabel *m_functionLabel3 = nullptr;
    QXPopUpButton *m_typeBtn = nullptr;
    QWidget *m_wordView = nullptr;
    QXTextField *m_wordTextField = nullptr;
    QWidget *m_pathView = nullptr;
    QXTextField *m_pathTextField = nullptr;
    QXButton *m_moreBtn = nullptr;
    MASShortcutView *m_shortcutsView = nullptr;
    QXButton *m_createBtn = nullptr;
    QXButton *m_cancelBtn = nullptr;
    int m_contentViewHeight = 410;
};
