#pragma once

#include "pages/personal/CommandWordCellView.h"
#include "ui/QXBaseView.h"
#include "voice/QXVoiceCommandItem.h"

#include <functional>

class CommandWordTable;
class QXButton;
class QXCommandViewModel;

// Puts the command editor over host (the whole of it): on command, or on a
// new command when it is null. finished(true) comes after the editor saved,
// finished(false) after it was cancelled; the editor removes itself.
using CommandEditorOpener =
    std::function<void(QWidget *host, const QXVoiceCommandItemPtr &command, std::function<void(bool saved)> finished)>;

// The command-word tab of the personalization page: the device's custom voice
// commands from the command store, an add button above them, and per row an
// edit and a delete button. It keeps no list of its own; every reload reads
// the store again. The list is fetched at creation and whenever the device
// record is filled again (HadUSBInfoNotification).
class CommandWordView : public QXBaseView, public CommandWordCellViewDelegate {
    Q_OBJECT
  public:
    // commands: null uses the shared store.
    explicit CommandWordView(QXCommandViewModel *commands = nullptr, QWidget *parent = nullptr);
    ~CommandWordView() override;

    void setCommandEditorOpener(CommandEditorOpener opener) { m_openEditor = std::move(opener); }

    void configUI() override;
    void configData() override;
    void configTitle() override;

    void addCommandBtnClicked();
    void commandWordCellViewEditBtnClickedWithModel(CommandWordCellView *cell,
                                                    const QXVoiceCommandItemPtr &model) override;
    void commandWordCellViewDeleteBtnClickedWithModel(CommandWordCellView *cell,
                                                      const QXVoiceCommandItemPtr &model) override;
    void requestDeleteCustomizeCmd(const QXVoiceCommandItemPtr &model);
    void reloadData();

    QXButton *addCommandBtn() const { return m_addCommandBtn; }
    CommandWordTable *tableView() const { return m_tableView; }
    CommandWordCellView *cellAt(qint64 row) const;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXCommandViewModel &commands() const;
    void openEditor(const QXVoiceCommandItemPtr &command);
    void layoutParts();

    QXCommandViewModel *m_commands;
    CommandEditorOpener m_openEditor;
    QXButton *m_addCommandBtn = nullptr;
    CommandWordTable *m_tableView = nullptr;
};
