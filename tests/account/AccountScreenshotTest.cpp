// Renders the member header, signed out and signed in, into PNG files under
// <build>/screenshots/account/ so that a person can look at them, in Chinese,
// English and the languages whose texts run longest; every label must fit.
// (The sheets and the personal-centre panels are checked, in all 17
// languages, with the application's other surfaces.)

#include "AccountRig.h"
#include "common/LayoutFit.h"
#include "common/RowName.h"

#include "account/center/QXCollectionView.h"
#include "account/center/QXLoginView.h"
#include "account/center/QXModifyPasswordView.h"
#include "account/center/QXRechargeView.h"
#include "account/center/QXUserInfoView.h"
#include "account/mine/MineHeaderView.h"
#include "account/mine/MineViewController.h"
#include "account/sheets/ForgetPasswordView.h"
#include "account/sheets/LoginView.h"
#include "account/sheets/QXInputView.h"
#include "account/sheets/QXSheetKit.h"
#include "account/sheets/RegisterView.h"
#include "cloud/QXLoginResultModel.h"
#include "mmkit/NotificationCenter.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXUiNotifications.h"
#include "ui/ViewAnimation.h"

#include <QDir>
#include <QImage>

#include <iostream>

namespace {

// A row of the parameter table: the code ends each PNG file name, and the index is the value given
// to setUiLanguageIndex.
struct Language {
    const char *code;
    int index;
};

// Four rows, so each test below runs four times. Index 0 is also what the rig and TearDown set, so
// one row's language never stays on for the next test.
const Language kLanguages[] = {{"zh_Hans", 0}, {"en", 2}, {"de", 7}, {"ru", 5}};

struct AccountScreenshotTest : ::testing::TestWithParam<Language> {
    AccountRig rig;

    void SetUp() override
    {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(GetParam().index);
        // Views that follow this notification take their texts again in the language just set,
        // before anything is measured or saved.
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    }
    void TearDown() override { QXLanguageManager::sharedInstance().setUiLanguageIndex(0); }

    static void save(QWidget &view, const QString &name)
    {
        // QUELLIX_BINARY_DIR is a string literal joined to the suffix when the code is compiled.
        // mkpath also succeeds when the folder already exists.
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/account");
        QDir().mkpath(dir);
        // For the row "de", the name "sign-in-enlarged" gives sign-in-enlarged-de.png.
        const QString path = dir + QLatin1Char('/') + name + QLatin1Char('-') +
                             QString::fromLatin1(GetParam().code) + QStringLiteral(".png");
        const QImage shot = view.grab().toImage();
        // An ASSERT inside this helper leaves only save itself, not the test. A failed write still
        // skips the print below.
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }

    // The application's one layout check.
    static void expectTextsFit(QWidget &view)
    {
        for (const QString &fault : LayoutFit::problems(&view))
            ADD_FAILURE() << fault.toStdString();
    }
};

} // namespace

// The sheet slides in over a 700×560 page and its animation is run to the end in virtual time.
// Only then does the page grow, so the equality shows that the sheet follows its parent's later
// size, not just the size it had when it came in.
TEST_P(AccountScreenshotTest, SignInOverAnEnlargedPageCoversItAndIsSaved)
{
    QWidget page;
    page.resize(700, 560);
    page.show();
    auto *login = new LoginView;
    QXSheetKit::slideIn(login, &page);
    rig.scheduler.advance(ViewAnimation::kMoveAnimationMs);
    page.resize(1000, 720);
    EXPECT_EQ(login->geometry(), page.rect());
    expectTextsFit(*login);
    save(page, QStringLiteral("sign-in-enlarged"));
}

TEST_P(AccountScreenshotTest, HeaderSignedOutAndInFitsAndIsSaved)
{
    MineViewController page;
    page.resize(700, 560);
    page.view();
    page.show();
    expectTextsFit(page);
    save(page, QStringLiteral("mine-signed-out"));

    rig.info().setIsLogin(true);
    rig.info().setLoginResult(QVariant::fromValue(QXLoginResultModel::fromJson({{"token", "T"}})));
    // The queued answer is the one the member-info request of getUserInfo receives. The wait ends
    // once the top-up button shows, which means the reply has reached the header.
    rig.peer.enqueue(AccountRig::ok(R"({"account":"member@example.org","expiredTime":"1767225600"})"));
    page.getUserInfo();
    ASSERT_TRUE(AccountRig::waitFor([&] { return !page.headerView()->rechargeBtn()->isHidden(); }));
    expectTextsFit(page);
    save(page, QStringLiteral("mine-signed-in"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountScreenshotTest, ::testing::ValuesIn(kLanguages),
                         [](const auto &row) { return rowName(row.index, row.param.code); });
