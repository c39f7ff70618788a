#include "ui/label_layout.h"

#include "ui/controls.h"
#include "ui/defaults.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

bool isBlank(QChar c)
{
    return c == u' ';
}

// ASCII letters, digits and punctuation: together they make a word that moves down whole.
bool isWordCharacter(QChar c)
{
    return c.unicode() > 0x20 && c.unicode() < 0x7F;
}

// Whether a line may end right before text[i], 0 < i < text.size().
bool mayBreakBefore(QStringView text, qsizetype i)
{
    const QChar before = text[i - 1];
    const QChar after = text[i];
    if (isBlank(after) || after.isLowSurrogate() || after.isMark())
        return false;
    if (isBlank(before))
        return true;
    return !(isWordCharacter(before) && isWordCharacter(after));
}

// Whether text[i] starts a character: never inside a surrogate pair or before a combining mark.
bool startsCharacter(QStringView text, qsizetype i)
{
    return i == text.size() || !(text[i].isLowSurrogate() || text[i].isMark());
}

// Widths are multiples of 1/64 pixel; this keeps an exact fit a fit.
constexpr qreal fitTolerance = 1.0 / 128;

struct Target {
    int width = 0;                               // of the inner rectangle
    int spacing = 0;                             // from one line's top to the next one's
    int ascent = 0;                              // from a line's top to its baseline, whole pixels
    std::size_t maxLines = 0;                    // stop there
    bool centred = false;                        // for the glyphs
    std::vector<PlacedGlyphs> *glyphs = nullptr; // wanted for the lines laid out, or null
};

// Fills lines of at most target.width pixels from one paragraph, shaped once on a single line.
void breakParagraph(const QString &paragraph, const QFont &font, const Target &target,
                    std::vector<LabelLine> &lines)
{
    auto add = [&](QString text) {
        const int top = int(lines.size()) * target.spacing;
        lines.push_back({.text = std::move(text), .top = top, .height = target.spacing});
    };
    const qsizetype n = paragraph.size();
    if (n == 0) {
        add({});
        return;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<short>::max());
    layout.endLayout();

    const QStringView text(paragraph);
    std::vector<qreal> x(n + 1, std::numeric_limits<qreal>::quiet_NaN());
    auto xAt = [&](qsizetype i) {
        if (std::isnan(x[i]))
            x[i] = line.cursorToX(int(i));
        return x[i];
    };
    // The furthest position up to which the text from `from` fits on a line.
    auto reach = [&](qsizetype from) {
        const qreal limit = xAt(from) + target.width + fitTolerance;
        if (xAt(n) <= limit)
            return n;
        qsizetype fits = from;
        qsizetype overflows = n;
        while (overflows - fits > 1) {
            const qsizetype middle = fits + (overflows - fits) / 2;
            (xAt(middle) <= limit ? fits : overflows) = middle;
        }
        return fits;
    };

    qsizetype start = 0;
    while (start < n && lines.size() < target.maxLines) {
        const qsizetype fit = reach(start);
        qsizetype end = -1;   // where the next line starts
        qsizetype shown = -1; // where this line's characters end
        qsizetype visible = -1;
        for (qsizetype i = start + 1; i <= n; ++i) {
            if (i < n && !mayBreakBefore(text, i))
                continue;
            // Blanks before a break hang beyond the line's end.
            qsizetype inked = i;
            while (inked > start && isBlank(text[inked - 1]))
                --inked;
            if (inked == start && i < n)
                continue; // a line of nothing but blanks
            if (inked > fit)
                break;
            end = i;
            shown = i == n ? n : inked;
            visible = inked;
        }
        if (end < 0) {
            // A word wider than the line alone: cut it where it overflows, one character at least.
            end = fit;
            while (end > start && !startsCharacter(text, end))
                --end;
            if (end == start) {
                end = start + 1;
                while (!startsCharacter(text, end))
                    ++end;
            }
            shown = visible = end;
        }

        if (target.glyphs && shown > start) {
            const qreal width = xAt(visible) - xAt(start);
            const qreal left = target.centred ? std::floor((target.width - width) / 2) : 0;
            // Whole-pixel baselines keep the text crisp at every density.
            const QPointF origin(left - xAt(start),
                                 int(lines.size()) * target.spacing + target.ascent - line.ascent());
            for (QGlyphRun &run : line.glyphRuns(int(start), int(shown - start)))
                target.glyphs->push_back({.position = origin, .glyphs = std::move(run)});
        }
        add(paragraph.mid(start, shown - start));
        start = end;
    }
}

LabelLayout layOut(const QString &caption, QSize inner, const QFont &font, Target target)
{
    const QFontMetrics metrics(font);
    target.width = inner.width();
    target.spacing = metrics.lineSpacing();
    target.ascent = metrics.ascent();
    LabelLayout layout{.inner = inner, .lines = {}};
    qsizetype from = 0;
    while (from < caption.size() && layout.lines.size() < target.maxLines) {
        qsizetype to = from;
        while (to < caption.size() && caption[to] != u'\r' && caption[to] != u'\n')
            ++to;
        breakParagraph(caption.mid(from, to - from), font, target, layout.lines);
        if (to + 1 < caption.size() && caption[to] == u'\r' && caption[to + 1] == u'\n')
            ++to;
        from = to + 1;
    }
    return layout;
}

} // namespace

QFont labelFont(const ControlDescription &label)
{
    return label.Font ? makeFont(*label.Font) : defaultFont();
}

QSize labelInnerSize(const ControlDescription &label)
{
    const int border = label.BorderStyle == Border::FixedSingle ? 1 : 0;
    return {toPixels(label.rect.width) - 2 * border, toPixels(label.rect.height) - 2 * border};
}

LabelLayout layOutLabelText(const QString &caption, QSize inner, const QFont &font)
{
    return layOut(caption, inner, font, {.maxLines = std::numeric_limits<std::size_t>::max()});
}

LabelLayout layOutSeenLines(const QString &caption, QSize inner, const QFont &font, LabelAlignment alignment,
                            std::vector<PlacedGlyphs> &glyphs)
{
    glyphs.clear();
    const int spacing = QFontMetrics(font).lineSpacing();
    // The lines whose top lies inside the label.
    const std::size_t seen =
        spacing > 0 ? std::size_t(std::max(0, (inner.height() + spacing - 1) / spacing)) : 0;
    return layOut(caption, inner, font,
                  {.maxLines = seen, .centred = alignment == LabelAlignment::Centre, .glyphs = &glyphs});
}

LabelLayout layOutLabel(const ControlDescription &label)
{
    return layOutLabelText(label.Caption.toString(), labelInnerSize(label), labelFont(label));
}

} // namespace ui
