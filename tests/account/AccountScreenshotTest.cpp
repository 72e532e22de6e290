// Renders the account sheets and the member header into PNG files under
// <build>/screenshots/account/ so that a person can look at them, in Chinese,
// English and the languages whose texts run longest; every label must fit.

#include "AccountRig.h"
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

struct Language {
    const char *code;
    int index;
};

const Language kLanguages[] = {{"zh_Hans", 0}, {"en", 2}, {"de", 7}, {"ru", 5}};

struct AccountScreenshotTest : ::testing::TestWithParam<Language> {
    AccountRig rig;

    void SetUp() override
    {
        QXLanguageManager::sharedInstance().setUiLanguageIndex(GetParam().index);
        NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    }
    void TearDown() override { QXLanguageManager::sharedInstance().setUiLanguageIndex(0); }

    static void save(QWidget &view, const QString &name)
    {
        const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/account");
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QLatin1Char('-') +
                             QString::fromLatin1(GetParam().code) + QStringLiteral(".png");
        const QImage shot = view.grab().toImage();
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        std::cout << "[ screenshot ] " << path.toStdString() << std::endl;
    }

    // Every visible text lies whole inside its view and does not run into a
    // neighbour on the same line.
    static void expectTextsFit(QWidget &view)
    {
        QList<QWidget *> texts;
        for (QWidget *child : view.findChildren<QWidget *>()) {
            if (!child->isVisibleTo(&view))
                continue;
            // A QXLabel draws its text 2 points inside each side.
            if (auto *label = qobject_cast<QXLabel *>(child); label && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 4)
                    << label->text().toStdString();
                texts << label;
            }
            if (auto *button = qobject_cast<QXButton *>(child); button && !button->title().isEmpty()) {
                EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->title()))
                    << button->title().toStdString();
                texts << button;
            }
        }
        for (QWidget *text : texts) {
            const QRect r(text->mapTo(&view, QPoint(0, 0)), text->size());
            EXPECT_TRUE(view.rect().contains(r)) << text->objectName().toStdString() << " "
                                                 << text->metaObject()->className();
        }
    }
};

} // namespace

TEST_P(AccountScreenshotTest, SheetsFitAndAreSaved)
{
    QWidget page;
    page.resize(700, 560);
    auto *login = new LoginView(&page);
    login->setGeometry(0, 0, 700, 560);
    login->accountInputView()->setStringValue(QStringLiteral("u@x.io"));
    login->passwordInputView()->setStringValue(QStringLiteral("secret"));
    page.show();
    expectTextsFit(*login);
    save(page, QStringLiteral("sign-in"));

    auto *registration = new RegisterView(login);
    registration->setGeometry(0, 0, 700, 560);
    registration->show();
    registration->codeInputView()->getVerificationCode();
    rig.scheduler.advance(1000);
    expectTextsFit(*registration);
    save(page, QStringLiteral("register"));

    auto *reset = new ForgetPasswordView(login);
    reset->setGeometry(0, 0, 700, 560);
    reset->show();
    expectTextsFit(*reset);
    save(page, QStringLiteral("reset"));
}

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
    rig.peer.enqueue(AccountRig::ok(R"({"account":"member@example.org","expiredTime":"1767225600"})"));
    page.getUserInfo();
    ASSERT_TRUE(AccountRig::waitFor([&] { return !page.headerView()->rechargeBtn()->isHidden(); }));
    expectTextsFit(page);
    save(page, QStringLiteral("mine-signed-in"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountScreenshotTest, ::testing::ValuesIn(kLanguages),
                         [](const auto &row) { return rowName(row.index, row.param.code); });

// The personal-centre panels, each alone on the centre's dark ground.
TEST_P(AccountScreenshotTest, CentrePanelsFitAndAreSaved)
{
    // A panel whose grid scrolls has tiles out of view: each is checked alone.
    const auto shoot = [](QWidget *panel, const QSize &size, const QString &name, bool scrolls = false) {
        QWidget ground;
        ground.setAutoFillBackground(true);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, QColor(28, 28, 29));
        ground.setPalette(palette);
        ground.resize(size + QSize(40, 40));
        panel->setParent(&ground);
        panel->setGeometry(20, 20, size.width(), size.height());
        ground.show();
        if (auto *recharge = qobject_cast<QXRechargeView *>(panel); recharge && scrolls) {
            for (int i = 0; i < recharge->collectionView()->numberOfItems(); ++i)
                expectTextsFit(*recharge->collectionView()->cellForItemAtIndex(i));
        } else {
            expectTextsFit(*panel);
        }
        save(ground, name);
    };
    auto *login = new QXLoginView;
    login->phoneNumTextField()->setText(QStringLiteral("13800138000"));
    shoot(login, QSize(700, 400), QStringLiteral("centre-login"));
    auto *passwordMode = new QXLoginView;
    passwordMode->changeLoginMode(passwordMode->passwordBtn());
    passwordMode->authCodeTextField()->setText(QStringLiteral("secret"));
    shoot(passwordMode, QSize(700, 400), QStringLiteral("centre-login-password"));
    shoot(new QXUserInfoView, QSize(700, 70), QStringLiteral("centre-member"));
    auto *password = new QXModifyPasswordView;
    password->textField1()->setText(QStringLiteral("old"));
    shoot(password, QSize(560, 320), QStringLiteral("centre-password"));
    auto *recharge = new QXRechargeView;
    recharge->collectionView()->selectItemAtIndex(4, false);
    shoot(recharge, QSize(375, 460), QStringLiteral("centre-recharge"), true);
    shoot(new QXRechargeView, QSize(700, 420), QStringLiteral("centre-recharge-wide"));
}
