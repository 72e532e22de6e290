// The member bar and the change-password form of the personal centre: fixed
// texts, the host's blocks, and masked fields that keep what was typed.

#include "account/AccountRig.h"

#include "account/center/QXModifyPasswordView.h"
#include "account/center/QXUserInfoView.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXUiNotifications.h"

#include <QLabel>

namespace {

// Fixture for both suites below. The AccountRig member is built before each test's widgets and
// destroyed after them.
struct CenterPanelTest : ::testing::Test {
    AccountRig rig;

    // Puts the UI language back to index 0 after every test, so a test that switched languages
    // cannot leave later tests reading translated titles where they expect the untranslated keys.
    ~CenterPanelTest() override { QXLanguageManager::sharedInstance().setUiLanguageIndex(0); }

    // Setting the index only changes what later lookups return. Posting kUpdateTitleNotification
    // afterwards is what makes panels that already exist retitle themselves, so both steps are
    // needed, in this order.
    static void changeLanguage(int index)
    {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(index);
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    }
};

using MemberBarTest = CenterPanelTest;
using ModifyPasswordTest = CenterPanelTest;

// Collects the bar's five visible texts in one fixed order, so a single comparison checks all of
// them: nickname, modify-password title, duration tip, duration value, recharge title.
QStringList memberTexts(QXUserInfoView &bar)
{
    return {bar.nickNameLabel()->text(), bar.modifyPasswordBtn()->title(), bar.durtionTimeTipLabel()->text(),
            bar.durtionTimeLabel()->text(), bar.rechargeBtn()->title()};
}

// Runs each key through rozAppLocalizedString in the same order, which gives the texts the bar
// should show after a language change.
QStringList lookedUp(const QStringList &keys)
{
    QStringList texts;
    for (const QString &key : keys)
        texts << rozAppLocalizedString(key);
    return texts;
}

} // namespace

TEST_F(MemberBarTest, ShowsItsFixedTextsInTheUiLanguage)
{
    QXUserInfoView bar;
    // At index 0 the bar shows the keys as they are. "1024" is looked up like the others, yet the
    // test expects the duration value to stay "1024" after the switch.
    const QStringList keys = {"昵称", "修改密码", "可用时长(分钟):", "1024", "充值"};
    EXPECT_EQ(memberTexts(bar), keys);

    changeLanguage(2);
    EXPECT_EQ(memberTexts(bar), lookedUp(keys));
    // Language 2 must give a title that differs from the key. Otherwise the comparison with
    // lookedUp would pass even if no retitling had happened.
    EXPECT_NE(bar.modifyPasswordBtn()->title(), "修改密码");
    EXPECT_EQ(bar.durtionTimeLabel()->text(), "1024");
}

// The counters are checked after each click, so a button that fired both blocks, or its own block
// twice, would be caught.
TEST_F(MemberBarTest, EachButtonCallsItsOwnBlockOnce)
{
    QXUserInfoView bar;
    int modify = 0;
    int recharge = 0;
    bar.setModifyPasswordBlock([&] { ++modify; });
    bar.setRechargeBlock([&] { ++recharge; });

    AccountRig::click(bar.modifyPasswordBtn());
    EXPECT_EQ(modify, 1);
    EXPECT_EQ(recharge, 0);
    AccountRig::click(bar.rechargeBtn());
    EXPECT_EQ(modify, 1);
    EXPECT_EQ(recharge, 1);
}

TEST_F(MemberBarTest, ButtonsWithoutBlocksDoNothing)
{
    QXUserInfoView bar;
    bar.resize(700, 70);
    AccountRig::click(bar.modifyPasswordBtn());
    AccountRig::click(bar.rechargeBtn());
    // A block getter that converts to false means clicking an empty button did not install
    // anything.
    EXPECT_FALSE(bar.modifyPasswordBlock());
    EXPECT_FALSE(bar.rechargeBlock());
    EXPECT_EQ(memberTexts(bar).first(), "昵称");

    // One block set: the other button still calls nothing.
    int recharge = 0;
    // With only the recharge block set, a click on the modify button must still leave the recharge
    // counter at 0.
    bar.setRechargeBlock([&] { ++recharge; });
    AccountRig::click(bar.modifyPasswordBtn());
    EXPECT_EQ(recharge, 0);
}

