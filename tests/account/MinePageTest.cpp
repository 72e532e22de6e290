// The Mine page end to end: the header opens the sign-in sheet, a sign-in
// against the loopback cloud closes every sheet and fetches the member
// record; where the password goes; the my-device block.

#include "AccountRig.h"

#include "account/QXAccountNotifications.h"
#include "account/QXMemberSecrets.h"
#include "account/mine/MineContentView.h"
#include "account/mine/MineHeaderView.h"
#include "account/mine/MineViewController.h"
#include "account/sheets/ForgetPasswordView.h"
#include "account/sheets/LoginView.h"
#include "account/sheets/QXInputView.h"
#include "account/sheets/RegisterView.h"
#include "cloud/QXLoginResultModel.h"
#include "device/QXDeviceNotifications.h"
#include "foundation/MMString.h"
#include "foundation/VEZSqliteOperation.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXUiNotifications.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>

namespace {

// Holds characters that a query string must escape: &, space, +, % and #.
const QString kPassword = QStringLiteral("p&ss +%#1 x");
// The percent-encoded form expected in the sign-in target. The disk scan also searches for it, so
// neither form of the password may be stored.
const QByteArray kPasswordInURL = "p%26ss%20%2B%25%231%20x";

struct MinePageTest : ::testing::Test {
    AccountRig rig;
    std::unique_ptr<MineViewController> page;

    // Each test chooses when to build, so it can first seed the settings or the secret store.
    void build()
    {
        page = std::make_unique<MineViewController>();
        page->resize(700, 560);
        page->view();
        page->show();
    }
    // What the application's start does for this page: the secret store is
    // asked at start, then the page is built.
    void start()
    {
        // Asks the secret store and goes on without waiting for it. Tests that need the answer
        // drain or wait afterwards.
        QXMemberSecrets::restoreAtStart();
        build();
    }
    MineHeaderView *header() { return page->headerView(); }

    // Only the page's direct children are counted. A registration sheet opened from a sign-in
    // sheet is that sheet's child, so it is not counted here.
    QList<QWidget *> sheets() const
    {
        QList<QWidget *> found;
        for (QObject *child : page->children()) {
            if (qobject_cast<LoginView *>(child) || qobject_cast<RegisterView *>(child))
                found << static_cast<QWidget *>(child);
        }
        return found;
    }

    LoginView *openSignIn()
    {
        AccountRig::click(header()->loginBtn());
        // 350 ms covers the slide-in. The last direct LoginView child is the newest one, because
        // each click adds another.
        rig.scheduler.advance(350);
        const auto made = page->findChildren<LoginView *>(QString(), Qt::FindDirectChildrenOnly);
        return made.isEmpty() ? nullptr : made.last();
    }

    // The bytes of every file the application wrote below its folders.
    QByteArray everythingOnDisk() const
    {
        QByteArray all;
        // Hidden takes in dot files and Subdirectories goes down every level. A file that cannot
        // be opened is skipped without any notice.
        QDirIterator it(rig.folders.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};

} // namespace

TEST_F(MinePageTest, SignInClosesEverySheetAndTheHeaderShowsTheMember)
{
    build();
    EXPECT_EQ(header()->nameLabel()->text(), "请先登录");
    EXPECT_FALSE(header()->loginBtn()->isHidden());
    EXPECT_TRUE(header()->rechargeBtn()->isHidden());
    EXPECT_TRUE(header()->moneyLabel()->isHidden());
    // Signed out, getUserInfo sends nothing. drain makes sure no queued work sends something later
    // either.
    page->getUserInfo(); // signed out: nothing is asked
    AccountRig::drain();
    EXPECT_TRUE(rig.peer.requests().isEmpty());

    LoginView *login = openSignIn();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->geometry(), QRect(0, 0, 700, 560));
    AccountRig::click(login->registerBtn());
    rig.scheduler.advance(350);
    auto *registration = login->findChild<RegisterView *>();
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->geometry(), QRect(0, 0, 700, 560));
    // A second click makes a new sheet instead of raising the first, so the page now has two
    // sign-in sheets.
    EXPECT_NE(openSignIn(), login);
    ASSERT_EQ(sheets().size(), 2); // each click makes a new sign-in sheet

    login->accountInputView()->setStringValue(QStringLiteral("u@x.io"));
    login->passwordInputView()->setStringValue(kPassword);
    // The answers are used in order: the first goes to the sign-in POST and the second to the
    // member-info GET that follows it.
    rig.peer.enqueue(AccountRig::ok(R"({"account":"u@x.io","token":"TOK-1","expiredTime":"1767225600000"})"));
    rig.peer.enqueue(AccountRig::ok(R"({"account":"u@x.io","expiredTime":"1767225600"})"));
    AccountRig::click(login->loginBtn());
    ASSERT_TRUE(rig.peer.waitForRequests(2));
    ASSERT_TRUE(AccountRig::waitFor([&] { return !header()->rechargeBtn()->isHidden(); }));

