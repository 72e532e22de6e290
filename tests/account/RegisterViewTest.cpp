// The registration and password-reset sheets: their checks, the code
// request with its countdown, and what a late reply may still do.

#include "AccountRig.h"
#include "common/RepliesHandled.h"
#include "common/RowName.h"

#include "account/QXAccountNotifications.h"
#include "account/sheets/ForgetPasswordView.h"
#include "account/sheets/LoginView.h"
#include "account/sheets/QXSheetKit.h"
#include "account/sheets/QXInputView.h"
#include "account/sheets/RegisterView.h"
#include "cloud/QXLoginResultModel.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/ViewAnimation.h"

#include <QPointer>

namespace {

// One row of form input: name titles the parameterised test, and agreed is the wanted state of the
// agreement box.
struct Filled {
    const char *name;
    QString account, code, password, confirmation;
    bool agreed;
    QString expected; // the alert, "message | detail"
};

// Every field is written, so an empty string clears what an earlier row typed.
void fill(RegisterView &sheet, const Filled &f)
{
    sheet.accountInputView()->setStringValue(f.account);
    sheet.codeInputView()->setStringValue(f.code);
    sheet.passwordInputView()->setStringValue(f.password);
    sheet.passwordConfirmInputView()->setStringValue(f.confirmation);
    // The box is toggled only when its state differs, and through a click as the user does. A row
    // with agreed false therefore unticks a ticked box.
    if (sheet.checkBtn()->isChecked() != f.agreed)
        AccountRig::click(sheet.checkBtn());
}

// The base fixture. AccountRig supplies the peer, alerts, secrets, workspace and virtual
// scheduler.
struct RegisterViewTest : ::testing::Test {
    AccountRig rig;
    // Declared after rig, host is destroyed first, so the sheets on it go before the rig does.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();

    // Creates the sheet as a child of a 700x510 host, covering it. The QPointer lets tests see
    // when a sheet deletes itself: it turns null.
    template <class Sheet>
    QPointer<Sheet> open()
    {
        host->resize(700, 510);
        auto *sheet = new Sheet(host.get());
        sheet->setGeometry(0, 0, 700, 510);
        return sheet;
    }
};

// The same fixture, run once per kChecks row.
struct RegisterChecks : RegisterViewTest, ::testing::WithParamInterface<Filled> {};

// Each check alone: every earlier field is right, so the first failing one
// is the one named.
const Filled kChecks[] = {
    {"NoAccount", "", "", "", "", false, "信息不能为空 | 请填写手机号/邮箱"},
    {"NoCode", "13800000000", "", "", "", false, "信息不能为空 | 请填写验证码"},
    {"NoPassword", "13800000000", "1234", "", "", false, "信息不能为空 | 请填写密码"},
    {"NoConfirmation", "13800000000", "1234", "pw", "", false, "信息不能为空 | 请填写确认密码"},
    {"CaseDiffers", "13800000000", "1234", "pw", "PW", true, "两次输入密码不一致 | "},
    {"TrailingSpace", "13800000000", "1234", "pw", "pw ", true, "两次输入密码不一致 | "},
    {"NotAgreed", "13800000000", "1234", "pw", "pw", false,
     "请先阅读并同意<<Quellix隐私政策>>及<<Quellix用户服务协议>> | "},
};

} // namespace

TEST_P(RegisterChecks, FirstFailingCheckAloneIsShownAndNothingIsSent)
{
    QPointer<RegisterView> sheet = open<RegisterView>();
    fill(*sheet, GetParam());
    // Exactly one field is wrong, so the single alert must name that field.
    AccountRig::click(sheet->registerBtn());
    // A list of exactly one alert shows that later checks do not also fire.
    EXPECT_EQ(rig.alertTexts(), QStringList{GetParam().expected});
    // Runs pending work so a request the click had queued would reach the peer before the check.
    AccountRig::drain();
    EXPECT_TRUE(rig.peer.requests().isEmpty());
    // A failed check leaves the form as typed.
    EXPECT_EQ(sheet->passwordInputView()->stringValue(), GetParam().password); // fields keep their texts
}

