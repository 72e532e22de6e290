/*
 * Builds the view of one key: a heading with the key's name and, under it, one KeySettingSubView
 * row per press kind, each given the layout, the key and its press kind. setModel fixes the height
 * and then builds the rows, and configTitle sets the heading and lines the rows' drop-downs up
 * after the widest title.
 */
#include "pages/keys/KeySettingView.h"

#include "pages/keys/KeySettingSubView.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

#include <QVBoxLayout>

#include <algorithm>

KeySettingView::KeySettingView(const KeyRowServices &services, QWidget *parent)
    : QXBaseView(parent), m_services(services)
{
}

void KeySettingView::setModel(const MouseSettingModelPtr &key)
{
    m_model = key;
    // A key with two press kinds gives 38 + 54 * 2 = 146; a null key leaves 38. The heading and
    // rows take 27 + 8 + 54 per row, so 3 pixels go to the stretch.
    m_viewHeight = 38 + kRowPitch * (key ? key->childs().size() : 0);
    configUI();
}

void KeySettingView::configUI()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_titleLabel = new QXLabel(this);
    m_titleLabel->setFont(QXFont::systemFontOfSize(20));
    m_titleLabel->setTextColor(QColor(38, 12, 12));
    m_titleLabel->setFixedHeight(kHeadingHeight);
    box->addWidget(m_titleLabel);
    if (m_model) {
        for (const KeySettingModelPtr &pressKind : m_model->childs()) {
            // The first row gets 8 extra: 28 above it and 20 between later rows, so each row plus
            // its gap is 54.
            box->addSpacing(m_rows.isEmpty() ? kRowPitch - kRowHeight + 8 : kRowPitch - kRowHeight);
            auto *row = new KeySettingSubView(m_services, this);
            // The layout and the key are set before setKeyModel, which needs both.
            row->setMouseModelSettingModel(m_layout);
            row->setMouseModel(m_model);
            row->setKeyModel(pressKind);
            row->setFixedHeight(kRowHeight);
            box->addWidget(row);
            m_rows << row;
        }
    }
    box->addStretch(1);
    setFixedHeight(int(m_viewHeight));
    configTitle();
}

void KeySettingView::configTitle()
{
    if (m_titleLabel && m_model)
        m_titleLabel->setText(m_model->name());
    alignRows();
}

void KeySettingView::alignRows()
{
    int width = 85;
    // A row with an empty title counts as 0 and cannot widen the column; the width never goes
    // below 85.
    for (KeySettingSubView *row : std::as_const(m_rows))
        width = std::max(width, row->titleLabel()->text().isEmpty() ? 0 : row->titleLabel()->naturalSizeHint().width());
    for (KeySettingSubView *row : std::as_const(m_rows))
        row->setTitleWidth(width);
}