    EXPECT_TRUE(sheets().isEmpty());
    const QList<HttpPeerRequest> &sent = rig.peer.requests();
    EXPECT_EQ(sent.at(0).method, "POST");
    // The account's @ travels as %40 and serialNo is sent empty.
    EXPECT_EQ(sent.at(0).target, "/api/login?account=u%40x.io&password=" + kPasswordInURL + "&serialNo=");
    EXPECT_EQ(sent.at(1).method, "GET");
    // Only the part before the first & is compared, because more parameters follow the token.
    EXPECT_EQ(sent.at(1).target.left(sent.at(1).target.indexOf('&')), "/api/memberInfo?token=TOK-1");

    EXPECT_EQ(header()->nameLabel()->text(), "u@x.io");
    // The header's date comes from the member record's expiredTime, not from the sign-in answer's
    // longer value. It is formatted with the application's own helper, so the expected text
    // matches whatever conversion that helper does.
    const QString date = MMString::ConvertStrToTime(QStringLiteral("1767225600"), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(header()->moneyLabel()->text(), "到期时间:" + date);
    EXPECT_TRUE(header()->loginBtn()->isHidden());
    // The member-info record came without a token: the sign-in's stays.
    EXPECT_EQ(rig.info().loginResult().value<QXLoginResultModelPtr>()->token(), "TOK-1");

    // A change of language keeps the member and the short date.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(header()->nameLabel()->text(), "u@x.io");
    EXPECT_EQ(header()->moneyLabel()->text(), "Expires:" + date);
    EXPECT_EQ(header()->rechargeBtn()->title(), "Top up");
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);

    // Selecting the page again asks again, with the same token.
    page->getUserInfo();
    // Another request goes out, and it uses the token kept from the sign-in.
    ASSERT_TRUE(rig.peer.waitForRequests(3));
    EXPECT_TRUE(rig.peer.requests().at(2).target.startsWith("/api/memberInfo?token=TOK-1&"));
}

TEST_F(MinePageTest, SuccessRunsInOrderAndStoresWhatWasSent)
{
    build();
    LoginView *login = openSignIn();
    // The box writes the remember switch into the shared user data at once, before any request is
    // made.
    AccountRig::click(login->checkBtn()); // remember on
    ASSERT_TRUE(rig.info().rememberPasswordSwitch());
    login->accountInputView()->setStringValue(QStringLiteral("u@x.io"));
    login->passwordInputView()->setStringValue(kPassword);

    QStringList order;
    // The checks inside the observer show that the sign-in flag, token, account and tip are all
    // set before kLoginSuccessNotification is posted.
    NotificationCenter::defaultCenter().addObserver(this, kLoginSuccessNotification, [&](const Notification &) {
        order << QStringLiteral("notified");
        EXPECT_TRUE(rig.info().isLogin());
        EXPECT_EQ(rig.info().loginResult().value<QXLoginResultModelPtr>()->token(), "TOK-2");
        EXPECT_EQ(rig.info().account(), "u@x.io");
        EXPECT_EQ(AccountRig::tipMessage(), "登录成功");
    });
    HttpPeerAnswer answer = AccountRig::ok(R"({"account":"u@x.io","token":"TOK-2"})");
    // The reply is delayed, leaving time to change the rows while the request is still open.
    answer.delayMs = 500;
    rig.peer.enqueue(answer);
    AccountRig::click(login->loginBtn());
    ASSERT_TRUE(rig.peer.waitForRequests(1));
    // The rows change before the reply comes.
    login->accountInputView()->setStringValue(QStringLiteral("someone else"));
    login->passwordInputView()->setStringValue(QStringLiteral("typed later"));
    rig.scheduler.advance(500);
    ASSERT_TRUE(AccountRig::waitFor([&] { return !order.isEmpty(); }));
    // Removes the observer before the locals its lambda captures go out of scope.
    NotificationCenter::defaultCenter().removeObserver(this);

    EXPECT_EQ(rig.info().account(), "u@x.io");
    EXPECT_EQ(rig.info().password(), kPassword);
    // The secret store's write is queued main-thread work, so it has to run before the store is
    // checked.
    AccountRig::drain();
    EXPECT_EQ(rig.secrets.secrets.value(QStringLiteral("u@x.io")), kPassword);
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("accountKey")), "u@x.io");

    // Nothing secret on disk: settings, logs, the record store.
    VEZSqliteOperation::shareOperation();
    // Writes the settings to defaults.json so the scan reads what the store holds now.
    ASSERT_TRUE(UserDefaults::standard().synchronize());
    const QByteArray disk = everythingOnDisk();
    // The account must be found. This shows the scan really reads the settings file, so the absent
    // checks below are not empty passes.
    EXPECT_TRUE(disk.contains("u@x.io"));
    // The password appears as raw UTF-8 and in its URL form, and the token appears as sent. None
    // of them may be on disk.
    for (const QByteArray &secret : {kPassword.toUtf8(), kPasswordInURL, QByteArray("TOK-2")})
        EXPECT_FALSE(disk.contains(secret)) << secret.constData();
    for (const QString &alert : rig.alertTexts())
        EXPECT_FALSE(alert.contains(kPassword));
}

