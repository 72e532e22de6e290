#pragma once

// What a user would see as a broken layout, found from the widgets
// themselves: a visible text that its rectangle cuts (font metrics against
// geometry, descenders included), a text whose drawn ink (marks above the
// ascent and below the descent included), caught from the painter of any
// widget that draws one, runs out of what the widget and its ancestors
// show or is cut by the rectangle it is drawn in, a control that meets a
// caption's letters, a paragraph flush left in a right-to-left reading, a
// drop-down that cuts one of its items instead of
// eliding it, a control that an ancestor cuts or that leaves the surface,
// two controls of one surface on top of each other, a Chinese source text
// left untranslated in a language written without Chinese characters, and,
// on a surface that reads right to left, a part that does not follow the
// mirroring or a slider that still runs left to right. A row's clickable
// ground is not on top of the controls that lie wholly on it. Header-only,
// for the test folders that link the UI kit.

#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXSliderCell.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include <climits>
#include <cmath>
#include <functional>
#include <optional>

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

// A rectangle as "x,y wxh".
inline QString where(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
        if (needH == 0 && haveH == 0 && needW > haveW + slack)
            return QStringLiteral("needs %1 across in %2").arg(std::ceil(needW)).arg(haveW);
        if (needW > haveW + slack || needH > haveH + slack)
            return QStringLiteral("needs %1x%2 in %3x%4")
                .arg(std::ceil(needW))
                .arg(std::ceil(needH))
                .arg(haveW)
                .arg(haveH);
        return QString();
    };
    if (auto *label = qobject_cast<const QXLabel *>(w); label && label->drawsItsOwnText()) {
        // Across, the text must fit its box; up and down, what counts is
        // where its ink lands (inkCut), since the label moves a text whose
        // marks need it.
        const QRectF box = label->textBox();
        if (label->wordWrap()) {
            const QRectF needed =
                m.boundingRect(QRectF(0, 0, box.width(), 1e6), int(Qt::TextWordWrap | Qt::AlignLeft), text);
            return tooSmall(needed.width(), 0, box.width(), 0);
        }
        qreal widest = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            widest = qMax(widest, m.horizontalAdvance(line));
        return tooSmall(widest, 0, box.width(), 0);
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

// The area of the widget that its ancestors up to root let show, in root's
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

// How a widget draws its text: the rectangle and flags it hands the
// painter, empty for a widget whose text is drawn some other way.
struct DrawnText {
    QRectF rect;
    int flags = 0;
    QString text;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

inline std::optional<DrawnText> drawnText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QXLabel *>(w)) {
        if (!label->drawsItsOwnText())
            return std::nullopt;
        return DrawnText{label->textBox(), label->textFlags(), label->text(), label->font(), label->layoutDirection()};
    }
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const bool plain = label->textFormat() == Qt::PlainText ||
                           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
        if (!plain || label->text().isEmpty() || !label->pixmap().isNull() || label->indent() > 0 ||
            label->textInteractionFlags() != Qt::NoTextInteraction)
            return std::nullopt;
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        if (label->wordWrap())
            flags |= int(Qt::TextWordWrap);
        return DrawnText{QRectF(box), flags, label->text(), label->font(), label->layoutDirection()};
    }
    if (auto *button = qobject_cast<const QXButton *>(w); button && !button->title().isEmpty())
        return DrawnText{button->titleRect(), button->titleFlags(), button->title(), button->font(),
                         button->layoutDirection()};
    return std::nullopt;
}

// The bounding box of the pixels of a sheet at least as opaque as a faint
// edge, null for a sheet with none.
constexpr int kFaintInk = 64;

