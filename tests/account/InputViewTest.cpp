// The account input row: the value rule of its three types and the resend
// countdown on the scheduler.

#include "AccountRig.h"

#include "account/sheets/QXInputView.h"
#include "ui/QXButton.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXTextField.h"

namespace {

struct InputViewTest : ::testing::Test {
    AccountRig rig;

    // The types as these tests use them: 0 is the account row with a clear button, 1 the password
    // row with a show/mask button, and 2 the code row with a send button.
    static std::unique_ptr<QXInputView> row(quint64 type)
    {
        auto view = std::make_unique<QXInputView>();
        view->setInputType(type);
        view->resize(330, 35);
        return view;
    }
};

} // namespace

TEST_F(InputViewTest, PasswordRowReadsTheFieldThatWasVisibleLast)
{
    auto view = row(1);
    view->setStringValue(QStringLiteral("secret 1"));
    EXPECT_EQ(view->secureTextField()->text(), "secret 1");
    EXPECT_TRUE(view->textField()->isHidden());

    // stringValue reads whichever field is showing, so it must still give the masked field's text
    // after the switch.
    AccountRig::click(view->rightBtn()); // show
    EXPECT_FALSE(view->textField()->isHidden());
    EXPECT_TRUE(view->secureTextField()->isHidden());
    EXPECT_EQ(view->stringValue(), "secret 1");

    view->textField()->setText(QStringLiteral("secret 2 "));
    EXPECT_EQ(view->stringValue(), "secret 2 ");
    // Masking again copies the plain field's text, trailing space included, into the secure field.
    AccountRig::click(view->rightBtn()); // mask again: the edit goes along
    EXPECT_EQ(view->secureTextField()->text(), "secret 2 ");
    EXPECT_EQ(view->stringValue(), "secret 2 ");
}

TEST_F(InputViewTest, AccountRowClearButtonEmptiesTheField)
{
    auto view = row(0);
    view->setStringValue(QStringLiteral("  a@b "));
    EXPECT_EQ(view->stringValue(), "  a@b "); // as typed, not trimmed
    AccountRig::click(view->rightBtn());
    EXPECT_EQ(view->stringValue(), "");
}

// Without a send block the click starts nothing: the button stays enabled, its title stays the
// same and no timer is scheduled.
TEST_F(InputViewTest, CodeRowWithoutABlockDoesNothing)
{
    auto view = row(2);
    AccountRig::click(view->rightBtn());
    EXPECT_TRUE(view->rightBtn()->isEnabled());
    EXPECT_EQ(view->rightBtn()->title(), "发送验证码");
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
}

TEST_F(InputViewTest, CountdownRunsFrom59To1AndComesBackAtTheSixtiethTick)
{
    auto view = row(2);
    int sends = 0;
    view->setGetVerifyCodeBlock([&] { ++sends; });
    AccountRig::click(view->rightBtn());
    EXPECT_EQ(sends, 1);

    // The click only ran the block. The countdown starts here, and its first title change comes
    // one second later.
    view->getVerificationCode();
    EXPECT_FALSE(view->rightBtn()->isEnabled());
    EXPECT_EQ(view->rightBtn()->title(), "发送验证码"); // no tick at once
    QStringList titles;
    // Fifty-nine one-second steps. Title 0 reads 59s, title 29 reads 59−29 = 30s, and the last
    // one, title 58, reads 1s.
    for (int second = 1; second <= 59; ++second) {
        rig.scheduler.advance(1000);
        titles << view->rightBtn()->title();
        ASSERT_FALSE(view->rightBtn()->isEnabled()) << second;
    }
    EXPECT_EQ(titles.first(), "59s后重新获取");
    EXPECT_EQ(titles.at(29), "30s后重新获取");
    EXPECT_EQ(titles.last(), "1s后重新获取");
    // The sixtieth tick gives the button back and leaves no timer pending.
    rig.scheduler.advance(1000);
    EXPECT_TRUE(view->rightBtn()->isEnabled());
    EXPECT_EQ(view->rightBtn()->title(), "发送验证码");
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
}

TEST_F(InputViewTest, SecondStartBeginsAgainFrom60AndADestroyedRowLeavesNoTimer)
{
    auto view = row(2);
    view->getVerificationCode();
    rig.scheduler.advance(10'000);
    EXPECT_EQ(view->rightBtn()->title(), "50s后重新获取");
    // A second start at 50s replaces the timer instead of adding one: one is still pending, and
    // the next tick reads 59s again.
    view->getVerificationCode();
    EXPECT_EQ(rig.scheduler.pendingCount(), 1);
    rig.scheduler.advance(1000);
    EXPECT_EQ(view->rightBtn()->title(), "59s后重新获取");

    // Destroying the row cancels its timer, so no tick can reach a deleted button.
    view.reset();
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
}

TEST_F(InputViewTest, TicksTakeTheCurrentLanguage)
{
    auto view = row(2);
    view->getVerificationCode();
    // The language changes between two ticks, so the next title is built in the language of index
    // 2.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    rig.scheduler.advance(1000);
    EXPECT_EQ(view->rightBtn()->title(), "59s to resend");
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}