TEST_F(MinePageTest, SignInWithTheBoxOffForgetsTheStoredPassword)
{
    // An older password is already stored for the account, so the delete can be seen.
    rig.secrets.secrets.insert(QStringLiteral("u@x.io"), QStringLiteral("older"));
    build();
    LoginView *login = openSignIn();
    EXPECT_FALSE(login->checkBtn()->isChecked());
    // With the box off, the sheet fills in nothing.
    EXPECT_EQ(login->accountInputView()->stringValue(), ""); // box off: nothing pre-filled
    // The title toggles the box as the box does.
    AccountRig::click(login->rememberPasswordBtn());
    EXPECT_TRUE(login->checkBtn()->isChecked());
    EXPECT_TRUE(rig.info().rememberPasswordSwitch());
    AccountRig::click(login->checkBtn());
    EXPECT_FALSE(login->rememberPasswordBtn()->isChecked());
    EXPECT_FALSE(rig.info().rememberPasswordSwitch());
    login->accountInputView()->setStringValue(QStringLiteral("u@x.io"));
    login->passwordInputView()->setStringValue(QStringLiteral("pw"));
    AccountRig::click(login->loginBtn());
    // With the box off, the sign-in deletes the account's entry. The fake records each call as an
    // action followed by the account.
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.secrets.calls.contains("delete u@x.io"); }));
    AccountRig::drain();
    EXPECT_TRUE(rig.secrets.secrets.isEmpty());
}

TEST_F(MinePageTest, RememberedPasswordComesBackFromTheSecretStoreAtStart)
{
    // An earlier version kept the password in the settings file.
    UserDefaults::standard().setValue(QStringLiteral("rememberPasswordSwitchKey"), true);
    UserDefaults::standard().setValue(QStringLiteral("accountKey"), QStringLiteral("u@x.io"));
    UserDefaults::standard().setValue(QStringLiteral("passwordKey"), kPassword);
    UserDefaults::standard().synchronize();
    // Reset so that the shared user data reads the settings seeded above.
    QXUserInfoData::resetSharedInstanceForTesting();
    start();
    AccountRig::drain();
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("passwordKey")));
    EXPECT_FALSE(everythingOnDisk().contains(kPassword.toUtf8()));
    EXPECT_EQ(rig.secrets.secrets.value(QStringLiteral("u@x.io")), kPassword);

    // The next start reads it from the store, once.
    page.reset();
    QXUserInfoData::resetSharedInstanceForTesting();
    // Cleared so that only the calls of the next start are compared.
    rig.secrets.calls.clear();
    start();
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.info().password() == kPassword; }));
    // Exactly one read, and no write or delete.
    EXPECT_EQ(rig.secrets.calls, QStringList{"read u@x.io"});
    LoginView *login = openSignIn();
    EXPECT_TRUE(login->checkBtn()->isChecked());
    EXPECT_EQ(login->accountInputView()->stringValue(), "u@x.io");
    // The password goes into the masked field.
    EXPECT_EQ(login->passwordInputView()->secureTextField()->text(), kPassword); // masked
}

TEST_F(MinePageTest, WithoutASecretServiceOnlyTheAccountIsRemembered)
{
    // The secret store reports that no service is there.
    rig.secrets.available = false;
    UserDefaults::standard().setValue(QStringLiteral("rememberPasswordSwitchKey"), true);
    UserDefaults::standard().setValue(QStringLiteral("accountKey"), QStringLiteral("u@x.io"));
    QXUserInfoData::resetSharedInstanceForTesting();
    bool settled = false;
    // This overload calls back once the restore has finished. Waiting for it makes sure the page
    // is built after the outcome is known.
    QXMemberSecrets::restoreAtStart([&] { settled = true; });
    ASSERT_TRUE(AccountRig::waitFor([&] { return settled; }));
    build();
    LoginView *login = openSignIn();
    EXPECT_EQ(login->accountInputView()->stringValue(), "u@x.io");
    // Only the account is filled in; the password row stays empty.
    EXPECT_EQ(login->passwordInputView()->stringValue(), "");
}

