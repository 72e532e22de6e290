#include "ui/QXTextInk.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QXTextInk {

namespace {

Extent measure(const QFont &font, const QString &text, qreal width, bool wrap)
{
    // Each glyph's own outline box where the shaper put it: the font's
    // overall metrics miss the marks that stack above and below a letter.
    Extent extent;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFontMetricsF metrics(font);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    bool first = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max<qreal>(0, width) : 1e6);
        if (!first)
            y += metrics.leading();
        first = false;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    extent.lineBoxHeight = y;
    QRectF ink;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            ink |= raw.boundingRect(glyphs[i]).translated(positions[i]);
    }
    if (!ink.isNull()) {
        extent.top = ink.top();
        extent.bottom = ink.bottom();
    }
    return extent;
}

} // namespace

namespace {

// What a measure depends on (the width only where the text wraps), kept as
// values that hash and compare cheaply: widgets ask on every paint and size
// hint.
struct Question {
    QFont font;
    qreal width = 0;
    bool wrap = false;
    QString text;
    bool operator==(const Question &other) const
    {
        return wrap == other.wrap && width == other.width && text == other.text && font == other.font;
    }
};

size_t qHash(const Question &question, size_t seed = 0)
{
    return qHashMulti(seed, question.font, question.width, question.wrap, question.text);
}

} // namespace

Extent verticalExtent(const QFont &font, const QString &text, qreal width, bool wrap)
{
    // Widgets ask on every paint and size hint; the answers are kept.
    static QHash<Question, Extent> known;
    if (text.isEmpty())
        return Extent();
    Question question{font, wrap ? width : 0, wrap, text};
    if (const auto it = known.constFind(question); it != known.cend())
        return *it;
    if (known.size() > 4096)
        known.clear();
    return known.insert(std::move(question), measure(font, text, width, wrap)).value();
}

namespace {

// The rows of pixels that the ink of text drawn in rect with flags reaches,
// from the first to one past the last: every row an outline enters, or comes
// within half a pixel of (hinting may move an outline's edge that far).
std::pair<qreal, qreal> inkSpan(const QFont &font, const QString &text, const QRectF &rect, int flags)
{
    const Extent ink = verticalExtent(font, text, rect.width(), flags & Qt::TextWordWrap);
    if (ink.height() <= 0)
        return {0, 0};
    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top = rect.bottom() - ink.lineBoxHeight;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - ink.lineBoxHeight) / 2;
    return {std::floor(top + ink.top - 0.5), std::ceil(top + ink.bottom + 0.5)};
}

} // namespace

bool fits(const QFont &font, const QString &text, const QRectF &rect, int flags, qreal height)
{
    const auto [inkTop, inkBottom] = inkSpan(font, text, rect, flags);
    return inkTop >= 0 && inkBottom <= height;
}

qreal shiftIntoView(const QFont &font, const QString &text, const QRectF &rect, int flags, qreal height)
{
    const auto [inkTop, inkBottom] = inkSpan(font, text, rect, flags);
    if (inkTop >= 0 && inkBottom <= height)
        return 0;
    if (inkBottom - inkTop > height)
        return std::round((height - inkBottom - inkTop) / 2);
    return inkTop < 0 ? -inkTop : height - inkBottom;
}

} // namespace QXTextInk
