/*
 * Builds the shared parts of a settings row on demand: the title label and the switch are created
 * the first time their getters run. setTitleText sizes the title to its text and then moves the
 * switch relative to it. placeSwitch does nothing until both parts exist, so whichever of
 * setTitleText or the first switchBtn call comes once both exist places the switch. The row's
 * minimum width follows the switch's right edge.
 */
#include "pages/rows/QXSwitchRowView.h"

#include "pages/QXPagesResources.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"

#include <QFontMetrics>

namespace {

const QColor kText(38, 12, 12);
// The switch is centred on this label's middle: for the 27-high label at y 0, center().y() is 13,
// so the 29-high switch lands at y = 13 - 14 = -1.
constexpr int kTitleHeight = 27;

} // namespace

QXSwitchRowView::QXSwitchRowView(QWidget *parent) : QXBaseView(parent)
{
    QXPagesResources::initialize();
}

QXLabel *QXSwitchRowView::makeLabel(QWidget *parent, int pointSize)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(pointSize));
    label->setTextColor(kText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QXLabel *QXSwitchRowView::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = makeLabel(this, 20);
        m_titleLabel->setGeometry(0, 0, 0, kTitleHeight);
        m_titleLabel->show();
    }
    return m_titleLabel;
}

QXButton *QXSwitchRowView::switchBtn()
{
    if (!m_switchBtn) {
        m_switchBtn = new QXButton(this);
        m_switchBtn->setFixedSize(39, 29);
        // It starts unchecked with the off image until a row calls setSwitchOn with its stored
        // state.
        setSwitchOn(m_switchBtn, false);
        connect(m_switchBtn, &QXButton::clicked, this, [this] { switchBtnClicked(); });
        m_switchBtn->show();
        placeSwitch();
    }
    return m_switchBtn;
}

void QXSwitchRowView::setViewHeight(double height)
{
    m_viewHeight = height;
    setFixedHeight(int(height));
}

void QXSwitchRowView::setSwitchOn(QXButton *button, bool on)
{
    // Being checkable, a click toggles the checked state before clicked is emitted.
    button->setCheckable(true);
    button->setChecked(on);
    button->setImage(ImageMM::imageNamed(on ? QStringLiteral("2_switch_on_icon") : QStringLiteral("2_switch_off_icon")));
}

void QXSwitchRowView::setTitleText(const QString &text)
{
    QXLabel *title = titleLabel();
    title->setText(text);
    // The label draws its text 2 points inside each edge.
    title->setGeometry(0, 0, QFontMetrics(title->font()).horizontalAdvance(text) + 4, kTitleHeight);
    // The title's width has just changed, so the switch moves with it.
    placeSwitch();
}

void QXSwitchRowView::placeSwitch()
{
    if (!m_switchBtn || !m_titleLabel)
        return;
    const QRect title = m_titleLabel->geometry();
    // Example: a title 100 wide has right() 99, so the switch goes to x 99 + 1 + 84 = 184, and the
    // minimum width becomes 184 + 39 = 223.
    m_switchBtn->move(title.right() + 1 + 84, title.center().y() - m_switchBtn->height() / 2);
    setMinimumWidth(m_switchBtn->geometry().right() + 1);
}