TEST_F(MemberBarTest, DrawsARoundedDarkBar)
{
    QXUserInfoView bar;
    bar.resize(700, 70);
    QImage shot(bar.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    bar.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre of a 700 x 70 bar, at (350, 35), gives the fill colour. The shot starts
    // transparent, so the corner pixel keeps alpha 0 wherever the rounded shape does not paint.
    EXPECT_EQ(shot.pixelColor(350, 35), QColor(34, 34, 36));
    EXPECT_EQ(shot.pixelColor(0, 0).alpha(), 0); // the corner is cut off
}

TEST_F(ModifyPasswordTest, ThreeMaskedEmptyFieldsEachOverAWideRule)
{
    QXModifyPasswordView panel;
    panel.resize(560, 320);
    // All QLabel children are collected once. The one-pixel rules under the fields are among them.
    const QList<QLabel *> rules = panel.findChildren<QLabel *>();
    for (QXSecureTextField *field : {panel.textField1(), panel.textField2(), panel.textField3()}) {
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        EXPECT_EQ(field->size(), QSize(140, 20));
        // The expected rule starts at the field's x, on the first row below the field; bottom() is
        // inclusive, hence + 1. For example, a field at y 50 that is 20 high has bottom 69, so its
        // rule must sit at y 70, 220 wide and 1 high.
        const QRect under(field->x(), field->geometry().bottom() + 1, 220, 1);
        // On failure, the field's y is printed to show which of the three fields had no matching
        // rule.
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](QLabel *r) { return r->geometry() == under; }))
            << field->y();
    }
    EXPECT_EQ(panel.tipLabel1()->text(), "请输入原始密码");
    EXPECT_EQ(panel.tipLabel2()->text(), "请输入新密码");
    EXPECT_EQ(panel.tipLabel3()->text(), "请再次输入新密码");
    EXPECT_EQ(panel.cancelBtn()->title(), "取消");
    EXPECT_EQ(panel.saveBtn()->title(), "保存");
}

// The block shows the panel again. So the panel ends up visible only if hiding happened before the
// block ran, not after it.
TEST_F(ModifyPasswordTest, CancelHidesThePanelBeforeItsBlockRuns)
{
    QXModifyPasswordView panel;
    panel.show();
    bool hiddenInBlock = false;
    int calls = 0;
    panel.setCancelBlock([&] {
        ++calls;
        hiddenInBlock = panel.isHidden();
        panel.show();
    });
    AccountRig::click(panel.cancelBtn());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenInBlock);
    EXPECT_FALSE(panel.isHidden());

    // With the block cleared, a cancel click still hides the panel.
    panel.setCancelBlock(nullptr);
    AccountRig::click(panel.cancelBtn());
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(ModifyPasswordTest, SaveOnlyCallsItsBlockAndKeepsEverything)
{
    QXModifyPasswordView panel;
    panel.show();
    panel.textField2()->setText(QStringLiteral("new one"));
    panel.textField3()->setText(QStringLiteral("another"));
    // The first click runs with no sure block set and must change nothing, which the checks after
    // the second click also cover.
    AccountRig::click(panel.saveBtn()); // no block: nothing at all
    int calls = 0;
    panel.setSureBlock([&] { ++calls; });
    AccountRig::click(panel.saveBtn());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel.isHidden());
    // The first field was never filled and stays empty; saving clears or checks none of the
    // fields.
    EXPECT_EQ(panel.textField1()->text(), "");
    EXPECT_EQ(panel.textField2()->text(), "new one");
    EXPECT_EQ(panel.textField3()->text(), "another");
}

TEST_F(ModifyPasswordTest, ALanguageChangeKeepsTheTypedTextMasked)
{
    QXModifyPasswordView panel;
    panel.show();
    // The first field gets focus and real keystrokes, while the second is filled with setText, so
    // both ways of entering text are covered.
    panel.textField1()->setFocus();
    QTest::keyClicks(panel.textField1(), QStringLiteral("old pw"));
    panel.textField2()->setText(QStringLiteral("n3w"));

    changeLanguage(7);
    EXPECT_EQ(panel.tipLabel1()->text(), rozAppLocalizedString(QStringLiteral("请输入原始密码")));
    // Language 7 must translate this key, or the retitling check above would prove nothing.
    EXPECT_NE(panel.tipLabel1()->text(), "请输入原始密码");
    EXPECT_EQ(panel.saveBtn()->title(), rozAppLocalizedString(QStringLiteral("保存")));
    EXPECT_EQ(panel.textField1()->text(), "old pw");
    EXPECT_EQ(panel.textField2()->text(), "n3w");
    EXPECT_EQ(panel.textField3()->text(), "");
    for (QXSecureTextField *field : {panel.textField1(), panel.textField2()}) {
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        // For non-empty text, displayText differs from text only when the masking is really
        // applied, which echoMode alone does not show.
        EXPECT_NE(field->displayText(), field->text());
    }
}