TEST_F(MinePageTest, RefusedRequestsShowTheServersMessage)
{
    build();
    LoginView *login = openSignIn();
    login->accountInputView()->setStringValue(QStringLiteral("u@x.io"));
    login->passwordInputView()->setStringValue(QStringLiteral("pw"));
    rig.peer.enqueue(AccountRig::refused("bad password"));
    AccountRig::click(login->loginBtn());
    // A refused sign-in shows one alert, with the server's message as its informative text.
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.alerts.shown.size() == 1; }));
    EXPECT_EQ(rig.alertTexts().last(), "登录失败 | bad password");
    EXPECT_FALSE(rig.info().isLogin());
    EXPECT_EQ(rig.info().account(), "");

    // Signed in, but the member record cannot be fetched.
    rig.peer.enqueue(AccountRig::ok(R"({"account":"u@x.io","token":"T"})"));
    rig.peer.enqueue(AccountRig::refused("token expired"));
    AccountRig::click(login->loginBtn());
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.alerts.shown.size() == 2; }));
    EXPECT_EQ(rig.alertTexts().last(), "获取用户信息失败 | token expired");
    EXPECT_TRUE(sheets().isEmpty());
    EXPECT_TRUE(rig.info().isLogin());
    // The header changes only when a member record arrives, so it keeps its signed-out look even
    // though the user is signed in.
    EXPECT_FALSE(header()->loginBtn()->isHidden()); // still the signed-out look
    EXPECT_EQ(header()->nameLabel()->text(), "请先登录");

    // Empty rows send nothing; the account is named first.
    LoginView *again = openSignIn();
    AccountRig::click(again->loginBtn());
    // With both rows empty, the account message comes first.
    EXPECT_EQ(rig.alertTexts().last(), "信息不能为空 | 请填写手机号/邮箱");
    // An account of only spaces passes the account check, since the row does not trim it. The
    // empty password is reported next.
    again->accountInputView()->setStringValue(QStringLiteral("   "));
    AccountRig::click(again->loginBtn());
    EXPECT_EQ(rig.alertTexts().last(), "信息不能为空 | 请填写密码");
    // The three requests are the refused sign-in, the second sign-in and its member-info request.
    // The empty attempts sent nothing.
    EXPECT_EQ(rig.peer.requests().size(), 3);
}

TEST_F(MinePageTest, BackSlidesTheSheetOutAndThenRemovesIt)
{
    build();
    QPointer<LoginView> login = openSignIn();
    AccountRig::click(login->backBtn());
    // After 200 ms the sheet is still sliding out and has not yet been removed.
    rig.scheduler.advance(200);
    ASSERT_FALSE(login.isNull());
    EXPECT_GT(login->x(), 0);
    rig.scheduler.advance(150);
    // By 350 ms it has been deleted, and QPointer turns null.
    EXPECT_TRUE(login.isNull());
}

TEST_F(MinePageTest, DeviceBlockFollowsTheDeviceAndKeepsEachSwitchApart)
{
    build();
    MineContentView *block = page->contentView();
    EXPECT_EQ(block->snLabel()->text(), "");
    EXPECT_EQ(block->deviceNameLabel()->text(), "Quellix-M1");
    EXPECT_EQ(block->firmwareVersionLabel()->text(), "版本1.0.0");
    // The page is hidden, yet the device notification still updates the SN label.
    page->hide();
    rig.info().mouseInfoItem().setSn(QStringLiteral("SN-42"));
    NotificationCenter::defaultCenter().post(QXDeviceNotifications::HadUSBInfoNotification);
    EXPECT_EQ(block->snLabel()->text(), "SN-42");

    // Kept so the test can show that the two switches below leave the punctuation setting alone.
    const bool punctuation = rig.info().punctuationSwitch();
    AccountRig::click(block->autoDelRecordBtn());
    EXPECT_TRUE(UserDefaults::standard().boolForKey(MineContentView::kAutoDelRecordSwitchKey));
    // The LED key is only written when its own switch is clicked.
    EXPECT_FALSE(UserDefaults::standard().contains(MineContentView::kLedOffSwitchKey));
    EXPECT_FALSE(block->ledBtn()->isChecked());
    AccountRig::click(block->ledBtn());
    AccountRig::click(block->autoDelRecordBtn());
    EXPECT_FALSE(UserDefaults::standard().boolForKey(MineContentView::kAutoDelRecordSwitchKey));
    EXPECT_TRUE(UserDefaults::standard().boolForKey(MineContentView::kLedOffSwitchKey));
    EXPECT_EQ(rig.info().punctuationSwitch(), punctuation);

    // A new block starts from the stored values.
    MineContentView again;
    EXPECT_FALSE(again.autoDelRecordBtn()->isChecked());
    EXPECT_TRUE(again.ledBtn()->isChecked());
}