// rowName builds each instance name from the row's index and name.
INSTANTIATE_TEST_SUITE_P(InScreenOrder, RegisterChecks, ::testing::ValuesIn(kChecks),
                         [](const auto &row) { return rowName(row.index, row.param.name); });

TEST_F(RegisterViewTest, AllChecksPassedSendsTheRegistrationAndSignsIn)
{
    QPointer<RegisterView> sheet = open<RegisterView>();
    // An account with '@' is sent as an email. The box starts unticked so the first click stops at
    // the agreement.
    fill(*sheet, {"", "a.b@c", "1234", "pw", "pw", false, ""});
    AccountRig::click(sheet->registerBtn());
    // The only alert is the agreement alert.
    EXPECT_EQ(rig.alertTexts().size(), 1); // the agreement first
    AccountRig::click(sheet->checkBtn());
    EXPECT_TRUE(sheet->checkBtn()->isChecked());

    // Set before success so the test can show a registration leaves the remembered sign-in alone.
    rig.info().setRememberPasswordSwitch(true);
    rig.info().setAccount(QStringLiteral("old"));
    // The peer's next answer is a success carrying token T1.
    rig.peer.enqueue(AccountRig::ok(R"({"account":"a.b@c","token":"T1"})"));
    int posted = 0;
    // The observer checks at the moment of posting that the session is already signed in with the
    // reply's token.
    NotificationCenter::defaultCenter().addObserver(this, kLoginSuccessNotification, [&](const Notification &) {
        ++posted;
        EXPECT_TRUE(rig.info().isLogin());
        EXPECT_EQ(rig.info().loginResult().value<QXLoginResultModelPtr>()->token(), "T1");
    });
    AccountRig::click(sheet->registerBtn());
    ASSERT_TRUE(AccountRig::waitFor([&] { return posted == 1; }));
    // Removed before the lambda's captured locals go out of scope.
    NotificationCenter::defaultCenter().removeObserver(this);
    // '@' is percent-encoded as %40, and type=EMAIL follows from it.
    EXPECT_EQ(rig.peer.requests().last().target,
              "/api/register?account=a.b%40c&code=1234&password=pw&type=EMAIL");
    // No tip, and the remembered sign-in stays as it was.
    EXPECT_EQ(rig.info().account(), "old");
    EXPECT_TRUE(rig.info().rememberPasswordSwitch());
    // No secret is stored, and the alert count is still the earlier agreement alert alone.
    EXPECT_TRUE(rig.secrets.calls.isEmpty());
    EXPECT_EQ(rig.alertTexts().size(), 1);
}

TEST_F(RegisterViewTest, CodeRequestNamesTheAccountTypeAndCountsOnlyAfterSuccess)
{
    QPointer<RegisterView> sheet = open<RegisterView>();
    // The code field's right button sends the code request and carries the countdown.
    QXButton *send = sheet->codeInputView()->rightBtn();

    // An empty account fails locally. No request is sent and the button stays usable.
    AccountRig::click(send); // empty account
    EXPECT_EQ(rig.alertTexts(), QStringList{"信息不能为空 | 请填写手机号/邮箱"});
    EXPECT_TRUE(send->isEnabled());

    sheet->accountInputView()->setStringValue(QStringLiteral("abc"));
    // The next answer refuses with the server's message "too often".
    rig.peer.enqueue(AccountRig::refused("too often"));
    AccountRig::click(send);
    // The button is disabled while the request is in flight.
    EXPECT_FALSE(send->isEnabled()); // while the request runs
    // The failure alert is the second alert overall, and the button comes back enabled without any
    // countdown.
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.alerts.shown.size() == 2; }));
    EXPECT_EQ(rig.alertTexts().last(), "获取验证码失败 | too often");
    EXPECT_TRUE(send->isEnabled());
    // "abc" has no '@', so accountType is PHONE. The country parameter is sent empty.
    EXPECT_EQ(rig.peer.requests().last().target,
              "/api/getCode?account=abc&accountType=PHONE&codeType=REGISTER&country=");

    sheet->accountInputView()->setStringValue(QStringLiteral("x@y"));
    AccountRig::click(send);
    // This time the countdown starts, which it does only after a successful reply.
    ASSERT_TRUE(AccountRig::waitFor([&] { return sheet->codeInputView()->isCounting(); }));
    EXPECT_EQ(rig.peer.requests().last().target,
              "/api/getCode?account=x%40y&accountType=EMAIL&codeType=REGISTER&country=");
    EXPECT_FALSE(send->isEnabled());
    // 60 s of virtual time ends the countdown and re-enables the button.
    rig.scheduler.advance(60'000);
    EXPECT_TRUE(send->isEnabled());
}

