/*
 * Builds the low-battery reminder row: a title, a 40 by 30 integer field and a "%" unit, with the
 * field's number stored as QXUserInfoData::lowPowerNum. Every edit stores the parsed number at
 * once. When editing ends, values under 2 are replaced by 5 and stored again. The field and the
 * label are created lazily by their getters, so every caller gets the same widgets.
 */
#include "pages/rows/QXLowPowerRemindSettingView.h"

#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/OnlyIntegerValueFormatter.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"

#include <QFontMetrics>

QXLowPowerRemindSettingView::QXLowPowerRemindSettingView(QWidget *parent) : QXSwitchRowView(parent)
{
    configUI();
    configTitle();
}

QXTextField *QXLowPowerRemindSettingView::timeField()
{
    // Created once on first use, and the signal connections are made only here, so they are never
    // duplicated.
    if (!m_timeField) {
        m_timeField = new QXTextField(this);
        m_timeField->setFont(QXFont::systemFontOfSize(16));
        m_timeField->setAlignment(Qt::AlignCenter);
        m_timeField->setFixedSize(40, 30);
        m_timeField->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid rgb(200,204,210); color: rgb(38,12,12); "
                                                  "background: transparent; }"));
        m_timeField->setValidator(new OnlyIntegerValueFormatter(m_timeField));
        connect(m_timeField, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
        connect(m_timeField, &QLineEdit::editingFinished, this, [this] { controlTextDidEndEditing(); });
        m_timeField->show();
    }
    return m_timeField;
}

QXLabel *QXLowPowerRemindSettingView::timeLabel()
{
    if (!m_timeLabel) {
        m_timeLabel = makeLabel(this, 20);
        m_timeLabel->show();
    }
    return m_timeLabel;
}

void QXLowPowerRemindSettingView::configUI()
{
    setViewHeight(69);
}

void QXLowPowerRemindSettingView::configTitle()
{
    setTitleText(rozAppLocalizedString(QStringLiteral("低电提醒设置")));
    timeLabel()->setText(rozAppLocalizedString(QStringLiteral("%")));
    timeField()->setText(QString::number(QXUserInfoData::sharedInstance().lowPowerNum()));
    placeField();
}

// The field 20 right of the title, the unit right after it, both centred on
// the title.
void QXLowPowerRemindSettingView::placeField()
{
    const QRect title = titleLabel()->geometry();
    QXTextField *field = timeField();
    // The field is 30 high, so its top is 15 above the title's vertical centre.
    field->move(title.right() + 1 + 20, title.center().y() - field->height() / 2);
    QXLabel *unit = timeLabel();
    const int unitWidth = QFontMetrics(unit->font()).horizontalAdvance(unit->text()) + 4;
    // 27 / 2 is integer 13, so the 27-high unit label starts 13 above the centre.
    unit->setGeometry(field->geometry().right() + 1, title.center().y() - 27 / 2, unitWidth, 27);
    setMinimumWidth(unit->geometry().right() + 1);
}

// Leading integer of the text, as a number field reads it; 0 when none.
qint64 QXLowPowerRemindSettingView::integerValue(const QString &text)
{
    bool ok = false;
    // The whole trimmed text must parse: " 12 " gives 12, while "12a" or an empty field gives 0.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

void QXLowPowerRemindSettingView::controlTextDidChange()
{
    // Values under 2 are stored too while typing; the end-of-editing check replaces them.
    QXUserInfoData::sharedInstance().setLowPowerNum(integerValue(timeField()->text()));
}

void QXLowPowerRemindSettingView::controlTextDidEndEditing()
{
    // Empty, 0, 1 or negative input all fall below 2 and become 5, which is then stored.
    if (integerValue(timeField()->text()) < 2)
        timeField()->setText(QStringLiteral("5"));
    QXUserInfoData::sharedInstance().setLowPowerNum(integerValue(timeField()->text()));
}
