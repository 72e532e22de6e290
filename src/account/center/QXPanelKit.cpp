/*
 * Builds the shared look of the personal-centre panels: fixed colours, opaque grounds, grey rules,
 * caption labels, styled input fields and black buttons, plus two sizing helpers. Each maker
 * creates its widget with the given parent, so the parent widget owns and deletes it.
 */
#include "account/center/QXPanelKit.h"

#include "account/sheets/QXSheetKit.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"

#include <algorithm>

namespace QXPanelKit {

QColor greyColor()
{
    return QColor(112, 112, 112);
}

QColor accentColor()
{
    return QColor(0, 175, 204);
}

void paintGround(QWidget *view, const QColor &colour)
{
    // Without auto-fill the palette's Window colour is not painted, and the ground would not show
    // behind the children.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}

QLabel *makeRule(QWidget *parent)
{
    // The label carries no text, so only its painted grey ground is seen.
    auto *rule = new QLabel(parent);
    paintGround(rule, greyColor());
    return rule;
}

QXLabel *makeCaptionLabel(QWidget *parent)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(12));
    label->setTextColor(greyColor());
    return label;
}

void styleInputField(QXTextField *field)
{
    field->setFont(QXFont::systemFontOfSize(14));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(204, 204, 204));
    field->setPalette(palette);
}

QXButton *makeBlackButton(QWidget *parent, qreal fontSize, qreal radius)
{
    auto *button = new QXButton(parent);
    button->setFont(QXFont::systemFontOfSize(fontSize));
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(Qt::black);
    button->setCornerRadius(radius);
    return button;
}

void fitLabel(QXLabel *label, int height)
{
    // Forwards to the sheets' helper, so labels in both kits are sized by the same rule.
    QXSheetKit::fitLabel(label, height);
}

void fitButton(QXButton *button, int height)
{
    // The 4 extra pixels leave a little room past the title's advance: a title 60 wide gives a
    // button 64 wide.
    const int width = button->fontMetrics().horizontalAdvance(button->title()) + 4;
    // Clears any fixed size first, so the resize below is not clamped by an earlier minimum or
    // maximum.
    button->setMinimumSize(0, 0);
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Taller where a script's marks need it.
    button->resize(width, std::max(height, button->contentSize().height()));
}

} // namespace QXPanelKit
