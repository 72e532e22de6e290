// The personal centre's login form: its two modes, the whole-number rule of
// its fields, re-titling under another language, and the QR code read back
// with a real decoder.

#include "account/AccountRig.h"

#include "account/center/QXLoginView.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "ui/OnlyIntegerValueFormatter.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"
#include "ui/QXUiNotifications.h"

#include <QLabel>
#include <QPainter>
#include <QUrl>

#include <zbar.h>

namespace {

const QColor kWhite(Qt::white);
const QColor kGrey(112, 112, 112);

// Each test gets a fresh rig and panel; beeps counts the refusals that catchBeeps routes here from
// the field formatters.
struct LoginPanelTest : ::testing::Test {
    AccountRig rig;
    QXLoginView view;
    int beeps = 0;

    LoginPanelTest()
    {
        // The panel needs a size before anything is grabbed, so that the pixel test at (5, 5)
        // reads the panel's own ground.
        view.resize(700, 400);
        // At construction the panel is in code mode, where both fields carry a formatter, so both
        // are hooked here.
        catchBeeps();
    }

    // Counts the refusals of whichever formatters the fields carry now.
    void catchBeeps()
    {
        // The qobject_cast yields null for a missing or different validator, so the password field
        // is skipped. The const_cast is there because validator() hands back a const pointer while
        // setBeep needs a mutable one.
        for (QXTextField *field : {view.phoneNumTextField(), view.authCodeTextField()}) {
            if (auto *formatter = const_cast<OnlyIntegerValueFormatter *>(
                    qobject_cast<const OnlyIntegerValueFormatter *>(field->validator())))
                formatter->setBeep([this] { ++beeps; });
        }
    }

    void clickTab(QXButton *tab)
    {
        // A tab switch can set a new formatter on the second field. Hooking again after each click
        // keeps its refusals counted, which is why the letters test can reach three beeps.
        AccountRig::click(tab);
        catchBeeps();
    }

    // Types as a user does, key by key, so that the formatter judges each
    // edit.
    static QString type(QXTextField *field, const QString &keys)
    {
        field->setFocus();
        QTest::keyClicks(field, keys);
        return field->text();
    }

    // Checks every property that differs between the two modes. The last check, an empty second
    // field, is what proves that a click cleared the earlier typing.
    void expectMode(bool code)
    {
        SCOPED_TRACE(code ? "code mode" : "password mode");
        EXPECT_EQ(view.verificationCodeBtn()->titleColor(), code ? kWhite : kGrey);
        EXPECT_EQ(view.passwordBtn()->titleColor(), code ? kGrey : kWhite);
        EXPECT_EQ(view.authCodeBtn()->isHidden(), !code);
        EXPECT_EQ(view.authCodeLabel()->text(), code ? "验证码" : "密码");
        EXPECT_EQ(view.authCodeTextField()->placeholderText(), code ? "请输入验证码" : "请输入密码");
        // Only code mode carries a formatter on the second field, so in password mode any
        // character passes.
        EXPECT_EQ(view.authCodeTextField()->validator() != nullptr, code);
        EXPECT_EQ(view.authCodeTextField()->echoMode(), code ? QLineEdit::Normal : QLineEdit::Password);
        EXPECT_EQ(view.authCodeTextField()->text(), "");
    }
};

// What zbar reads in an image, as UTF-8 text, one entry per QR code found.
QStringList decodeQrCodes(const QImage &image)
{
    // A white margin of a few modules, as any printed code has around it.
    QImage padded(image.width() + 40, image.height() + 40, QImage::Format_Grayscale8);
    // A 20-pixel white border is added on each side, so a 100-pixel image becomes 140 by 140.
    padded.fill(255);
    {
        QPainter painter(&padded);
        // The painter lives in its own scope so that it finishes before the pixels are read below.
        painter.drawImage(20, 20, image.convertToFormat(QImage::Format_Grayscale8));
    }
    QByteArray pixels;
    // Rows are copied one by one because a Grayscale8 row is padded to four bytes. A width of 141,
    // for example, has 144 bytes per line, but Y800 wants exactly 141 bytes per row.
    for (int y = 0; y < padded.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(padded.constScanLine(y)), padded.width());

    // zbar's C interface sits in this namespace when included from C++.
    using namespace zbar;
    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // Every symbology is switched off first and then QR alone is switched on, so other barcode
    // kinds are never reported.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t *frame = zbar_image_create();
    // Y800 is plain 8-bit grey, one byte per pixel, which matches the buffer built above.
    zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(frame, unsigned(padded.width()), unsigned(padded.height()));
    // No cleanup handler is given because pixels owns the bytes, and it outlives the frame, which
    // is destroyed before the return.
    zbar_image_set_data(frame, pixels.constData(), unsigned(pixels.size()), nullptr);
    QStringList texts;
    // The call returns the count of symbols found, or a negative value on error. In either the
    // zero or the error case the list stays empty.
    if (zbar_scan_image(scanner, frame) > 0) {
        for (const zbar_symbol_t *symbol = zbar_image_first_symbol(frame); symbol; symbol = zbar_symbol_next(symbol)) {
            if (zbar_symbol_get_type(symbol) == ZBAR_QRCODE)
                texts << QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
        }
    }
    // The frame is destroyed before the scanner that produced its symbols.
    zbar_image_destroy(frame);
    zbar_image_scanner_destroy(scanner);
    return texts;
}

// Pixels with a clear hue; the code itself is black and white only.
int colouredPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    // The loop bounds are inclusive because QRect's bottom and right already name the last row and
    // column. Black, white and grey have zero saturation, so only real colour passes the threshold
    // of 60 out of 255.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y).hsvSaturation() > 60 ? 1 : 0;
    }
    return n;
}

} // namespace