TEST_F(RegisterViewTest, SheetClosedMidCountLeavesNoTimerAndALateReplyStartsNothing)
{
    QPointer<RegisterView> sheet = open<RegisterView>();
    sheet->accountInputView()->setStringValue(QStringLiteral("13800000000"));
    AccountRig::click(sheet->codeInputView()->rightBtn());
    ASSERT_TRUE(AccountRig::waitFor([&] { return sheet->codeInputView()->isCounting(); }));
    // 5 s into the countdown.
    rig.scheduler.advance(5000);
    // Back slides the sheet out. 350 ms later the slide has ended and the sheet is deleted.
    AccountRig::click(sheet->backBtn());
    rig.scheduler.advance(350);
    EXPECT_TRUE(sheet.isNull());
    // No pending timers remain, so the countdown stopped with its sheet.
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);

    // A second sheet whose code reply comes after it has gone.
    QPointer<ForgetPasswordView> reset = open<ForgetPasswordView>();
    reset->accountInputView()->setStringValue(QStringLiteral("13800000000"));
    // A refusal held back by 1000 ms of virtual time.
    HttpPeerAnswer late = AccountRig::refused("late");
    late.delayMs = 1000;
    rig.peer.enqueue(late);
    AccountRig::click(reset->codeInputView()->rightBtn());
    // Two requests: the register sheet's, then this one.
    ASSERT_TRUE(rig.peer.waitForRequests(2));
    // The reset sheet asks for a RESET code.
    EXPECT_TRUE(rig.peer.requests().last().target.contains("codeType=RESET"));
    // The sheet goes before its reply arrives.
    delete reset.data();
    rig.scheduler.advance(1000); // the peer answers now
    ASSERT_TRUE(waitUntilRepliesHandled());
    // The late reply to a deleted sheet shows no alert and starts no countdown.
    EXPECT_TRUE(rig.alerts.shown.isEmpty());
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
}

TEST_F(RegisterViewTest, ResetSheetHasNoAgreementAndSlidesAwayAfterSuccess)
{
    QPointer<ForgetPasswordView> sheet = open<ForgetPasswordView>();
    EXPECT_EQ(sheet->registerBtn()->title(), "找回密码") << "the key's typo is not shown";
    // The reset sheet hides all three agreement widgets.
    EXPECT_TRUE(sheet->checkBtn()->isHidden());
    EXPECT_TRUE(sheet->agreementLabel()->isHidden());
    EXPECT_TRUE(sheet->privacyLinkBtn()->isHidden());

    // A remembered account and secret for the number being reset.
    rig.info().setAccount(QStringLiteral("13800000000"));
    rig.info().setPassword(QStringLiteral("old pw"));
    rig.secrets.secrets.insert(QStringLiteral("13800000000"), QStringLiteral("old pw"));
    // agreed is false, and the request is still sent because this sheet has no agreement check.
    fill(*sheet, {"", "13800000000", "1234", "new", "new", false, ""});

    rig.peer.enqueue(AccountRig::refused("wrong code"));
    AccountRig::click(sheet->registerBtn());
    ASSERT_TRUE(AccountRig::waitFor([&] { return !rig.alerts.shown.isEmpty(); }));
    EXPECT_EQ(rig.alertTexts(), QStringList{"修改密码失败 | wrong code"});
    // The reset request carries no type parameter.
    EXPECT_EQ(rig.peer.requests().last().target, "/api/resetPwd?account=13800000000&code=1234&password=new");
    // A refused reset keeps the sheet open.
    EXPECT_FALSE(sheet.isNull());

    // A second try with no answer queued ends in the success tip.
    AccountRig::click(sheet->registerBtn());
    ASSERT_TRUE(AccountRig::waitFor([&] { return AccountRig::tipMessage() == "修改密码成功"; }));
    // 350 ms covers the slide-out, after which the sheet is deleted.
    rig.scheduler.advance(350);
    EXPECT_TRUE(sheet.isNull());
    // The remembered password of that account is no longer right.
    AccountRig::drain();
    // The stored secret for that account is removed and the remembered password cleared. Nothing
    // is signed in.
    EXPECT_FALSE(rig.secrets.secrets.contains(QStringLiteral("13800000000")));
    EXPECT_EQ(rig.info().password(), "");
    EXPECT_FALSE(rig.info().isLogin());
}

