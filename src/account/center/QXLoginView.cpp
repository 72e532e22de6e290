/*
 * A dark sign-in form whose parts are made lazily. Each accessor creates its widget on first call,
 * parents it to the view or to the QR box, and styles it through QXPanelKit. layoutControls places
 * only the parts that exist, so it can run while construction is still making them. The current
 * mode is not stored; it is read back from whether the get-code button is hidden. configTitle
 * fills every text and lays the form out again.
 */
#include "account/center/QXLoginView.h"

#include "account/QXAccountResources.h"
#include "account/center/QXPanelKit.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/ImageMM.h"
#include "ui/OnlyIntegerValueFormatter.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXTextField.h"

#include <QPainter>

#include <algorithm>

namespace {

// The ground colour the constructor paints behind the whole form.
const QColor kGround(34, 34, 36);

// The framed box around the QR code: a one-point grey border with rounded
// corners on a clear ground.
class QrCodeBox : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // The rect is pulled in by half a point so the one-point pen falls on pixel centres and no
    // edge of the border is clipped.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QXPanelKit::greyColor(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// 140 wide, up to the 220 of the underline when the placeholder needs it.
int fieldWidth(QXTextField *field)
{
    // Example: a placeholder 100 wide gives 108, raised to 140; one 250 wide gives 258, capped at
    // 220.
    return std::clamp(field->fontMetrics().horizontalAdvance(field->placeholderText()) + 8, 140, 220);
}

QXButton *makeTab(QWidget *parent)
{
    auto *tab = new QXButton(parent);
    tab->setFont(QXFont::systemFontOfSize(15, QFont::Bold));
    return tab;
}

// setValidator runs before the old validator is deleted, so the field never points at a freed one.
// In the password mode the field has no validator at all.
void useIntegerFormatter(QXTextField *field, bool on)
{
    // A fresh formatter for every switch to the code mode; the old one goes.
    QValidator *old = const_cast<QValidator *>(field->validator());
    field->setValidator(on ? new OnlyIntegerValueFormatter(field) : nullptr);
    delete old;
}

} // namespace

QString QXLoginView::qrCodeAddress()
{
    return QStringLiteral("https://www.quellix.invalid/app/login");
}

QXLoginView::QXLoginView(QWidget *parent) : QXBaseView(parent)
{
    // The personal centre's panels place their parts by hand.
    QXReadingDirection::keepLeftToRight(this);
    // The account pictures are registered before initUIData builds anything.
    initAccountResources();
    QXPanelKit::paintGround(this, kGround);
    initUIData();
}

void QXLoginView::initUIData()
{
    // The QR box is made first; that also makes the code tab it lines up with. The box must exist
    // before the image label is created inside it.
    qrCodeView();
    const QImage code = ImageMM::generatingTwoDimensionalCode(qrCodeAddress(), qrCodeCenterImage(), kQrCodeSize);
    qrCodeImageView()->setPixmap(QPixmap::fromImage(code));
    // Entering the code mode creates the password tab, the get-code button and the second row
    // through their accessors.
    changeLoginMode(verificationCodeBtn());
    // isCodeMode is true at this point, so configTitle gives the second row its code texts.
    configTitle();
}

QXButton *QXLoginView::verificationCodeBtn()
{
    if (!m_verificationCodeBtn) {
        m_verificationCodeBtn = makeTab(this);
        connect(m_verificationCodeBtn, &QAbstractButton::clicked, this,
                [this] { changeLoginMode(m_verificationCodeBtn); });
    }
    return m_verificationCodeBtn;
}

QXButton *QXLoginView::passwordBtn()
{
    if (!m_passwordBtn) {
        m_passwordBtn = makeTab(this);
        connect(m_passwordBtn, &QAbstractButton::clicked, this, [this] { changeLoginMode(m_passwordBtn); });
        // The separator bar is made together with the password tab. layoutControls moves it
        // whenever that tab exists, so the two must appear together.
        m_tabBar = QXPanelKit::makeRule(this);
    }
    return m_passwordBtn;
}

QXLabel *QXLoginView::phoneNumLabel()
{
    if (!m_phoneNumLabel)
        m_phoneNumLabel = QXPanelKit::makeCaptionLabel(this);
    return m_phoneNumLabel;
}

QXTextField *QXLoginView::phoneNumTextField()
{
    if (!m_phoneNumTextField) {
        m_phoneNumTextField = new QXTextField(this);
        QXPanelKit::styleInputField(m_phoneNumTextField);
        // The phone field accepts digits only; the formatter is parented to the field.
        m_phoneNumTextField->setValidator(new OnlyIntegerValueFormatter(m_phoneNumTextField));
        // The underline is made with its field, because layoutControls places both whenever the
        // field exists.
        m_phoneLine = QXPanelKit::makeRule(this);
    }
    return m_phoneNumTextField;
}

