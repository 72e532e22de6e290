/*
 * Builds and lays out one chat turn: two icons, the question text, a grey panel holding the answer
 * text, and copy and retry buttons. showQuestion sets both texts, works out the panel and block
 * heights from the measured text heights, then lays out. resizeEvent lays out again with the
 * stored panel height, so showQuestion must run first for the answer panel to have a height. Copy
 * writes the answer to the pasteboard set from outside and confirms through the tip callback.
 * Retry hands the question shown to retryBlock.
 */
#include "ai/QXAIContentView.h"

#include "ai/QXAIResources.h"
#include "platform/Pasteboard.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXTextView.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kIcon = 20;
constexpr int kTextLeft = kIcon + 10;
constexpr int kRightMargin = 20;
// One colour for both question and answer text.
const QColor kTextColor(38, 12, 12);

// A fixed kIcon square with scaled contents, so an image of any size fills the 20 by 20 area.
QLabel *icon(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(kIcon, kIcon);
    label->setScaledContents(true);
    label->setPixmap(ImageMM::imageNamed(name));
    return label;
}

QXButton *smallButton(const QString &image, QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setFixedSize(kIcon, kIcon);
    button->setImage(ImageMM::imageNamed(image));
    return button;
}

} // namespace

QXAIContentView::QXAIContentView(QWidget *parent) : QXBaseView(QRect(), parent)
{
    // Resources are set up before the icon and button helpers below look up images by name.
    QXAIResources::initialize();
    setAttribute(Qt::WA_TranslucentBackground);
    m_userIconImageView = icon(QStringLiteral("user_icon"), this);
    m_questionTextView = new QXTextView(this);
    m_questionTextView->setTextColor(kTextColor);
    QFont questionFont = m_questionTextView->font();
    questionFont.setPixelSize(16);
    m_questionTextView->setFont(questionFont);
    m_chatIconImageView = icon(QStringLiteral("chat_icon"), this);
    m_answerBgView = new QWidget(this);
    m_answerBgView->setAutoFillBackground(true);
    QPalette palette = m_answerBgView->palette();
    palette.setColor(QPalette::Window, QColor(238, 238, 238));
    m_answerBgView->setPalette(palette);
    // The answer text is a child of the grey panel, so the (5, 10) offset in layoutBlock is
    // measured from the panel's corner.
    m_answerTextView = new QXTextView(m_answerBgView);
    m_answerTextView->setTextColor(kTextColor);
    m_fuzhiBtn = smallButton(QStringLiteral("btn_copy_normal"), this);
    m_retryBtn = smallButton(QStringLiteral("btn_refresh_normal"), this);
    connect(m_fuzhiBtn, &QXButton::clicked, this, &QXAIContentView::fuzhiBtnClicked);
    connect(m_retryBtn, &QXButton::clicked, this, &QXAIContentView::retryBtnClicked);
}

void QXAIContentView::showQuestion(const QString &question, const QString &answer)
{
    m_questionTextView->setString(question);
    m_answerTextView->setString(answer);
    const double qH = m_questionTextView->textH();
    const double aH = m_answerTextView->textH();
    // Adds 10 above and 10 below the answer inside the panel; for example an answer 60 high gives
    // a panel 80 high.
    m_answerViewHeight = aH + 20;
    // 20 above the icon row, 20 between question and answer, 20 of the
    // answer's margins, 40 for the buttons and the bottom margin.
    m_viewHeight = qH + aH + 100;
    // Worked example: a question 30 high and an answer 60 high give a block height of 190.
    layoutBlock();
}

void QXAIContentView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutBlock();
}

void QXAIContentView::layoutBlock()
{
    // The text column starts 30 from the left, past the icon and its gap, and leaves 20 on the
    // right. A width of 400 gives 350. The column is clamped at 0 so a narrow view never gets a
    // negative width.
    const int textWidth = std::max(0, width() - kTextLeft - kRightMargin);
    // The question row is at least as tall as the icon, even when its text is shorter.
    const int qH = std::max(20, int(m_questionTextView->textH()));
    m_userIconImageView->move(0, 20);
    m_questionTextView->setGeometry(kTextLeft, 20, textWidth, qH);
    const int answerTop = 20 + qH + 20;
    m_chatIconImageView->move(0, answerTop);
    m_answerBgView->setGeometry(kTextLeft, answerTop, textWidth, int(m_answerViewHeight));
    m_answerTextView->setGeometry(5, 10, std::max(0, textWidth - 10), int(m_answerTextView->textH()));
    // The buttons sit 5 below the panel and are right-aligned to the text column; retry sits 10 to
    // the left of copy.
    const int buttonsTop = answerTop + int(m_answerViewHeight) + 5;
    m_fuzhiBtn->move(kTextLeft + textWidth - kIcon, buttonsTop);
    m_retryBtn->move(m_fuzhiBtn->x() - 10 - kIcon, buttonsTop);
}

void QXAIContentView::fuzhiBtnClicked()
{
    // With no pasteboard set, copy does nothing and shows no tip.
    if (m_pasteboard == nullptr)
        return;
    // Clears first so only the answer is left. The tip appears only if the write succeeded and a
    // callback is set.
    m_pasteboard->clearContents();
    if (m_pasteboard->setString(m_answerTextView->string()) && m_showTip)
        m_showTip(QStringLiteral("已复制"), QStringLiteral("success_icon"));
}

void QXAIContentView::retryBtnClicked()
{
    // Without a retryBlock, retry does nothing.
    if (retryBlock)
        retryBlock(m_questionTextView->string());
}