TEST_F(LoginPanelTest, StartsInTheCodeModeWithEmptyFieldsOnItsDarkGround)
{
    expectMode(true);
    EXPECT_EQ(view.phoneNumTextField()->text(), "");
    EXPECT_EQ(view.verificationCodeBtn()->title(), "验证码登录");
    EXPECT_EQ(view.passwordBtn()->title(), "密码登录");
    EXPECT_EQ(view.phoneNumLabel()->text(), "手机号");
    EXPECT_EQ(view.phoneNumTextField()->placeholderText(), "请输入手机号");
    EXPECT_EQ(view.authCodeBtn()->title(), "获取验证码");
    EXPECT_EQ(view.qrCodeLabel1()->text(), "扫一扫");
    EXPECT_EQ(view.qrCodeLabel2()->text(), "立即登录");
    EXPECT_EQ(view.qrCodeLabel1()->parentWidget(), view.qrCodeView());
    EXPECT_EQ(view.qrCodeImageView()->size(), QSize(100, 100));
    // A point near the corner lies outside every child widget, so it shows the dark ground colour.
    EXPECT_EQ(view.grab().toImage().pixelColor(5, 5), QColor(34, 34, 36));
}

TEST_F(LoginPanelTest, PlaceholdersAreLightGreyInTheFieldFont)
{
    for (QXTextField *field : {view.phoneNumTextField(), view.authCodeTextField()}) {
        EXPECT_EQ(field->palette().color(QPalette::PlaceholderText), QColor(204, 204, 204));
        EXPECT_EQ(field->palette().color(QPalette::Text), kWhite);
        EXPECT_EQ(field->font(), QXFont::systemFontOfSize(14));
    }
}

TEST_F(LoginPanelTest, EverySwitchEmptiesTheSecondFieldAndKeepsThePhone)
{
    EXPECT_EQ(type(view.phoneNumTextField(), QStringLiteral("13800")), "13800");
    EXPECT_EQ(type(view.authCodeTextField(), QStringLiteral("4321")), "4321");

    // Each step: the tab clicked, the mode expected; the same tab twice
    // empties the field too.
    const struct {
        bool codeTab;
        const char *typed;
    } steps[] = {{false, "pass"}, {false, "word"}, {true, "77"}, {true, "88"}, {false, ""}};
    // Typing into the second field after each step leaves text behind. The next expectMode call
    // then shows the click emptied it, even when the same tab was clicked twice. Digits are used
    // in code mode so the formatter lets them through.
    for (const auto &step : steps) {
        clickTab(step.codeTab ? view.verificationCodeBtn() : view.passwordBtn());
        expectMode(step.codeTab);
        EXPECT_EQ(view.phoneNumTextField()->text(), "13800");
        EXPECT_EQ(type(view.authCodeTextField(), QString::fromLatin1(step.typed)), step.typed);
    }
}

