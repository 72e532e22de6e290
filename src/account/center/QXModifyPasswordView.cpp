/*
 * A password-change panel with three masked fields, each under a caption and over an underline,
 * plus cancel and save buttons. Accessors create each part on first use, and configTitle creates
 * them all in row order, sets their texts and lays them out. Cancel hides the panel and then calls
 * m_cancelBlock. Save only calls m_sureBlock; the field texts are neither read nor cleared here.
 */
#include "account/center/QXModifyPasswordView.h"

#include "account/center/QXPanelKit.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXSecureTextField.h"

#include <QLabel>

#include <algorithm>

QXModifyPasswordView::QXModifyPasswordView(QWidget *parent) : QXBaseView(parent)
{
    // The personal centre's panels place their parts by hand.
    QXReadingDirection::keepLeftToRight(this);
    initUIData();
}

void QXModifyPasswordView::initUIData()
{
    configTitle();
}

// The underline is returned through the reference so each field and its underline are made
// together. layoutControls moves the underline as soon as the field exists.
QXSecureTextField *QXModifyPasswordView::makeField(QWidget *&underline)
{
    auto *field = new QXSecureTextField(this);
    QXPanelKit::styleInputField(field);
    underline = QXPanelKit::makeRule(this);
    return field;
}

QXLabel *QXModifyPasswordView::tipLabel1()
{
    if (!m_tipLabel1)
        m_tipLabel1 = QXPanelKit::makeCaptionLabel(this);
    return m_tipLabel1;
}

QXSecureTextField *QXModifyPasswordView::textField1()
{
    if (!m_textField1)
        m_textField1 = makeField(m_underline1);
    return m_textField1;
}

QXLabel *QXModifyPasswordView::tipLabel2()
{
    if (!m_tipLabel2)
        m_tipLabel2 = QXPanelKit::makeCaptionLabel(this);
    return m_tipLabel2;
}

QXSecureTextField *QXModifyPasswordView::textField2()
{
    if (!m_textField2)
        m_textField2 = makeField(m_underline2);
    return m_textField2;
}

QXLabel *QXModifyPasswordView::tipLabel3()
{
    if (!m_tipLabel3)
        m_tipLabel3 = QXPanelKit::makeCaptionLabel(this);
    return m_tipLabel3;
}

QXSecureTextField *QXModifyPasswordView::textField3()
{
    if (!m_textField3)
        m_textField3 = makeField(m_underline3);
    return m_textField3;
}

QXButton *QXModifyPasswordView::cancelBtn()
{
    if (!m_cancelBtn) {
        m_cancelBtn = QXPanelKit::makeBlackButton(this, 12, 10);
        connect(m_cancelBtn, &QAbstractButton::clicked, this, [this] { cancelBtnClicked(m_cancelBtn); });
    }
    return m_cancelBtn;
}

QXButton *QXModifyPasswordView::saveBtn()
{
    if (!m_saveBtn) {
        m_saveBtn = QXPanelKit::makeBlackButton(this, 12, 10);
        connect(m_saveBtn, &QAbstractButton::clicked, this, [this] { saveBtnClicked(m_saveBtn); });
    }
    return m_saveBtn;
}

void QXModifyPasswordView::configTitle()
{
    tipLabel1()->setText(rozAppLocalizedString(QStringLiteral("请输入原始密码")));
    // Making each field right after its caption creates the three fields in row order, which Qt
    // takes as the default Tab order.
    textField1();
    tipLabel2()->setText(rozAppLocalizedString(QStringLiteral("请输入新密码")));
    textField2();
    tipLabel3()->setText(rozAppLocalizedString(QStringLiteral("请再次输入新密码")));
    textField3();
    cancelBtn()->setTitle(rozAppLocalizedString(QStringLiteral("取消")));
    saveBtn()->setTitle(rozAppLocalizedString(QStringLiteral("保存")));
    layoutControls();
}

void QXModifyPasswordView::cancelBtnClicked(QXButton *)
{
    // The panel is hidden before the owner's callback runs; with no callback, hiding is all that
    // happens.
    hide();
    if (m_cancelBlock)
        m_cancelBlock();
}

void QXModifyPasswordView::saveBtnClicked(QXButton *)
{
    // What a save does with the three texts is the owner's to decide.
    if (m_sureBlock)
        m_sureBlock();
}

void QXModifyPasswordView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutControls();
}

// The rows' initialiser calls the field accessors, which create the underlines. So the underline
// array is read only after they exist. Worked positions: the labels sit at 0, 94 and 188; the
// fields at 44, 138 and 232; the underlines at 64, 158 and 252.
void QXModifyPasswordView::layoutControls()
{
    int top = 0;
    const std::pair<QXLabel *, QXSecureTextField *> rows[] = {
        {tipLabel1(), textField1()}, {tipLabel2(), textField2()}, {tipLabel3(), textField3()}};
    QWidget *const underlines[] = {m_underline1, m_underline2, m_underline3};
    for (int i = 0; i < 3; ++i) {
        QXPanelKit::fitLabel(rows[i].first, 14);
        rows[i].first->move(0, top);
        top += 14 + 30;
        rows[i].second->setGeometry(0, top, 140, 20);
        underlines[i]->setGeometry(0, top + 20, 220, 1);
        top += 20 + 30;
    }
    // The buttons sit 15 under the last field; 80 x 20, wider when a title
    // needs it.
    const int buttonTop = textField3()->geometry().bottom() + 1 + 15;
    auto buttonWidth = [](QXButton *b) { return std::max(80, b->fontMetrics().horizontalAdvance(b->title()) + 12); };
    // Both buttons take the same width: at least 80, or the wider title plus 12.
    const int width = std::max(buttonWidth(cancelBtn()), buttonWidth(saveBtn()));
    cancelBtn()->setGeometry(10, buttonTop, width, 20);
    // Cancel starts at x 10; save starts 50 right of cancel's right edge.
    saveBtn()->setGeometry(cancelBtn()->geometry().right() + 1 + 50, buttonTop, width, 20);
}
