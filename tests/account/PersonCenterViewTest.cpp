/*
 * Tests the personal-centre shell QXPersonCenterView. The fixture builds the shell over the rig's
 * recognizer and SQLite store and shows it at 800x600. Each test then drives it through its four
 * tab buttons and the member-info bar's password and recharge buttons. shown(), tabColours() and
 * selectedAt() turn the shell's state into ordered lists, so each expectation compares whole
 * lists: visible content panels, the tabs' title colours, the current button. Screenshots moves
 * the shell into a dark host for each of four languages and saves a PNG.
 */
#include "TranscribeRig.h"
#include "common/PostedWork.h"

#include "account/center/QXCollectionView.h"
#include "account/center/QXLoginView.h"
#include "account/center/QXModifyPasswordView.h"
#include "account/center/QXPersonCenterView.h"
#include "account/center/QXPersonThesaurusView.h"
#include "account/center/QXRechargeRecordView.h"
#include "account/center/QXRechargeView.h"
#include "account/center/QXTransferRecordView.h"
#include "account/center/QXUserInfoView.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXButton.h"
#include "ui/QXUiNotifications.h"

#include <QDir>
#include <QImage>

#include <iostream>

namespace {

// The title colours expected for the selected tab and for the other tabs; the unselected one is
// white at alpha 204.
const QColor kSelected(0, 175, 204);
const QColor kUnselected(255, 255, 255, 204);

// The TranscribeRig base is built before SetUp runs, so asr and store already exist when the shell
// is made.
class PersonCenterView : public ::testing::Test, public TranscribeRig {
  protected:
    void SetUp() override
    {
        // The shell takes the transcription panel's Collaborators, so its first tab runs on the
        // rig's recognizer and store.
        shell = std::make_unique<QXPersonCenterView>(QXTransferAudioView::Collaborators{asr.get(), store.get()});
        shell->resize(800, 600);
        shell->show(); // a hidden widget gets its resize only when shown
    }
    void TearDown() override
    {
        // The shell is destroyed here, before the rig's destructor tears down its services. The
        // language is then put back to index 0 for tests that changed it.
        shell.reset();
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    }

    // Which content panels are shown: "password", "recharge", "transfer",
    // "records", "words", "payments".
    QStringList shown() const
    {
        QStringList names;
        // A null slot and a hidden panel are both skipped, so a tab with no view adds nothing to
        // the list.
        const auto add = [&](QWidget *w, const char *name) {
            if (w && !w->isHidden())
                names << name;
        };
        // The fixed order makes a comparison against a QStringList order-sensitive, so two visible
        // panels would show up as a two-name list.
        add(shell->modifyPasswordView(), "password");
        add(shell->rechargeView(), "recharge");
        add(shell->transferAudioView(), "transfer");
        add(shell->transferRecordView(), "records");
        add(shell->personThesaurusView(), "words");
        add(shell->rechargeRecordView(), "payments");
        return names;
    }
    QList<QColor> tabColours() const
    {
        QList<QColor> colours;
        // btnArray's order is the tab order, as the first test checks.
        for (QXButton *tab : shell->btnArray())
            colours << tab->titleColor();
        return colours;
    }
    static QList<QColor> selectedAt(int index)
    {
        // Four tabs are assumed. For example, selectedAt(2) gives {unselected, unselected,
        // selected, unselected}.
        QList<QColor> colours(4, kUnselected);
        colours[index] = kSelected;
        return colours;
    }