QXButton *QXLoginView::authCodeBtn()
{
    if (!m_authCodeBtn) {
        // The get-code button uses a 13-point bold title in light grey.
        m_authCodeBtn = new QXButton(this);
        m_authCodeBtn->setFont(QXFont::systemFontOfSize(13, QFont::Bold));
        m_authCodeBtn->setTitleColor(QColor(204, 204, 204));
        connect(m_authCodeBtn, &QAbstractButton::clicked, this, [this] { authCodeBtnClicked(m_authCodeBtn); });
    }
    return m_authCodeBtn;
}

QXLabel *QXLoginView::authCodeLabel()
{
    if (!m_authCodeLabel)
        m_authCodeLabel = QXPanelKit::makeCaptionLabel(this);
    return m_authCodeLabel;
}

QXTextField *QXLoginView::authCodeTextField()
{
    if (!m_authCodeTextField) {
        m_authCodeTextField = new QXTextField(this);
        QXPanelKit::styleInputField(m_authCodeTextField);
        // As with the phone row, the underline must exist as soon as the field does.
        m_authCodeLine = QXPanelKit::makeRule(this);
    }
    return m_authCodeTextField;
}

QWidget *QXLoginView::qrCodeView()
{
    if (!m_qrCodeView) {
        // The box is placed against the code tab.
        verificationCodeBtn();
        m_qrCodeView = new QrCodeBox(this);
        // The starting size is 140 by 200; layoutControls may widen the box for its captions.
        m_qrCodeView->resize(140, 200);
        layoutControls();
    }
    return m_qrCodeView;
}

QLabel *QXLoginView::qrCodeImageView()
{
    if (!m_qrCodeImageView) {
        m_qrCodeImageView = new QLabel(qrCodeView());
        QXPanelKit::paintGround(m_qrCodeImageView, Qt::white);
        m_qrCodeImageView->setAlignment(Qt::AlignCenter);
        // Centred in the 140-wide box: (140-100)/2 = 20 from the left, and 20 from the top.
        m_qrCodeImageView->setGeometry((140 - kQrCodeSize) / 2, 20, kQrCodeSize, kQrCodeSize);
    }
    return m_qrCodeImageView;
}

QXLabel *QXLoginView::qrCodeLabel1()
{
    if (!m_qrCodeLabel1)
        m_qrCodeLabel1 = QXPanelKit::makeCaptionLabel(qrCodeView());
    return m_qrCodeLabel1;
}

QXLabel *QXLoginView::qrCodeLabel2()
{
    if (!m_qrCodeLabel2)
        m_qrCodeLabel2 = QXPanelKit::makeCaptionLabel(qrCodeView());
    return m_qrCodeLabel2;
}

bool QXLoginView::isCodeMode()
{
    // Read from the screen, not kept apart: the get-code button shows in the
    // code mode only. isHidden, not isVisible: the host may hide the panel.
    return !authCodeBtn()->isHidden();
}

void QXLoginView::changeLoginMode(QXButton *sender)
{
    // Only the code tab selects the code mode. Any other pointer, null included, selects the
    // password mode.
    const bool codeMode = sender == verificationCodeBtn();
    verificationCodeBtn()->setTitleColor(codeMode ? QColor(Qt::white) : QXPanelKit::greyColor());
    passwordBtn()->setTitleColor(codeMode ? QXPanelKit::greyColor() : QColor(Qt::white));
    authCodeBtn()->setHidden(!codeMode);
    setSecondRowTexts(codeMode);
    // The validator is swapped before the text is cleared, so the code mode accepts digits only
    // from the start.
    useIntegerFormatter(authCodeTextField(), codeMode);
    // A password is masked; a verification code shows as typed.
    authCodeTextField()->setEchoMode(codeMode ? QLineEdit::Normal : QLineEdit::Password);
    // Every switch empties the second field, even a switch to the mode already shown.
    authCodeTextField()->setText(QString());
}

void QXLoginView::authCodeBtnClicked(QXButton *)
{
    // Asking for a code is the sign-in sheet's; this form sends nothing.
}

void QXLoginView::setSecondRowTexts(bool codeMode)
{
    // The label and placeholder widths follow the text, so the form is laid out again.
    authCodeLabel()->setText(rozAppLocalizedString(codeMode ? QStringLiteral("验证码") : QStringLiteral("密码")));
    authCodeTextField()->setPlaceholderText(
        rozAppLocalizedString(codeMode ? QStringLiteral("请输入验证码") : QStringLiteral("请输入密码")));
    layoutControls();
}

