/*
 * Builds the input row on a two-column grid. The plain and masked fields share the left cell and
 * only one of them shows; the right button sits in the narrow right cell, and a one-pixel grey
 * underline spans both columns below. setInputType creates both fields, picks the one that shows
 * and styles the button; clicks then clear the field, swap the fields or call the owner's block.
 * The code countdown ticks once a second on the main scheduler and retitles the button; it is
 * cancelled on restart, at its end and in the destructor.
 */
#include "account/sheets/QXInputView.h"

#include "account/QXAccountResources.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXSecureTextField.h"
#include "ui/QXTextField.h"

#include <QGridLayout>
#include <QLabel>

namespace {
const QColor kAccent(0, 175, 204);
const QColor kFieldText(116, 116, 116);
constexpr qint64 kCountdownSeconds = 60;

void styleField(QXTextField *field)
{
    field->setFont(QXFont::systemFontOfSize(20));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, kFieldText);
    field->setPalette(palette);
}
} // namespace

QXInputView::QXInputView(QWidget *parent) : QXBaseView(parent)
{
    initAccountResources();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Column 0 takes all the spare width, so the button keeps its fixed size at the right end.
    grid->setColumnStretch(0, 1);
    m_underline = new QLabel(this);
    m_underline->setFixedHeight(1);
    m_underline->setAutoFillBackground(true);
    QPalette palette = m_underline->palette();
    palette.setColor(QPalette::Window, QColor(112, 112, 112));
    m_underline->setPalette(palette);
    grid->addWidget(m_underline, 1, 0, 1, 2);
}

QXInputView::~QXInputView()
{
    // The tick callback holds a raw this, so the timer must not outlive the row.
    invalidateTimer();
}

QXTextField *QXInputView::textField()
{
    if (!m_textField) {
        m_textField = new QXTextField(this);
        styleField(m_textField);
        // Both fields go into cell (0,0); showPlainField decides which one is visible.
        static_cast<QGridLayout *>(layout())->addWidget(m_textField, 0, 0);
    }
    return m_textField;
}

QXSecureTextField *QXInputView::secureTextField()
{
    if (!m_secureTextField) {
        m_secureTextField = new QXSecureTextField(this);
        styleField(m_secureTextField);
        static_cast<QGridLayout *>(layout())->addWidget(m_secureTextField, 0, 0);
    }
    return m_secureTextField;
}

QXButton *QXInputView::rightBtn()
{
    if (!m_rightBtn) {
        m_rightBtn = new QXButton(this);
        m_rightBtn->setCheckable(true);
        m_rightBtn->setFixedSize(36, 36);
        static_cast<QGridLayout *>(layout())->addWidget(m_rightBtn, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_rightBtn, &QAbstractButton::clicked, this, [this] { rightBtnClicked(); });
    }
    return m_rightBtn;
}

void QXInputView::showPlainField(bool plain)
{
    // Calling both getters creates both fields, so after type 0, 1 or 2 is set the value accessors
    // always find a field.
    textField()->setVisible(plain);
    secureTextField()->setVisible(!plain);
    if (plain)
        textField()->setFocus();
    else
        secureTextField()->setFocus();
}

void QXInputView::setInputType(quint64 type)
{
    m_inputType = type;
    switch (type) {
    case 0:
        showPlainField(true);
        rightBtn()->setImage(ImageMM::imageNamed(QStringLiteral("6_close_icon")));
        // 36 wide and as high as the 35-high row above the underline: the
        // picture is centred in it either way.
        rightBtn()->setFixedSize(36, 35);
        break;
    case 1:
        showPlainField(false);
        rightBtn()->setImage(ImageMM::imageNamed(QStringLiteral("6_eye_nor_icon")));
        rightBtn()->setFixedSize(24, 24);
        break;
    case 2:
        showPlainField(true);
        rightBtn()->setFont(QXFont::systemFontOfSize(14));
        rightBtn()->setTitleColor(kAccent);
        // The code row's button is sized to its title by setRightBtnTitle.
        setRightBtnTitle(rozAppLocalizedString(QStringLiteral("发送验证码")));
        break;
    default:
        break;
    }
}

void QXInputView::setRightBtnTitle(const QString &title)
{
    QXButton *button = rightBtn();
    button->setTitle(title);
    // As wide as the title, 24 high.
    button->setFixedSize(button->fontMetrics().horizontalAdvance(title) + 4, 24);
    // Place it at once: a tick may be painted before the next layout pass.
    layout()->activate();
}

QString QXInputView::stringValue()
{
    // A checked eye button means the text is shown plainly, so only an unchecked password row
    // reads the masked field.
    const bool masked = m_inputType == 1 && !rightBtn()->isChecked();
    return masked ? secureTextField()->text() : textField()->text();
}

void QXInputView::setStringValue(const QString &value)
{
    const bool masked = m_inputType == 1 && !rightBtn()->isChecked();
    if (masked)
        secureTextField()->setText(value);
    else
        textField()->setText(value);
}

void QXInputView::rightBtnClicked()
{
    switch (m_inputType) {
    case 0:
        textField()->clear();
        break;
    case 1:
        // The click has already flipped the checkable button, so checked means reveal. The text is
        // copied across only at the switch, so only the visible field holds the latest typing.
        if (rightBtn()->isChecked()) {
            textField()->setText(secureTextField()->text());
            showPlainField(true);
            rightBtn()->setImage(ImageMM::imageNamed(QStringLiteral("6_eye_sel_icon")));
        } else {
            secureTextField()->setText(textField()->text());
            showPlainField(false);
            rightBtn()->setImage(ImageMM::imageNamed(QStringLiteral("6_eye_nor_icon")));
        }
        break;
    case 2:
        // Nothing happens when no owner block has been set.
        if (m_getVerifyCodeBlock)
            m_getVerifyCodeBlock();
        break;
    default:
        break;
    }
}

void QXInputView::getVerificationCode()
{
    rightBtn()->setEnabled(false);
    // Until the first tick, one second later, the button stays disabled under its old title.
    m_countNum = kCountdownSeconds;
    startTimer();
}

void QXInputView::startTimer()
{
    // Cancelling first makes a second start restart the count instead of running two timers.
    invalidateTimer();
    m_scheduler = &Scheduler::main();
    m_timer = m_scheduler->every(1000, [this] { showRightBtnState(); });
}

void QXInputView::invalidateTimer()
{
    // A zero id means no countdown is running.
    if (m_timer == 0)
        return;
    m_scheduler->cancel(m_timer);
    m_timer = 0;
    m_scheduler = nullptr;
}

void QXInputView::showRightBtnState()
{
    // From 60, the ticks show 59 down to 1; on the 60th tick the count reaches 0, the timer stops
    // and the send title comes back.
    m_countNum -= 1;
    if (m_countNum <= 0) {
        invalidateTimer();
        rightBtn()->setEnabled(true);
        setRightBtnTitle(rozAppLocalizedString(QStringLiteral("发送验证码")));
        return;
    }
    setRightBtnTitle(QStringLiteral("%1%2").arg(m_countNum).arg(rozAppLocalizedString(QStringLiteral("s后重新获取"))));
}
