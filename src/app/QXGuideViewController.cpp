/*
 * Builds the no-device page: two centred lines and an exit button on a white panel of fixed
 * height. viewDidLoad makes the widgets, styles the button and then fills in the localised texts.
 * Filling the texts widens the panel when a translation needs it. Pressing exit switches the
 * device's pop-up website back on and ends the application kQuitDelayMs later through the
 * scheduler.
 */
#include "app/QXGuideViewController.h"

#include "app/QXAppDeviceLink.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/Scheduler.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

#include <algorithm>

QXGuideViewController::QXGuideViewController(QXAppDeviceLink &device, Scheduler &scheduler,
                                             std::function<void()> terminate, QWidget *parent)
    : QXBaseViewController(parent), m_device(device), m_scheduler(scheduler), m_terminate(std::move(terminate))
{
    // This is the starting size; layoutForTexts may widen it but never makes it narrower than
    // kWidth.
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void QXGuideViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
    // Styling comes after configUI because the button exists only from then on.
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
    m_exitBtn->setGeometry((kWidth - kExitWidth) / 2, 96, kExitWidth, 30);
    connect(m_exitBtn, &QAbstractButton::clicked, this, [this] { exitBtnClicked(); });
}

void QXGuideViewController::configTitle()
{
    // Before configUI has made the labels there is nothing to fill, so the call does nothing.
    if (!m_tipLabel1)
        return;
    m_tipLabel1->setText(rozAppLocalizedString("未监测到设备"));
    m_tipLabel2->setText(rozAppLocalizedString("连接设备后，开始使用"));
    m_exitBtn->setTitle(rozAppLocalizedString("退出Quellix"));
    layoutForTexts();
}

void QXGuideViewController::layoutForTexts()
{
    // 240 wide while the texts fit; a longer translation widens the guide,
    // and the lines and the button stay centred in it.
    constexpr int kSide = 10;
    constexpr int kButtonPadding = 12;
    // Example: a title 130 pixels wide needs 130 + 24 = 154, so the button grows from 120 to 154.
    const int buttonWidth = qMax(kExitWidth, m_exitBtn->contentSize().width() + 2 * kButtonPadding);
    const int width = std::max({int(kWidth), m_tipLabel1->sizeHint().width() + 2 * kSide,
                            m_tipLabel2->sizeHint().width() + 2 * kSide, buttonWidth + 2 * kSide});
    setFixedSize(width, kHeight);
    // A line grows about its middle where its script's marks need more
    // height, the second never above the first's bottom.
    const auto placeLine = [width](QXLabel *line, int top, int height, int below) {
        QRect place = line->grownInSlot(QRect(kSide, top, width - 2 * kSide, height));
        // For the first line, below is 0, which only keeps a grown line from starting above the
        // panel's top.
        place.moveTop(std::max(below, place.top()));
        line->setGeometry(place);
    };
    placeLine(m_tipLabel1, 24, 20, 0);
    // bottom() is the last pixel row the first line covers, hence the + 1.
    placeLine(m_tipLabel2, 52, 18, m_tipLabel1->geometry().bottom() + 1);
    // The button keeps its row at 96 and is centred in the panel, however wide it has become.
    m_exitBtn->setGeometry((width - buttonWidth) / 2, 96, buttonWidth, 30);
}

void QXGuideViewController::exitBtnClicked()
{
    // The device is told first; termination follows only after the delay.
    m_device.sendOpenPopUpWebSiteData();
    // The lambda captures a copy of the terminate function rather than this, and a null function
    // makes the delayed call do nothing.
    m_scheduler.after(kQuitDelayMs, [terminate = m_terminate] {
        if (terminate)
            terminate();
    });
}