TEST_F(LoginPanelTest, LettersAreRefusedInThePhoneAndCodeFieldsButNotInThePassword)
{
    // Each refused key beeps once: "12a3" loses only the "a", so the count is 1.
    EXPECT_EQ(type(view.phoneNumTextField(), QStringLiteral("12a3")), "123");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(type(view.authCodeTextField(), QStringLiteral("9x")), "9");
    EXPECT_EQ(beeps, 2);

    clickTab(view.passwordBtn());
    EXPECT_EQ(type(view.authCodeTextField(), QStringLiteral("Pa ss!9")), "Pa ss!9");
    EXPECT_EQ(beeps, 2);
    // Masked while typed.
    EXPECT_NE(view.authCodeTextField()->displayText(), "Pa ss!9");

    // After switching back, the fresh formatter is hooked by clickTab, which lets the count rise
    // to 3.
    clickTab(view.verificationCodeBtn());
    EXPECT_EQ(type(view.authCodeTextField(), QStringLiteral("b5")), "5");
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(view.authCodeTextField()->displayText(), "5");
}

TEST_F(LoginPanelTest, RetitlingKeepsTheModeOnScreenInTheNewLanguage)
{
    clickTab(view.passwordBtn());
    type(view.authCodeTextField(), QStringLiteral("secret"));
    // Only the language index changes here. The panel re-titles when the notification is posted on
    // the next line.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);

    EXPECT_EQ(view.authCodeLabel()->text(), rozAppLocalizedString(QStringLiteral("密码")));
    EXPECT_EQ(view.authCodeTextField()->placeholderText(), rozAppLocalizedString(QStringLiteral("请输入密码")));
    // The inequalities prove that language index 2 really translates these strings, so the
    // equalities above are not passing trivially.
    EXPECT_NE(view.authCodeLabel()->text(), "密码");
    EXPECT_EQ(view.passwordBtn()->title(), rozAppLocalizedString(QStringLiteral("密码登录")));
    EXPECT_NE(view.passwordBtn()->title(), "密码登录");
    EXPECT_TRUE(view.authCodeBtn()->isHidden());
    EXPECT_EQ(view.authCodeTextField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(view.authCodeTextField()->validator(), nullptr);
    EXPECT_EQ(view.authCodeTextField()->text(), "secret");
    EXPECT_EQ(view.passwordBtn()->titleColor(), kWhite);

    // Hidden by its host, the panel still re-titles for the mode it shows.
    view.hide();
    clickTab(view.verificationCodeBtn());
    NotificationCenter::defaultCenter().post(kUpdateTitleNotification);
    EXPECT_EQ(view.authCodeLabel()->text(), rozAppLocalizedString(QStringLiteral("验证码")));
    // The language setting lives in a shared instance, so it is set back to 0 to keep later tests
    // in the original language.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}

TEST_F(LoginPanelTest, TheGetCodeButtonChangesNothing)
{
    type(view.phoneNumTextField(), QStringLiteral("138"));
    type(view.authCodeTextField(), QStringLiteral("12"));
    AccountRig::click(view.authCodeBtn());
    // Pending events are run before checking, so an asynchronous request would show up in the
    // peer's list.
    AccountRig::drain();
    EXPECT_EQ(view.phoneNumTextField()->text(), "138");
    EXPECT_EQ(view.authCodeTextField()->text(), "12");
    EXPECT_FALSE(view.authCodeBtn()->isHidden());
    EXPECT_TRUE(rig.peer.requests().isEmpty());
}

TEST_F(LoginPanelTest, TheQrCodeReadsBackAsTheAddressWithTheIconInItsMiddle)
{
    const QUrl address(QXLoginView::qrCodeAddress());
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_TRUE(address.host().endsWith(QLatin1String(".invalid"))) << address.host().toStdString();

    const QImage shown = view.qrCodeImageView()->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // The size is checked independently of the device pixel ratio, so it matches the 100 by 100
    // label on any screen.
    EXPECT_DOUBLE_EQ(shown.deviceIndependentSize().width(), 100.0);
    EXPECT_EQ(decodeQrCodes(shown), QStringList{QXLoginView::qrCodeAddress()});

    // The centre picture: 16 x 16 points of colour in the middle, none
    // elsewhere.
    const qreal px = shown.devicePixelRatio();
    // A 16-point square centred in 100 points starts at (100 - 16) / 2 = 42. At a ratio of 2 this
    // becomes 84, 84, 32 by 32 pixels.
    const QRect centre(int(42 * px), int(42 * px), int(16 * px), int(16 * px));
    EXPECT_GT(colouredPixels(shown, centre), centre.width() * centre.height() / 3);
    // Equal totals mean no coloured pixel lies outside the centre square.
    EXPECT_EQ(colouredPixels(shown, shown.rect()), colouredPixels(shown, centre));
}