inline QRect opaquePart(const QImage &sheet)
{
    int left = sheet.width(), top = sheet.height(), right = -1, bottom = -1;
    for (int y = 0; y < sheet.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            if (qAlpha(line[x]) < kFaintInk)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where the text's ink lands, in the coordinates of the rectangle it is
// drawn in: the text is drawn as the widget draws it, onto a sheet with
// room on every side, and the sheet's covered pixels are measured, so
// marks above the ascent and below the descent and glyphs from a fallback
// font count as they are drawn. Faint edge pixels do not count.
inline QRect inkOf(const DrawnText &d)
{
    const QRect box = d.rect.toAlignedRect();
    const int room = 2 * std::max(box.height(), QFontMetrics(d.font).height()) + 8;
    QImage sheet(box.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        painter.translate(room - box.x(), room - box.y());
        painter.setLayoutDirection(d.direction);
        painter.setFont(d.font);
        painter.setPen(Qt::black);
        painter.drawText(d.rect, d.flags | int(Qt::TextDontClip), d.text);
    }
    const QRect ink = opaquePart(sheet);
    return ink.isNull() ? ink : ink.translated(box.x() - room, box.y() - room);
}

// How many pixels of a sheet inside area are at least as opaque as a faint
// edge.
inline qsizetype inkPixels(const QImage &sheet, const QRect &area)
{
    const QRect inside = area.intersected(sheet.rect());
    qsizetype count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += qAlpha(line[x]) >= kFaintInk ? 1 : 0;
    }
    return count;
}

// The texts a widget draws in its own paint event, its children's left out:
// the ink of all of them, and each run of text as the painter hands it on
// (its advance box and the baseline it stands on), in the widget's own
// coordinates. Taken from the painter itself, so that every widget that
// draws text counts, whatever draws it (a label, a style, a hand-written
// paint event), and ink that the widget's edges would cut still shows.
struct OwnText {
    struct Run {
        QRectF box;
        qreal baseline = 0;
    };
    QRect ink;
    // Ink inside the widget that the clip it draws its text with takes away
    // (a text drawn in a rectangle too small for its marks), in pixels.
    qsizetype clippedInk = 0;
    QList<Run> runs;
};

namespace detail {

// A paint engine that keeps nothing but text: each text item is drawn at
// once, in black and unclipped, onto a sheet with room on every side.
class TextCatcher final : public QPaintEngine {
  public:
    TextCatcher(QImage *sheet, QImage *clippedSheet, int room, OwnText *caught)
        : QPaintEngine(QPaintEngine::AllFeatures), m_sheet(sheet), m_clippedSheet(clippedSheet), m_room(room),
          m_caught(caught)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // A text in a colour nobody sees is not drawn.
        if (painter()->pen().style() == Qt::NoPen || painter()->pen().color().alpha() == 0 || item.text().isEmpty())
            return;
        const QTransform toWidget = painter()->deviceTransform();
        // Once whole, once with the clip the widget set (the widget's own
        // edges are not part of it).
        for (QImage *onto : {m_sheet, m_clippedSheet}) {
            QPainter sheet(onto);
            sheet.setTransform(toWidget * QTransform::fromTranslate(m_room, m_room));
            if (onto == m_clippedSheet && painter()->hasClipping())
                sheet.setClipPath(painter()->clipPath());
            sheet.setPen(Qt::black);
            sheet.drawTextItem(p, item);
        }
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_caught->runs << OwnText::Run{toWidget.mapRect(box), toWidget.map(p).y()};
    }

  private:
    QImage *m_sheet;
    QImage *m_clippedSheet;
    int m_room;
    OwnText *m_caught;
};

// What a widget paints onto: its size and resolution, the catcher's engine.
class TextCatchingDevice final : public QPaintDevice {
  public:
    TextCatchingDevice(const QWidget *w, QImage *sheet, QImage *clippedSheet, int room, OwnText *caught)
        : m_widget(w), m_engine(sheet, clippedSheet, room, caught)
    {
    }
    ~TextCatchingDevice() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }

  protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget->width();
        case PdmHeight:
            return m_widget->height();
        case PdmWidthMM:
            return qRound(m_widget->width() * 25.4 / m_widget->logicalDpiX());
        case PdmHeightMM:
            return qRound(m_widget->height() * 25.4 / m_widget->logicalDpiY());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_widget->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_widget->logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    const QWidget *m_widget;
    mutable TextCatcher m_engine;
};

} // namespace detail

