/*
 * Builds the search-engine row: a title with one pop-up below it, filled from the language
 * manager's engine names. A pick is written straight back as the stored engine tag. The
 * constructor builds the parts and then localizes them. layoutParts runs again on every resize and
 * on each reading-direction change.
 */
#include "pages/smart/SearchEngineView.h"

#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "pages/smart/SettingRowParts.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"

#include <QEvent>

using namespace SettingRowParts;

SearchEngineView::SearchEngineView(QWidget *parent) : QXBaseView(parent)
{
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    configUI();
    configTitle();
}

void SearchEngineView::configUI()
{
    QXLanguageManager &languages = QXLanguageManager::sharedInstance();
    m_titleLabel = makeTitle(this);
    m_engineBtn = makePopUp(this);
    // fill shows the stored tag without running the select block, so building the row writes
    // nothing back.
    fill(m_engineBtn, languages.readSearchEngineNameList(), languages.searchEngineTag());
    m_engineBtn->setSelectBlock(
        [](qint64 index) { QXLanguageManager::sharedInstance().setSearchEngineTag(quint64(index)); });
    // The controller fixes the row at this height: 27 (title) + 30 (gap) + 34 (pop-up) = 91 fits
    // inside it.
    m_viewHeight = 99;
}

void SearchEngineView::configTitle()
{
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("语音搜索引擎")));
    // The pop-up keeps the index it shows.
    m_engineBtn->setItemsArr(QXLanguageManager::sharedInstance().readSearchEngineNameList());
    layoutParts();
}

void SearchEngineView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void SearchEngineView::layoutParts()
{
    fitTitle(m_titleLabel);
    // The pop-up sits 30 below the title's slot, at y 57.
    m_engineBtn->move(8, kTitleHeight + 30);
    QXReadingDirection::mirrorChildren(this);
}
