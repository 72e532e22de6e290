#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <optional>

// A text with fonts and colours over ranges of it, for drawing with
// QTextLayout. Later updates win where ranges overlap.
class MMAttributedString {
  public:
    // The text with the font and colour over all of it; nothing unless the
    // text is non-empty and both are given.
    static std::optional<MMAttributedString> mm_attributedStringWithString(const QString &text,
                                                                           const std::optional<QFont> &font,
                                                                           const std::optional<QColor> &color);
    static std::optional<MMAttributedString> mm_mutableAttributedStringWithString(const QString &text,
                                                                                  const std::optional<QFont> &font,
                                                                                  const std::optional<QColor> &color);

    explicit MMAttributedString(const QString &text = {}) : m_text(text) {}

    // Adds what is given over the range (clipped to the text).
    void mm_updateWithFont(const std::optional<QFont> &font, const std::optional<QColor> &color, int start, int length);
    void mm_updateWithFont(const std::optional<QFont> &font, const std::optional<QColor> &color);
    // Over every case-insensitive match of pattern; an invalid pattern
    // changes nothing.
    void mm_updateWithFont(const std::optional<QFont> &font, const std::optional<QColor> &color,
                           const QString &pattern);

    QString string() const { return m_text; }
    std::optional<QFont> fontAt(int position) const;
    std::optional<QColor> colorAt(int position) const;
    QList<QTextLayout::FormatRange> formats() const;

  private:
    struct Run {
        int start;
        int length;
        std::optional<QFont> font;
        std::optional<QColor> color;
    };
    QString m_text;
    QList<Run> m_runs;
};
