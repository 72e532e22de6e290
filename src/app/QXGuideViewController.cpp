#include "app/QXGuideViewController.h"

#include "app/QXAppDeviceLink.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/Scheduler.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

QXGuideViewController::QXGuideViewController(QXAppDeviceLink &device, Scheduler &scheduler,
                                             std::function<void()> terminate, QWidget *parent)
    : QXBaseViewController(parent), m_device(device), m_scheduler(scheduler), m_terminate(std::move(terminate))
{
    setFixedSize(240, 150);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void QXGuideViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
    m_exitBtn->setBackgroundColor(QColor(230, 230, 230));
    m_exitBtn->setTitleColor(QColor(38, 12, 12));
    configTitle();
}

void QXGuideViewController::configUI()
{
    m_tipLabel1 = new QXLabel(this);
    m_tipLabel1->setFont(QXFont::systemFontOfSize(14, QFont::Medium));
    m_tipLabel1->setAlignment(Qt::AlignHCenter);
    m_tipLabel1->setGeometry(10, 24, 220, 20);
    m_tipLabel2 = new QXLabel(this);
    m_tipLabel2->setFont(QXFont::systemFontOfSize(12));
    m_tipLabel2->setTextColor(QColor(112, 112, 112));
    m_tipLabel2->setAlignment(Qt::AlignHCenter);
    m_tipLabel2->setGeometry(10, 52, 220, 18);
    m_exitBtn = new QXButton(this);
    m_exitBtn->setFont(QXFont::systemFontOfSize(12));
    m_exitBtn->setCornerRadius(5);
    m_exitBtn->setGeometry(60, 96, 120, 30);
    connect(m_exitBtn, &QAbstractButton::clicked, this, [this] { exitBtnClicked(); });
}

void QXGuideViewController::configTitle()
{
    if (!m_tipLabel1)
        return;
    m_tipLabel1->setText(rozAppLocalizedString("未监测到设备"));
    m_tipLabel2->setText(rozAppLocalizedString("连接设备后，开始使用"));
    m_exitBtn->setTitle(rozAppLocalizedString("退出Quellix"));
}

void QXGuideViewController::exitBtnClicked()
{
    m_device.sendOpenPopUpWebSiteData();
    m_scheduler.after(kQuitDelayMs, [terminate = m_terminate] {
        if (terminate)
            terminate();
    });
}