// Runs again on every change of the UI language. The second row keeps the mode on screen rather
// than falling back to the code mode.
void QXLoginView::configTitle()
{
    verificationCodeBtn()->setTitle(rozAppLocalizedString(QStringLiteral("验证码登录")));
    passwordBtn()->setTitle(rozAppLocalizedString(QStringLiteral("密码登录")));
    phoneNumLabel()->setText(rozAppLocalizedString(QStringLiteral("手机号")));
    phoneNumTextField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("请输入手机号")));
    authCodeBtn()->setTitle(rozAppLocalizedString(QStringLiteral("获取验证码")));
    setSecondRowTexts(isCodeMode());
    qrCodeLabel1()->setText(rozAppLocalizedString(QStringLiteral("扫一扫")));
    qrCodeLabel2()->setText(rozAppLocalizedString(QStringLiteral("立即登录")));
    layoutControls();
}

void QXLoginView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutControls();
}

// Worked positions: the code tab sits at (37,57) with height 18, so its centre is 66. The phone
// label goes at 57+18+30 = 105, the phone field at 149 with its underline at 169. The second label
// goes at 199, the second field at 243 with its underline at 263.
void QXLoginView::layoutControls()
{
    // Parts are made one by one during construction; lay out what exists.
    constexpr int kLeft = 37;
    if (m_verificationCodeBtn) {
        QXPanelKit::fitButton(m_verificationCodeBtn, 18);
        m_verificationCodeBtn->move(kLeft, 57);
    }
    const QRect tab = m_verificationCodeBtn ? m_verificationCodeBtn->geometry() : QRect(kLeft, 57, 0, 18);
    const int tabCentre = tab.top() + tab.height() / 2;
    if (m_passwordBtn) {
        QXPanelKit::fitButton(m_passwordBtn, 18);
        m_passwordBtn->move(tab.right() + 1 + 22, tabCentre - m_passwordBtn->height() / 2);
        // The bar is 2 by 15, set 10 right of the code tab and centred on it: tabCentre-7.
        m_tabBar->setGeometry(tab.right() + 1 + 10, tabCentre - 7, 2, 15);
    }
    int top = tab.bottom() + 1 + 30;
    if (m_phoneNumLabel) {
        QXPanelKit::fitLabel(m_phoneNumLabel, 14);
        m_phoneNumLabel->move(kLeft, top);
    }
    top += 14 + 30;
    if (m_phoneNumTextField) {
        m_phoneNumTextField->setGeometry(kLeft, top, fieldWidth(m_phoneNumTextField), 20);
        m_phoneLine->setGeometry(kLeft, top + 20, 220, 1);
    }
    if (m_authCodeBtn) {
        // 80 wide, wider when the title needs it.
        const int width = std::max(80, m_authCodeBtn->fontMetrics().horizontalAdvance(m_authCodeBtn->title()) + 4);
        // Without the phone field, the button goes where a 140-wide field would end.
        const int fieldRight = m_phoneNumTextField ? m_phoneNumTextField->geometry().right() + 1 : kLeft + 140;
        m_authCodeBtn->setGeometry(fieldRight + 5, top, width, 20);
    }
    top += 20 + 30;
    if (m_authCodeLabel) {
        QXPanelKit::fitLabel(m_authCodeLabel, 14);
        m_authCodeLabel->move(kLeft, top);
    }
    top += 14 + 30;
    if (m_authCodeTextField) {
        m_authCodeTextField->setGeometry(kLeft, top, fieldWidth(m_authCodeTextField), 20);
        m_authCodeLine->setGeometry(kLeft, top + 20, 220, 1);
    }
    if (m_qrCodeView) {
        // 140 wide, wider where a caption needs it; the right edge stays.
        int boxWidth = 140;
        for (QXLabel *caption : {m_qrCodeLabel1, m_qrCodeLabel2}) {
            if (caption) {
                QXPanelKit::fitLabel(caption, 15);
                // Example: a caption 150 wide needs 150+2*4 = 158, which is wider than 140.
                boxWidth = std::max(boxWidth, caption->width() + 2 * kQrCaptionInset);
            }
        }
        m_qrCodeView->resize(boxWidth, m_qrCodeView->height());
        // The box's right edge stays 100 from the view's right, so any widening grows it
        // leftwards.
        m_qrCodeView->move(width() - 100 - boxWidth, tab.top());
        if (m_qrCodeImageView)
            m_qrCodeImageView->move((boxWidth - kQrCodeSize) / 2, 20);
        // The captions start 10 under the code: first at 130, second at 155.
        int captionTop = 20 + kQrCodeSize + 10;
        for (QXLabel *caption : {m_qrCodeLabel1, m_qrCodeLabel2}) {
            if (caption)
                caption->move((boxWidth - caption->width()) / 2, captionTop);
            // The top advances even for a missing caption, so the second caption keeps its slot.
            captionTop += 15 + 10;
        }
    }
}