// Widgets whose own text scrolls by design: a field's text and the
// contents of a scrolled view stand partly outside them on purpose.
inline bool textScrolls(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return true;
    const auto *area = w->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w && !qobject_cast<const QScrollArea *>(area);
}

inline OwnText ownText(QWidget *w)
{
    OwnText caught;
    if (w->width() <= 0 || w->height() <= 0)
        return caught;
    const int room = 48;
    QImage sheet(w->size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QImage clippedSheet = sheet;
    {
        detail::TextCatchingDevice device(w, &sheet, &clippedSheet, room, &caught);
        // The widget paints with this painter's settings, which start as a
        // painter on the widget itself would.
        QPainter painter(&device);
        painter.setPen(QPen(w->palette().brush(w->foregroundRole()), 1));
        painter.setBrush(w->palette().brush(w->backgroundRole()));
        painter.setFont(w->font());
        painter.setLayoutDirection(w->layoutDirection());
        w->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    if (caught.runs.isEmpty())
        return caught;
    caught.ink = opaquePart(sheet).translated(-room, -room);
    // What the widget's edges cut is judged apart (inkCut); here only what
    // its own clip takes inside them.
    const QRect inside(QPoint(room, room), w->size());
    caught.clippedInk = inkPixels(sheet, inside) - inkPixels(clippedSheet, inside);
    return caught;
}

// Why the text's ink runs out of what the widget and its ancestors up to
// root show, or empty.
inline QString inkCut(const QWidget *w, const QWidget *root, const OwnText &text)
{
    if (text.ink.isNull() || textScrolls(w))
        return QString();
    // The antialiased edge of a glyph's bearing may hang a pixel past the
    // widget's edge, or lose a pixel or two to the rectangle it is drawn in,
    // without a letter losing a part a reader sees.
    constexpr int kOverhang = 1;
    constexpr qsizetype kLostEdge = 2;
    const QPoint origin = w->mapTo(root, QPoint(0, 0));
    const QRect shown = visiblePart(w, root).translated(-origin);
    if (!shown.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang).contains(text.ink))
        return QStringLiteral("ink cut: its ink ") + where(text.ink) + QStringLiteral(" runs out of ") + where(shown);
    if (text.clippedInk > kLostEdge)
        return QStringLiteral("ink cut: the rectangle its text is drawn in takes %1 pixels of its ink ")
                   .arg(text.clippedInk) +
               where(text.ink);
    return QString();
}

inline QString inkCut(QWidget *w, const QWidget *root)
{
    return inkCut(w, root, ownText(w));
}

// The lines of a text, each from the left of its first run to the right of
// its last, top to bottom: runs on one baseline make one line.
inline QList<QPair<qreal, qreal>> textLines(const OwnText &text)
{
    QMap<int, QPair<qreal, qreal>> byBaseline;
    for (const OwnText::Run &run : text.runs) {
        const int baseline = qRound(run.baseline);
        auto it = byBaseline.find(baseline);
        if (it == byBaseline.end())
            byBaseline.insert(baseline, {run.box.left(), run.box.right()});
        else
            *it = {std::min(it->first, run.box.left()), std::max(it->second, run.box.right())};
    }
    return byBaseline.values();
}

// A paragraph of a widget that reads right to left must stand flush right:
// lines that start at one left edge and end raggedly on the right read
// the other way.
inline QString paragraphAgainstItsReading(const QWidget *w, const OwnText &text)
{
    if (!w->isRightToLeft())
        return QString();
    const QList<QPair<qreal, qreal>> lines = textLines(text);
    if (lines.size() < 2)
        return QString();
    qreal leftLow = lines[0].first, leftHigh = leftLow, rightLow = lines[0].second, rightHigh = rightLow;
    for (const auto &[left, right] : lines) {
        leftLow = std::min(leftLow, left);
        leftHigh = std::max(leftHigh, left);
        rightLow = std::min(rightLow, right);
        rightHigh = std::max(rightHigh, right);
    }
    constexpr qreal kEven = 1; // sub-pixel advances
    if (leftHigh - leftLow > kEven || rightHigh - rightLow <= kEven)
        return QString();
    return QStringLiteral("a paragraph of %1 lines stands flush left (at x %2) in a right-to-left reading")
        .arg(lines.size())
        .arg(leftLow);
}

// What a widget paints itself (its children left out), as the box of its
// pixels that are not faint, in its own coordinates.
inline QRect paintedPart(QWidget *w)
{
    QImage sheet(w->size(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    w->render(&sheet, QPoint(), QRegion(), QWidget::RenderFlags());
    return opaquePart(sheet);
}

// A drop-down must show each text it can show (each item, and what it shows
// now) whole, or elided with "…" and carrying the whole text as its tip. It
// is run through its items and put back as it was.
inline QStringList popUpProblems(QXPopUpButton *popUp, const QWidget *root)
{
    QStringList found;
    const qint64 index = popUp->selectIndex();
    const QString shown = popUp->stringValue();
    const QStringList items = popUp->itemsArr();
    // What it shows now is checked with the other texts of the surface.
    const auto check = [&](const QString &whole, bool now) {
        QXLabel *title = popUp->titleLabel();
        const QString name = describe(popUp) + QStringLiteral(" showing \"") + whole + QLatin1Char('"');
        const QString onScreen = title->text();
        if (onScreen != whole) {
            if (!onScreen.endsWith(QChar(0x2026)))
                found << name + QStringLiteral(": shows \"") + onScreen + QLatin1Char('"');
            else if (popUp->toolTip() != whole)
                found << name + QStringLiteral(": elided to \"") + onScreen +
                             QStringLiteral("\" without the whole text as its tip");
        }
        if (now)
            return;
        if (const QString cut = textCut(title); !cut.isEmpty())
            found << name + QStringLiteral(": text cut, ") + cut;
        if (const QString cut = inkCut(title, root); !cut.isEmpty())
            found << name + QStringLiteral(": ") + cut;
    };
    check(shown, true);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i == index)
            continue;
        popUp->setSelectIndex(i);
        check(items[i], false);
    }
    popUp->setSelectIndex(index);
    if (popUp->stringValue() != shown)
        popUp->setStringValue(shown);
    return found;
}

// Where a slider draws its knob at a value, in its own coordinates.
inline QRectF knobAt(const QAbstractSlider *slider, int value)
{
    if (auto *cell = qobject_cast<const QXSliderCell *>(slider))
        return cell->knobRectForValue(value);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.upsideDown = slider->orientation() == Qt::Horizontal
                            ? slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft)
                            : !slider->invertedAppearance();
    return QRectF(slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider));
}

