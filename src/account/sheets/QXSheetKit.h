#pragma once

#include "cloud/QXLoginResultModel.h"

#include <QString>
#include <QVariant>

class QWidget;
class QXButton;
class QXLabel;

// What the account sheets share: their buttons, their slides and the reading
// of a member record.
namespace QXSheetKit {

// The filled accent button (sign-in, register, reset): white title on the
// accent colour, corners of 4.
QXButton *makeAccentButton(QWidget *parent);
// "< 返回" in the accent colour.
QXButton *makeBackButton(QWidget *parent);
// Call after the back button's title is set.
void fitBackButton(QXButton *button);
// 85 x 31, wider when the title needs it.
void fitMainButton(QXButton *button);
// As wide and as high as the title (for links and captions).
void fitToTitle(QXButton *button, int height);
// Sizes a label to its whole text (with the label's own side padding) and
// the given height.
void fitLabel(QXLabel *label, int height);
// The 16 x 16 image-only check box of the sheets; a click flips its state.
QXButton *makeCheckBox(QWidget *parent);
// Sets the box to exactly on or off, with its picture.
void showCheckBox(QXButton *box, bool on);
// A sheet or page on an opaque white ground.
void paintWhite(QWidget *view);

// Lays sheet over host: placed just beyond host's right edge, then slid in.
void slideIn(QWidget *sheet, QWidget *host);
// Slides sheet out to x = 1000 and removes it when the slide ends (unless it
// went away before).
void slideOutAndRemove(QWidget *sheet);

// "EMAIL" when the account holds "@" anywhere, else "PHONE".
QString accountType(const QString &account);

// The member record of a reply's data, or none when the data is no object.
QXLoginResultModelPtr recordFromData(const QVariant &data);

// The failure alert: a localised message and the detail as given.
void showError(const QString &messageKey, const QString &detail);
// The failure alert of a refused request: the detail is the error's domain.
void showRequestError(const QString &messageKey, const QVariant &result);

} // namespace QXSheetKit
