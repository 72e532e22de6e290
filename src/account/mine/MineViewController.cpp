/*
 * Puts the Mine page together: a column with a 50-pixel top margin, the 110-high member header and
 * below it the device block taking the rest. The header is given the page view so its sheets are
 * laid over the page. getUserInfo passes on to the header.
 */
#include "account/mine/MineViewController.h"

#include "account/mine/MineContentView.h"
#include "account/mine/MineHeaderView.h"
#include "account/sheets/QXSheetKit.h"

#include <QVBoxLayout>

MineViewController::MineViewController(QWidget *parent) : QXBaseViewController(parent)
{
    QXSheetKit::paintWhite(this);
}

void MineViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
}

MineHeaderView *MineViewController::headerView()
{
    if (!m_headerView) {
        // view() is the page the header lays its sign-in sheets over.
        m_headerView = new MineHeaderView(view(), this);
        m_headerView->setFixedHeight(110);
    }
    return m_headerView;
}

MineContentView *MineViewController::contentView()
{
    if (!m_contentView)
        m_contentView = new MineContentView(this);
    return m_contentView;
}

void MineViewController::configUI()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 50, 0, 0);
    column->setSpacing(0);
    column->addWidget(headerView());
    // Stretch 1 gives the device block all the height the header leaves.
    column->addWidget(contentView(), 1);
}

void MineViewController::getUserInfo()
{
    headerView()->getUserInfo();
}