TEST_F(RegisterViewTest, AgreementLinksOpenTheMakersPagesInTheBrowser)
{
    QPointer<RegisterView> sheet = open<RegisterView>();
    AccountRig::click(sheet->privacyLinkBtn());
    AccountRig::click(sheet->agreementLinkBtn());
    // The workspace fake records opened URLs in click order.
    ASSERT_EQ(rig.workspace.opened.size(), 2);
    EXPECT_EQ(rig.workspace.opened.at(0), QUrl(RegisterView::privacyPolicyURL()));
    EXPECT_EQ(rig.workspace.opened.at(1), QUrl(RegisterView::userAgreementURL()));
    for (const QUrl &url : rig.workspace.opened) {
        EXPECT_EQ(url.scheme(), "https");
        // The .invalid top-level domain is reserved and never resolves, and both links use https.
        EXPECT_TRUE(url.host().endsWith(".invalid"));
    }
    // The two areas lie side by side over the label.
    EXPECT_EQ(sheet->privacyLinkBtn()->geometry().right() + 1, sheet->agreementLinkBtn()->x());
    EXPECT_EQ(sheet->agreementLinkBtn()->geometry().right(), sheet->agreementLabel()->geometry().right());
}

// The sign-in sheet and a sheet over it follow the size of what they lie on,
// also when it changes while they slide in; a sheet sliding out is left be.
TEST_F(RegisterViewTest, SheetsFollowTheirHostsSize)
{
    // The host is shown so its resizes reach the sheets as events.
    host->resize(700, 510);
    host->show();
    // The login view has no parent until slideIn puts it on the host.
    auto *login = new LoginView;
    QXSheetKit::slideIn(login, host.get());
    // The full animation time lets the login sheet settle before the first size check.
    rig.scheduler.advance(ViewAnimation::kMoveAnimationMs);
    EXPECT_EQ(login->geometry(), QRect(0, 0, 700, 510));
    host->resize(1000, 700);
    // A settled sheet follows a host resize at once.
    EXPECT_EQ(login->geometry(), QRect(0, 0, 1000, 700));

    QPointer<RegisterView> reg = new RegisterView;
    // The register sheet lies on the login sheet, not on the host, so it follows the login sheet's
    // size.
    QXSheetKit::slideIn(reg, login);
    rig.scheduler.advance(100);
    // Resized 100 ms into the slide-in. Both sheets still end at the new size.
    host->resize(1200, 800); // while the second sheet slides in
    rig.scheduler.advance(ViewAnimation::kMoveAnimationMs);
    EXPECT_EQ(login->geometry(), QRect(0, 0, 1200, 800));
    EXPECT_EQ(reg->geometry(), QRect(0, 0, 1200, 800));
    host->resize(800, 600);
    EXPECT_EQ(reg->geometry(), QRect(0, 0, 800, 600));

    // Starts the slide-out that ends in removal.
    QXSheetKit::slideOutAndRemove(reg);
    rig.scheduler.advance(100);
    const int leavingX = reg->x();
    // After 100 ms the leaving sheet has moved right of x=0.
    EXPECT_GT(leavingX, 0);
    host->resize(900, 600);
    EXPECT_EQ(reg->x(), leavingX) << "a leaving sheet is not pulled back";
    rig.scheduler.advance(ViewAnimation::kMoveAnimationMs);
    // Runs the deletion queued at the end of the slide-out.
    AccountRig::drain();
    EXPECT_TRUE(reg.isNull());
    // The login sheet still followed the resize made while the other sheet left.
    EXPECT_EQ(login->geometry(), QRect(0, 0, 900, 600));
}
