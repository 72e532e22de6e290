#pragma once

#include "pages/personal/CommandWordView.h"
#include "ui/QXBaseViewController.h"

class AddHotWordView;
class HotWordView;
class QLabel;
class QXButton;
class QXCommandViewModel;
class QXHotWordViewModel;

// The personalization page (view tag 3): the device's custom voice commands
// under the tab "指令词", and the hot words under "热词", whose tab button is
// hidden. Loading the page (at start-up) fetches the common command list for
// the voice command matcher; that is the run's only fetch of it. Its tabs and
// lists are made when it is first shown.
class PersonalitySettingViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    struct Collaborators {
        QXCommandViewModel *commands = nullptr; // null: the shared store
        QXHotWordViewModel *hotWords = nullptr; // null: the shared hot-word list
        // Opens the command editor for add and edit; without it the two do
        // nothing.
        CommandEditorOpener openCommandEditor;
    };

    explicit PersonalitySettingViewController(QWidget *parent = nullptr);
    explicit PersonalitySettingViewController(Collaborators collaborators, QWidget *parent = nullptr);
    ~PersonalitySettingViewController() override;

    void configData() override;
    void configUI() override;
    void configTitle() override;
    // Selects the command-word tab when sender is commandWordBtn, else the
    // hot-word tab.
    void typeBtnClicked(QXButton *sender);
    // Hands the command list its editor (whoever creates the page).
    void setCommandEditorOpener(CommandEditorOpener opener);

    QXButton *commandWordBtn();
    QXButton *hotWordBtn();
    QLabel *lineImageView();
    CommandWordView *commandWordView();
    QWidget *hotWordView();
    AddHotWordView *addHotWordView();
    HotWordView *hotWordListView();

  protected:
    void viewDidLoad() override;
    void loadLateViews() override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();
    QXCommandViewModel &commands() const;

    Collaborators m_collaborators;
    bool m_commandTabChosen = true;
    QXButton *m_commandWordBtn = nullptr;
    QXButton *m_hotWordBtn = nullptr;
    QLabel *m_lineImageView = nullptr;
    CommandWordView *m_commandWordView = nullptr;
    QWidget *m_hotWordView = nullptr;
    AddHotWordView *m_addHotWordView = nullptr;
    HotWordView *m_hotWordListView = nullptr;
};