    std::unique_ptr<QXPersonCenterView> shell;
};

// The default state: only the transcription panel shows, tab 0 is selected and the login view is
// hidden.
TEST_F(PersonCenterView, StartsOnTheTranscriptionTab)
{
    EXPECT_EQ(shown(), QStringList{"transfer"});
    EXPECT_EQ(tabColours(), selectedAt(0));
    EXPECT_EQ(shell->currentSelectBtn(), shell->transferAudioBtn());
    EXPECT_TRUE(shell->loginView()->isHidden());
    EXPECT_EQ(shell->btnArray(), (QList<QXButton *>{shell->transferAudioBtn(), shell->transferRecordBtn(),
                                                     shell->personThesaurusBtn(), shell->rechargeRecordBtn()}));
    QStringList titles;
    for (QXButton *tab : shell->btnArray())
        titles << tab->title();
    EXPECT_EQ(titles, (QStringList{"转写音频", "转写记录", "个人词库", "充值记录"}));
    // Bottom to top: login, member info, tabs, password, recharge, transcription.
    QList<QWidget *> order;
    // children() lists children in creation order, and qobject_cast drops non-widget children. The
    // expected order is therefore also the stacking order, since later siblings paint above
    // earlier ones unless raised.
    for (QObject *child : shell->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            order << w;
    EXPECT_EQ(order, (QList<QWidget *>{shell->loginView(), shell->userInfoView(), shell->transferAudioBtn(),
                                        shell->transferRecordBtn(), shell->personThesaurusBtn(),
                                        shell->rechargeRecordBtn(), shell->modifyPasswordView(),
                                        shell->rechargeView(), shell->transferAudioView()}));
}

TEST_F(PersonCenterView, PanelsAndTabsArePlacedFromTheShellsEdges)
{
    // The login view covers the whole shell, and the member-info strip is the top 70 pixels.
    EXPECT_EQ(shell->loginView()->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(shell->userInfoView()->geometry(), QRect(0, 0, 800, 70));
    for (int i = 0; i < 4; ++i) {
        const QRect tab = shell->btnArray()[i]->geometry();
        // The tabs sit 60 pixels apart from y=110, so tab 3's top-left is (20, 290).
        EXPECT_EQ(tab.topLeft(), QPoint(20, 110 + 60 * i)) << i;
        EXPECT_EQ(tab.height(), 20);
    }
    // The content area runs from x=140 to the right edge (800-140=660) and from y=110 to the
    // bottom (600-110=490). The recharge panel is narrower and starts further left.
    EXPECT_EQ(shell->transferAudioView()->geometry(), QRect(140, 110, 660, 490));
    EXPECT_EQ(shell->modifyPasswordView()->geometry(), QRect(140, 110, 660, 490));
    EXPECT_EQ(shell->rechargeView()->geometry(), QRect(100, 110, 375, 490));
}

TEST_F(PersonCenterView, AnEmptySlotLeavesTheContentAreaEmpty)
{
    // Tabs 1 to 3 have no view by default. Clicking one hides the transcription panel and shows
    // nothing, but the tab is still selected and coloured.
    for (int tab : {1, 2, 3}) {
        shell->btnArray()[tab]->click();
        EXPECT_TRUE(shown().isEmpty()) << tab;
        EXPECT_EQ(tabColours(), selectedAt(tab)) << tab;
        EXPECT_EQ(shell->currentSelectBtn(), shell->btnArray()[tab]);
    }
    // Going back to tab 0 shows the transcription panel again.
    shell->transferAudioBtn()->click();
    EXPECT_EQ(shown(), QStringList{"transfer"});
}

TEST_F(PersonCenterView, ChangePasswordReplacesTheTabContentUntilATabIsClicked)
{
    // The password panel takes the content area but leaves tab 0 selected and coloured.
    shell->userInfoView()->modifyPasswordBtn()->click();
    EXPECT_EQ(shown(), QStringList{"password"});
    EXPECT_EQ(tabColours(), selectedAt(0));
    EXPECT_EQ(shell->currentSelectBtn(), shell->transferAudioBtn());
    shell->modifyPasswordView()->saveBtn()->click();
    EXPECT_EQ(shown(), QStringList{"password"}) << "saving changes nothing in the shell";
    // Any tab click hides the password panel in favour of that tab's slot, which is empty for tab
    // 2.
    shell->personThesaurusBtn()->click();
    EXPECT_TRUE(shown().isEmpty());
    shell->userInfoView()->modifyPasswordBtn()->click();
    // Cancel goes back to the selected tab's slot rather than to tab 0.
    shell->modifyPasswordView()->cancelBtn()->click();
    EXPECT_TRUE(shown().isEmpty()) << "back to tab 3's empty slot";
    EXPECT_EQ(tabColours(), selectedAt(2));
}

TEST_F(PersonCenterView, CancelInTheRechargePanelGoesBackToTheSelectedTabsPlaceholder)
{
    // The view is parented to the shell, so it goes with the shell.
    auto *words = new QXPersonThesaurusView(shell.get());
    // This frame is set by the test so that a later check can show the shell never moved it.
    words->setGeometry(300, 300, 50, 50);
    shell->setPersonThesaurusView(words);
    shell->personThesaurusBtn()->click();
    EXPECT_EQ(shown(), QStringList{"words"});
    shell->userInfoView()->rechargeBtn()->click();
    EXPECT_EQ(shown(), QStringList{"recharge"});
    shell->rechargeView()->sureBtn()->click();
    EXPECT_EQ(shown(), QStringList{"recharge"}) << "confirming changes nothing in the shell";
    shell->rechargeView()->cancelBtn()->click();
    EXPECT_EQ(shown(), QStringList{"words"});
    EXPECT_EQ(tabColours(), selectedAt(2));
    EXPECT_EQ(words->geometry(), QRect(300, 300, 50, 50)) << "the shell gives a placeholder no frame";
    shell->transferRecordBtn()->click();
    // Selecting another tab hides this tab's placeholder.
    EXPECT_TRUE(words->isHidden());
}

TEST_F(PersonCenterView, EveryRechargeClickResetsThePanel)
{
    shell->userInfoView()->rechargeBtn()->click();
    // Moves the collection's selection away from index 0 before the second recharge click.
    shell->rechargeView()->collectionView()->selectItemAtIndex(5, false);
    shell->userInfoView()->rechargeBtn()->click(); // already shown
    // The second click resets the selection to 0 even though the panel was already visible.
    EXPECT_EQ(shell->rechargeView()->collectionView()->selectedIndex(), 0);
    EXPECT_EQ(shown(), QStringList{"recharge"});
}

TEST_F(PersonCenterView, PlaceholdersShowWithTheirTabs)
{
    // Placeholders for tabs 1 and 3; each shows only with its own tab.
    auto *records = new QXTransferRecordView(shell.get());
    auto *payments = new QXRechargeRecordView(shell.get());
    shell->setTransferRecordView(records);
    shell->setRechargeRecordView(payments);
    shell->transferRecordBtn()->click();
    EXPECT_EQ(shown(), QStringList{"records"});
    shell->rechargeRecordBtn()->click();
    EXPECT_EQ(shown(), QStringList{"payments"});
    // The password panel hides whichever placeholder is showing.
    shell->userInfoView()->modifyPasswordBtn()->click();
    EXPECT_EQ(shown(), QStringList{"password"});
}

TEST_F(PersonCenterView, ANewLanguageRetitlesTheTabsAndKeepsTheirColours)
{
    shell->personThesaurusBtn()->click();
    // Index 2 gives the English titles below once the retitle notification is posted.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(shell->personThesaurusBtn()->title(), "My word list");
    EXPECT_EQ(shell->transferAudioBtn()->title(), "Transcribe audio");
    // Retitling keeps the selected tab's colour.
    EXPECT_EQ(tabColours(), selectedAt(2));
    // Each tab must be at least as wide as its new title's advance in its own font, so a longer
    // translation is not clipped.
    for (QXButton *tab : shell->btnArray())
        EXPECT_GE(tab->width(), tab->fontMetrics().horizontalAdvance(tab->title())) << tab->title().toStdString();
}

// The shell in the languages whose tab titles run longest.
TEST_F(PersonCenterView, Screenshots)
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/account");
    QDir().mkpath(dir);
    // Each pair is the language code used in the file name and the UI language index.
    for (const auto &[code, index] : {std::pair{"zh_Hans", 0}, {"en", 2}, {"de", 7}, {"ru", 5}}) {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(index);
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
        // A fresh host for each language. The shell is lent to it and taken back before the host
        // is destroyed, so the host never deletes a shell the unique_ptr still owns.
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        // The dark window colour the shell is rendered on.
        palette.setColor(QPalette::Window, QColor(28, 28, 29));
        host.setPalette(palette);
        shell->setParent(&host);
        host.resize(800, 600);
        shell->resize(800, 600);
        host.show();
        // Lets queued layout and retitle work run before the grab.
        ASSERT_TRUE(runPostedWork());
        const QString path = dir + QStringLiteral("/person-center-") + QString::fromLatin1(code) + ".png";
        // grab() renders the host with the shell inside it.
        ASSERT_TRUE(host.grab().toImage().save(path));
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
        // The titles stay left of the content panel.
        for (QXButton *tab : shell->btnArray())
            EXPECT_LT(tab->geometry().right(), shell->transferAudioView()->geometry().left()) << code;
        // Detaches the shell so the host's destruction at the end of the iteration leaves it
        // alive.
        shell->setParent(nullptr);
    }
}

} // namespace
