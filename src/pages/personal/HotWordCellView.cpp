/*
 * Lays out one hot-word row: the word's label on the left and a 40-pixel delete button 20 from the
 * right, both centred vertically. A click passes the current model to the delegate, if one is set.
 * A null model hides both parts.
 */
#include "pages/personal/HotWordCellView.h"

#include "pages/QXPagesResources.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"

#include <QFontMetrics>

HotWordCellView::HotWordCellView(QWidget *parent) : QWidget(parent)
{
    // The resources must be ready before imageNamed looks up the delete icon.
    QXPagesResources::initialize();
    m_contentLabel = new QXLabel(this);
    QFont font = m_contentLabel->font();
    font.setPixelSize(16);
    m_contentLabel->setFont(font);
    m_contentLabel->setTextColor(QColor(38, 12, 12));
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_delBtn = new QXButton(this);
    m_delBtn->setImage(ImageMM::imageNamed(QStringLiteral("4_command_delete_icon")));
    m_delBtn->setFixedSize(40, 40);
    connect(m_delBtn, &QAbstractButton::clicked, this, &HotWordCellView::delBtnClicked);
    // The cell starts empty and shows nothing until setModel gets a model.
    setModel(nullptr);
}

void HotWordCellView::setModel(const QXVoiceCommandItemPtr &model)
{
    m_model = model;
    m_contentLabel->setVisible(model != nullptr);
    m_delBtn->setVisible(model != nullptr);
    layoutParts();
}

void HotWordCellView::delBtnClicked()
{
    // The delegate gets the model even when it is null; HotWordView ignores a null model.
    if (m_delegate)
        m_delegate->hotWordCellViewDeleteBtnClickedWithModel(this, m_model);
}

void HotWordCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void HotWordCellView::layoutParts()
{
    m_delBtn->move(width() - 20 - 40, (height() - 40) / 2);
    // The label runs from x 30 to 10 short of the button. In a 400-wide cell the button sits at
    // 340, so the label is 300 wide.
    const int labelWidth = std::max(0, m_delBtn->x() - 10 - 30);
    m_contentLabel->setGeometry(30, (height() - 20) / 2, labelWidth, 20);
    const QString word = m_model ? m_model->customCmd() : QString();
    // The text is elided to 4 less than the label's width, and this is redone on every layout, so
    // a resize cuts it again.
    m_contentLabel->setText(
        QFontMetrics(m_contentLabel->font()).elidedText(word, Qt::ElideRight, std::max(0, labelWidth - 4)));
}