// A horizontal slider's end labels must stand at the ends where it draws
// its minimum and its maximum.
inline QStringList sliderEndProblems(const QAbstractSlider *slider, const QWidget *minimumEnd,
                                     const QWidget *maximumEnd, const QWidget *root)
{
    const auto centreX = [root](const QWidget *w, qreal x) { return w->mapTo(root, QPointF(x, 0)).x(); };
    const qreal low = centreX(slider, knobAt(slider, slider->minimum()).center().x());
    const qreal high = centreX(slider, knobAt(slider, slider->maximum()).center().x());
    const qreal lowLabel = centreX(minimumEnd, minimumEnd->width() / 2.0);
    const qreal highLabel = centreX(maximumEnd, maximumEnd->width() / 2.0);
    if ((lowLabel - highLabel) * (low - high) > 0)
        return {};
    return {describe(minimumEnd) + QStringLiteral(" and ") + describe(maximumEnd) + QStringLiteral(" stand against ") +
            describe(slider) + QStringLiteral(", whose minimum is drawn at x %1 and maximum at x %2")
                                   .arg(low)
                                   .arg(high)};
}

// A surface reads one way: turned to the other reading direction, every
// part whose parent turned moves to the other side of that parent, parts
// side by side in one row change their order, a slider draws its minimum at
// the other end and a button its picture at the other side of its title;
// a part that keeps a direction of its own keeps its place, and so do its
// parts. (A layout keeps its left and right margins as they are, so a
// mirrored part need not be exactly where its mirror image would be.) The
// surface is put back as it was.
inline QStringList mirrorProblems(QWidget *root)
{
    struct Before {
        QPointer<QWidget> widget;
        QRect geometry;
        bool parentRightToLeft;
        QRectF knob;
        QRectF image;
        QRectF title;
    };
    QList<Before> before;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // A dialog's size grip goes to its corner at the next resize only.
        if (w->isWindow() || !w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0 ||
            !w->parentWidget()->rect().contains(w->geometry()) || qobject_cast<QSizeGrip *>(w))
            continue;
        Before b{w, w->geometry(), w->parentWidget()->isRightToLeft(), {}, {}, {}};
        // A slider with one value has no end to draw it at. Scroll bars are
        // the toolkit's own, which the style mirrors as it draws them.
        if (auto *slider = qobject_cast<QAbstractSlider *>(w); slider && !qobject_cast<QScrollBar *>(w) &&
                                                              slider->orientation() == Qt::Horizontal &&
                                                              slider->maximum() > slider->minimum())
            b.knob = knobAt(slider, slider->minimum());
        if (auto *button = qobject_cast<QXButton *>(w); button && !button->image().isNull() && !button->title().isEmpty()) {
            b.image = button->imageRect();
            b.title = button->titleRect();
        }
        before << b;
    }
    const bool ownDirection = root->testAttribute(Qt::WA_SetLayoutDirection);
    const Qt::LayoutDirection direction = root->layoutDirection();
    root->setLayoutDirection(direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    QStringList found;
    if (!settle(root))
        found << describe(root) + QStringLiteral(": never comes to rest in the other reading direction");
    // Whether a part turned with its parent: its middle now lies nearer the
    // mirror image of where it was than where it was. A part about the
    // middle of its parent is left to the order of its row.
    const auto followed = [](const QRect &was, const QRect &now, qreal width) {
        const qreal before = QRectF(was).center().x();
        const qreal after = QRectF(now).center().x();
        return std::abs(before - width / 2) <= width / 10 ||
               std::abs(after - (width - before)) < std::abs(after - before);
    };
    QHash<QWidget *, QList<const Before *>> turnedSiblings;
    for (const Before &b : std::as_const(before)) {
        QWidget *w = b.widget;
        if (!w || !w->isVisibleTo(root))
            continue;
        const qreal width = w->parentWidget()->width();
        const bool turned = w->parentWidget()->isRightToLeft() != b.parentRightToLeft;
        if (!turned) {
            if (w->geometry() != b.geometry)
                found << describe(w) + QStringLiteral(" keeps its own direction but moved from ") + where(b.geometry) +
                             QStringLiteral(" to ") + where(w->geometry());
        } else {
            turnedSiblings[w->parentWidget()] << &b;
            if (!followed(b.geometry, w->geometry(), width))
                found << describe(w) + QStringLiteral(" does not turn with ") + describe(w->parentWidget()) +
                             QStringLiteral(" (") + where(b.geometry) +
                             QStringLiteral(", then ") + where(w->geometry()) + QLatin1Char(')');
        }
        const auto mirrored = [](const QRectF &r, qreal span) { return span - r.center().x(); };
        if (!b.knob.isNull()) {
            auto *slider = static_cast<QAbstractSlider *>(w);
            const qreal now = knobAt(slider, slider->minimum()).center().x();
            if (std::abs(now - mirrored(b.knob, w->width())) > 1)
                found << describe(w) + QStringLiteral(" draws its minimum at the same end in both reading directions");
        }
        if (!b.image.isNull()) {
            auto *button = static_cast<QXButton *>(w);
            if ((button->imageRect().center().x() - button->titleRect().center().x()) *
                    (b.image.center().x() - b.title.center().x()) >=
                0)
                found << describe(w) + QStringLiteral(" keeps its picture on the same side in both reading directions");
        }
    }
    // Parts side by side in one row change their order.
    for (auto it = turnedSiblings.cbegin(); it != turnedSiblings.cend(); ++it) {
        const QList<const Before *> &row = it.value();
        for (qsizetype i = 0; i < row.size(); ++i) {
            for (qsizetype j = i + 1; j < row.size(); ++j) {
                const QRect a = row[i]->geometry, b = row[j]->geometry;
                const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
                if (!sameRow || a.intersects(b) || (a.left() <= b.right() && b.left() <= a.right()))
                    continue;
                const QRect na = row[i]->widget->geometry(), nb = row[j]->widget->geometry();
                if ((a.center().x() < b.center().x()) == (na.center().x() < nb.center().x()))
                    found << describe(row[i]->widget) + QStringLiteral(" and ") + describe(row[j]->widget) +
                                 QStringLiteral(" keep their order in both reading directions");
            }
        }
    }
    if (ownDirection)
        root->setLayoutDirection(direction);
    else
        root->unsetLayoutDirection();
    if (!settle(root))
        found << describe(root) + QStringLiteral(": never comes to rest back in its reading direction");
    return found;
}

