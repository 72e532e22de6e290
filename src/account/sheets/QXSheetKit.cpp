/*
 * Helpers shared by the account sheets. They make and fit the sheets' buttons, labels and check
 * box, and paint the white ground. They slide sheets in and out and read request replies. Fitted
 * widths come from the font's advance of the current title or text, so fitting must run after the
 * text is set.
 */
#include "account/sheets/QXSheetKit.h"

#include "cloud/QXNetError.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXFollowHostSize.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/ViewAnimation.h"

#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace QXSheetKit {

namespace {
const QColor kAccent(0, 175, 204);
} // namespace

QXButton *makeAccentButton(QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setBackgroundColor(kAccent);
    button->setCornerRadius(4);
    button->setTitleColor(Qt::white);
    button->setFont(QXFont::systemFontOfSize(14));
    button->setFixedSize(85, 31);
    return button;
}

QXButton *makeBackButton(QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setTitleColor(kAccent);
    button->setFont(QXFont::systemFontOfSize(12));
    button->setGeometry(25, 20, 60, 40);
    return button;
}

void fitBackButton(QXButton *button)
{
    // 60 wide, wider where the language's "back" needs it.
    button->resize(std::max(60, button->sizeHint().width()), 40);
}

void fitMainButton(QXButton *button)
{
    // 16 points of side room: a 100-wide title gives 116, and any title under 69 keeps the minimum
    // width of 85.
    const int needed = button->fontMetrics().horizontalAdvance(button->title()) + 16;
    button->setFixedSize(std::max(85, needed), 31);
}

void fitToTitle(QXButton *button, int height)
{
    // 4 points of room beyond the title; the caller gives the height.
    button->setFixedSize(button->fontMetrics().horizontalAdvance(button->title()) + 4, height);
}

void fitLabel(QXLabel *label, int height)
{
    // QXLabel draws 2 points inside each side edge; the label is taller
    // than asked where its font needs more for ascenders and descenders.
    label->resize(label->fontMetrics().horizontalAdvance(label->text()) + 5,
                  std::max(height, label->sizeHint().height()));
}

QXButton *makeCheckBox(QWidget *parent)
{
    auto *box = new QXButton(parent);
    box->setCheckable(true);
    // It has no picture until showCheckBox sets one.
    box->setFixedSize(16, 16);
    return box;
}

void showCheckBox(QXButton *box, bool on)
{
    box->setChecked(on);
    box->setImage(ImageMM::imageNamed(on ? QStringLiteral("6_checkbox_sel_icon") : QStringLiteral("6_checkbox_nor_icon")));
}

void paintWhite(QWidget *view)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
}

void slideIn(QWidget *sheet, QWidget *host)
{
    const QSize size = host->size();
    sheet->setParent(host);
    // It starts one host width to the right, out of sight, at the host's full size.
    sheet->setGeometry(size.width(), 0, size.width(), size.height());
    sheet->show();
    // Raised so that it covers the host's other children.
    sheet->raise();
    // From then on the sheet follows the host's size; the end of the slide
    // puts it over the whole host, whatever size the host took meanwhile.
    QXFollowHostSize::install(sheet);
    ViewAnimation::moveAnimationWithView(sheet, QRect(0, 0, size.width(), size.height()));
}

void slideOutAndRemove(QWidget *sheet)
{
    QXFollowHostSize::setLeaving(sheet);
    // The guard becomes null if the sheet is deleted during the slide, so the end callback never
    // deletes it twice.
    QPointer<QWidget> guard(sheet);
    ViewAnimation::moveAnimationWithView(sheet, QRect(1000, 0, sheet->width(), sheet->height()), [guard] {
        if (guard)
            delete guard.data();
    });
}

QString accountType(const QString &account)
{
    return account.contains(QLatin1Char('@')) ? QStringLiteral("EMAIL") : QStringLiteral("PHONE");
}

QXLoginResultModelPtr recordFromData(const QVariant &data)
{
    // Only a QVariantMap counts; a hash, a list or a string gives no record.
    if (data.metaType() != QMetaType::fromType<QVariantMap>())
        return nullptr;
    return QXLoginResultModel::fromJson(QJsonObject::fromVariantMap(data.toMap()));
}

void showError(const QString &messageKey, const QString &detail)
{
    QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(messageKey), detail);
}

void showRequestError(const QString &messageKey, const QVariant &result)
{
    // The detail is the domain of the error parsed from the reply's result.
    showError(messageKey, QXNetError::fromResult(result).domain);
}

} // namespace QXSheetKit
