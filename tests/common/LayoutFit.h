#pragma once

// What a user would see as a broken layout, found from the widgets
// themselves: a visible text that its rectangle cuts (font metrics against
// geometry, descenders included), a control that an ancestor cuts or that
// leaves the surface, two controls of one surface on top of each other, and
// a Chinese source text left untranslated in a language written without
// Chinese characters. A row's clickable ground is not on top of the
// controls that lie wholly on it. Header-only, for the test folders that link the UI kit.

#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <cmath>
#include <functional>

namespace LayoutFit {

struct Options {
    // Whether a visible text in Chinese characters counts as untranslated.
    bool untranslatedChineseIsAFault = false;
    // Widgets whose text is the user's data or a proper name, left alone by
    // the untranslated-text rule.
    std::function<bool(const QWidget *)> isUserData;
};

inline QString describe(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(w))
        text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// The text a widget shows, empty for one that shows none.
inline QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (qobject_cast<const QXPopUpButton *>(w))
        return QString(); // its title label is checked as a label
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text().isEmpty() ? edit->placeholderText() : QString();
    return QString();
}

// A button that draws nothing: a hit area over another control's text
// (a link inside a sentence), not a control of its own.
inline bool isBareHitArea(const QWidget *w)
{
    auto *button = qobject_cast<const QXButton *>(w);
    return button && button->title().isEmpty() && button->image().isNull() &&
           button->backgroundColor().alpha() == 0 && (button->borderWidth() <= 0 || button->borderColor().alpha() == 0);
}

// A button that shows neither title nor picture but a ground: a row's
// clickable background, which the row's own controls lie on.
inline bool isGround(const QWidget *w)
{
    auto *button = qobject_cast<const QXButton *>(w);
    return button && !isBareHitArea(w) && button->title().isEmpty() && button->image().isNull();
}

// A control: what a user reads or works.
inline bool isControl(const QWidget *w)
{
    if (isBareHitArea(w))
        return false;
    return !shownText(w).isEmpty() || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QKeySequenceEdit *>(w);
}

inline qreal lineHeight(const QFont &font)
{
    const QFontMetricsF m(font);
    return m.ascent() + m.descent();
}

// Why the widget's own rectangle cuts its text, or empty.
inline QString textCut(const QWidget *w)
{
    const QString text = shownText(w);
    if (text.isEmpty())
        return QString();
    const QFontMetricsF m(w->font());
    constexpr qreal slack = 0.5; // sub-pixel advances
    auto tooSmall = [&](qreal needW, qreal needH, qreal haveW, qreal haveH) -> QString {
        if (needW > haveW + slack || needH > haveH + slack)
            return QStringLiteral("needs %1x%2 in %3x%4")
                .arg(std::ceil(needW))
                .arg(std::ceil(needH))
                .arg(haveW)
                .arg(haveH);
        return QString();
    };
    if (auto *label = qobject_cast<const QXLabel *>(w); label && label->drawsItsOwnText()) {
        const QRectF box = label->textBox();
        if (label->wordWrap()) {
            const QRectF needed =
                m.boundingRect(QRectF(0, 0, box.width(), 1e6), int(Qt::TextWordWrap | Qt::AlignLeft), text);
            return tooSmall(needed.width(), needed.height(), box.width(), box.height());
        }
        qreal widest = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            widest = qMax(widest, m.horizontalAdvance(line));
        return tooSmall(widest, lineHeight(w->font()) * lines.size() + m.leading() * (lines.size() - 1), box.width(),
                        box.height());
    }
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap())
            return tooSmall(0, label->heightForWidth(label->width()), 0, label->height());
        const QSize hint = label->sizeHint();
        return tooSmall(hint.width(), hint.height(), label->width(), label->height());
    }
    if (auto *button = qobject_cast<const QXButton *>(w)) {
        const QSize need = button->contentSize();
        return tooSmall(need.width(), lineHeight(w->font()), button->width(), button->height());
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const QSize hint = button->sizeHint();
        return tooSmall(hint.width(), lineHeight(w->font()), button->width(), button->height());
    }
    if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // A field's own text scrolls; its placeholder must show whole.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                            .marginsRemoved(edit->textMargins());
        constexpr int horizontalMargin = 2; // what the line edit keeps at each side
        return tooSmall(m.horizontalAdvance(text), lineHeight(w->font()), r.width() - 2 * horizontalMargin, r.height());
    }
    return QString();
}

