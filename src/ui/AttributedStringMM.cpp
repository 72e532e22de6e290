/*
 * Holds a text and a list of runs, each putting an optional font and colour over a clipped range.
 * The updates only append runs; nothing is merged or removed. The lookups and formats() read those
 * runs back. For a position, the last run that covers it and has the attribute wins.
 */
#include "ui/AttributedStringMM.h"

#include <QRegularExpression>

std::optional<MMAttributedString> MMAttributedString::mm_attributedStringWithString(const QString &text,
                                                                                    const std::optional<QFont> &font,
                                                                                    const std::optional<QColor> &color)
{
    // Both attributes must be given for the whole-text form; the mutable variant behaves the same
    // way.
    if (text.isEmpty() || !font || !color)
        return std::nullopt;
    MMAttributedString result(text);
    result.mm_updateWithFont(font, color);
    return result;
}

std::optional<MMAttributedString>
MMAttributedString::mm_mutableAttributedStringWithString(const QString &text, const std::optional<QFont> &font,
                                                         const std::optional<QColor> &color)
{
    return mm_attributedStringWithString(text, font, color);
}

void MMAttributedString::mm_updateWithFont(const std::optional<QFont> &font, const std::optional<QColor> &color,
                                           int start, int length)
{
    // Both ends are clamped into the text. For "hello", start 3 and length 10 give 3..5. Start -2
    // and length 4 give 0..2, because the end is taken from the unclamped start.
    const int from = qBound(0, start, int(m_text.size()));
    const int to = qBound(from, start + length, int(m_text.size()));
    // An empty range, or one with neither attribute, adds no run.
    if (to == from || (!font && !color))
        return;
    m_runs.append(Run{from, to - from, font, color});
}

void MMAttributedString::mm_updateWithFont(const std::optional<QFont> &font, const std::optional<QColor> &color)
{
    mm_updateWithFont(font, color, 0, int(m_text.size()));
}

void MMAttributedString::mm_updateWithFont(const std::optional<QFont> &font, const std::optional<QColor> &color,
                                           const QString &pattern)
{
    // Matching ignores case.
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        return;
    auto matches = expression.globalMatch(m_text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A zero-length match becomes an empty range and is dropped by the range check.
        mm_updateWithFont(font, color, int(match.capturedStart()), int(match.capturedLength()));
    }
}

std::optional<QFont> MMAttributedString::fontAt(int position) const
{
    std::optional<QFont> found;
    for (const Run &run : m_runs) {
        // The later run replaces an earlier match, so the last covering run with a font wins; runs
        // carrying only a colour leave the font alone.
        if (run.font && position >= run.start && position < run.start + run.length)
            found = run.font;
    }
    return found;
}

std::optional<QColor> MMAttributedString::colorAt(int position) const
{
    std::optional<QColor> found;
    for (const Run &run : m_runs) {
        if (run.color && position >= run.start && position < run.start + run.length)
            found = run.color;
    }
    return found;
}

QList<QTextLayout::FormatRange> MMAttributedString::formats() const
{
    QList<QTextLayout::FormatRange> ranges;
    // One range per run, in the order the runs were added, with only the attributes the run
    // carries set.
    for (const Run &run : m_runs) {
        QTextLayout::FormatRange range;
        range.start = run.start;
        range.length = run.length;
        if (run.font)
            range.format.setFont(*run.font);
        if (run.color)
            range.format.setForeground(*run.color);
        ranges.append(range);
    }
    return ranges;
}