// The faults of the texts a surface draws, whatever draws them: ink that
// runs out of what shows of its widget, a paragraph that does not stand at
// the side its widget reads from, and a text that another control's
// painting (a switch's knob beside its caption) covers or touches.
inline QStringList textProblems(QWidget *root, const QList<QWidget *> &controls)
{
    QStringList found;
    QHash<QWidget *, QRect> painted;
    const auto paintedInRoot = [&](QWidget *c) {
        auto it = painted.find(c);
        if (it == painted.end()) {
            const QRect own = paintedPart(c);
            it = painted.insert(c, own.isNull() ? own : own.translated(c->mapTo(root, QPoint(0, 0))));
        }
        return *it;
    };
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0 || w->isWindow())
            continue;
        const OwnText text = ownText(w);
        if (text.ink.isNull())
            continue;
        if (const QString cut = inkCut(w, root, text); !cut.isEmpty())
            found << describe(w) + QStringLiteral(": ") + cut;
        if (const QString way = paragraphAgainstItsReading(w, text); !way.isEmpty())
            found << describe(w) + QStringLiteral(": ") + way;
        // A control beside a text keeps a few pixels clear of its letters,
        // one above or below it at least a pixel, so that they never meet.
        constexpr int kBeside = 5;
        const QRect ink = text.ink.translated(w->mapTo(root, QPoint(0, 0))).adjusted(-kBeside, -1, kBeside, 1);
        // A field's own text is not a caption, nor what a field draws a
        // control that could cover one.
        if (qobject_cast<QLineEdit *>(w))
            continue;
        for (QWidget *c : controls) {
            // A scroll bar stands outside the viewport whose document it
            // scrolls, which clips that document's texts before they reach
            // it: it never covers a caption, however close.
            if (c == w || c->isAncestorOf(w) || w->isAncestorOf(c) || isGround(c) || qobject_cast<QLineEdit *>(c) ||
                qobject_cast<QScrollBar *>(c) || !visiblePart(c, root).intersects(ink))
                continue;
            if (const QRect other = paintedInRoot(c); other.intersects(ink))
                found << describe(w) + QStringLiteral(": its text ") + where(ink.adjusted(kBeside, 1, -kBeside, -1)) +
                             QStringLiteral(" meets what ") + describe(c) + QStringLiteral(" draws at ") + where(other);
        }
    }
    return found;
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
        if (auto *popUp = qobject_cast<QXPopUpButton *>(w))
            found << popUpProblems(popUp, root);
        const QRect whole(w->mapTo(root, QPoint(0, 0)), w->size());
        const QRect shown = visiblePart(w, root);
        if (shown != whole) {
            found << describe(w) + QStringLiteral(": cut by its surroundings (") + where(whole) +
                         QStringLiteral(" shows as ") + where(shown) + QLatin1Char(')');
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
    // The texts last: painting them must not change what the checks above
    // see.
    found << textProblems(root, controls);
    if (root->isRightToLeft())
        found << mirrorProblems(root);
    return found;
}

} // namespace LayoutFit