// The part of the widget that its ancestors up to root let show, in root's
// coordinates. A scroll area's viewport cuts only across: what lies below it
// is scrolled to, not cut.
inline QRect visiblePart(const QWidget *w, const QWidget *root)
{
    QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
    bool scrolled = false;
    for (const QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
        const auto *area = a->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(a->parentWidget()) : nullptr;
        scrolled = scrolled || (area && area->viewport() == a);
        QRect clip(a->mapTo(root, QPoint(0, 0)), a->size());
        if (scrolled)
            clip = QRect(clip.left(), r.top(), clip.width(), r.height());
        r = r.intersected(clip);
        if (a == root)
            break;
    }
    return r;
}

inline bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

// The posted layout work of the surface's window done: layout requests,
// resizes and moves that widgets post to each other, delivered round after
// round until the window's widgets keep their places for a few rounds.
// False when they never came to rest.
inline bool settle(QWidget *surface)
{
    QWidget *window = surface->window();
    const auto places = [window] {
        QList<QRect> found{window->geometry()};
        const QList<QWidget *> all = window->findChildren<QWidget *>();
        for (const QWidget *w : all)
            found << (w->isVisibleTo(window) ? w->geometry() : QRect());
        return found;
    };
    QList<QRect> last = places();
    int still = 0;
    for (int round = 0; round < 1000 && still < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const QList<QRect> now = places();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return still >= 3;
}

// Every fault of the surface, one line each; empty when it is whole.
inline QStringList problems(QWidget *root, const Options &options = {})
{
    QStringList found;
    QList<QWidget *> controls;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0 || w->isWindow())
            continue;
        const bool control = isControl(w);
        if (!control)
            continue;
        if (const QString cut = textCut(w); !cut.isEmpty())
            found << describe(w) + QStringLiteral(": text cut, ") + cut;
        const QRect whole(w->mapTo(root, QPoint(0, 0)), w->size());
        const QRect shown = visiblePart(w, root);
        if (shown != whole) {
            found << describe(w) + QStringLiteral(": cut by its surroundings (%1,%2 %3x%4 shows as %5,%6 %7x%8)")
                                       .arg(whole.x())
                                       .arg(whole.y())
                                       .arg(whole.width())
                                       .arg(whole.height())
                                       .arg(shown.x())
                                       .arg(shown.y())
                                       .arg(shown.width())
                                       .arg(shown.height());
        }
        if (options.untranslatedChineseIsAFault && hasChinese(shownText(w)) &&
            !(options.isUserData && options.isUserData(w)))
            found << describe(w) + QStringLiteral(": not translated");
        // A control inside another (a pop-up's title) belongs to it.
        bool nested = false;
        for (QWidget *a = w->parentWidget(); a && a != root; a = a->parentWidget())
            nested = nested || (a->isVisibleTo(root) && isControl(a));
        if (!nested)
            controls << w;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect a = visiblePart(controls[i], root);
            const QRect b = visiblePart(controls[j], root);
            // What lies wholly on a ground is not on top of another control.
            const bool onGround = (isGround(controls[i]) && !isGround(controls[j]) && a.contains(b)) ||
                                  (isGround(controls[j]) && !isGround(controls[i]) && b.contains(a));
            if (a.intersects(b) && !onGround)
                found << describe(controls[i]) + QStringLiteral(" overlaps ") + describe(controls[j]);
        }
    }
    return found;
}

} // namespace LayoutFit
