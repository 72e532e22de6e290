#include "app/QXTitledPage.h"

#include "foundation/ROZLocalizedString.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

QXTitledPage::QXTitledPage(const QString &titleKey, QWidget *parent)
    : QXBaseViewController(parent), m_titleKey(titleKey)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void QXTitledPage::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
    configTitle();
}

void QXTitledPage::configUI()
{
    m_titleLabel = new QXLabel(this);
    m_titleLabel->setFont(QXFont::systemFontOfSize(18));
    m_titleLabel->setTextColor(QColor(38, 12, 12));
    m_titleLabel->setGeometry(30, 30, 400, 26);
}

void QXTitledPage::configTitle()
{
    if (m_titleLabel)
        m_titleLabel->setText(rozAppLocalizedString(m_titleKey));
}
