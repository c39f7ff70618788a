#include "ui/label_layout.h"

#include "ui/controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>

namespace ui {

namespace {

bool isBlank(QChar c)
{
    return c == u' ';
}

// Letters, digits and marks of ASCII: together they make a word that moves down whole.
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

// The x of every position of one paragraph laid out on a single line, from its start.
std::vector<qreal> positions(const QString &paragraph, const QFont &font)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> x(paragraph.size() + 1, 0.0);
    if (line.isValid()) {
        for (qsizetype i = 1; i <= paragraph.size(); ++i)
            x[i] = line.cursorToX(int(i));
    }
    return x;
}

// Widths are multiples of 1/64 pixel; this keeps an exact fit a fit.
constexpr qreal fitTolerance = 1.0 / 128;

// Fills lines of at most `width` pixels from one paragraph.
void breakParagraph(const QString &paragraph, const QFont &font, int width, std::vector<QString> &lines)
{
    const qsizetype n = paragraph.size();
    if (n == 0) {
        lines.emplace_back();
        return;
    }
    const QStringView text(paragraph);
    const std::vector<qreal> x = positions(paragraph, font);
    auto fits = [&](qsizetype from, qsizetype to) { return x[to] - x[from] <= width + fitTolerance; };

    qsizetype start = 0;
    while (start < n) {
        qsizetype end = -1;   // where the next line starts
        qsizetype shown = -1; // where this line's characters end
        for (qsizetype i = start + 1; i <= n; ++i) {
            if (i < n && !mayBreakBefore(text, i))
                continue;
            // Blanks before a break hang beyond the line's end.
            qsizetype visible = i;
            while (visible > start && isBlank(text[visible - 1]))
                --visible;
            if (visible == start && i < n)
                continue; // a line of nothing but blanks
            if (!fits(start, visible))
                break;
            end = i;
            shown = i == n ? n : visible;
        }
        if (end < 0) {
            // A word wider than the line alone: cut it where it overflows, one character at least.
            end = start + 1;
            while (!startsCharacter(text, end))
                ++end;
            for (qsizetype next = end + 1; next <= n; ++next) {
                if (!startsCharacter(text, next))
                    continue;
                if (!fits(start, next))
                    break;
                end = next;
            }
            shown = end;
        }
        lines.push_back(paragraph.mid(start, shown - start));
        start = end;
    }
}

} // namespace

QFont labelFont(const ControlDescription &label)
{
    return label.Font ? makeFont(*label.Font) : QApplication::font();
}

QSize labelInnerSize(const ControlDescription &label)
{
    const int border = label.BorderStyle == Border::FixedSingle ? 1 : 0;
    return {toPixels(label.rect.width) - 2 * border, toPixels(label.rect.height) - 2 * border};
}

LabelLayout layOutLabelText(const QString &caption, QSize inner, const QFont &font)
{
    std::vector<QString> texts;
    qsizetype from = 0;
    while (from < caption.size()) {
        qsizetype to = from;
        while (to < caption.size() && caption[to] != u'\r' && caption[to] != u'\n')
            ++to;
        breakParagraph(caption.mid(from, to - from), font, inner.width(), texts);
        if (to < caption.size() && caption[to] == u'\r' && to + 1 < caption.size() &&
            caption[to + 1] == u'\n')
            ++to;
        from = to + 1;
    }

    LabelLayout layout{.inner = inner, .lines = {}};
    const int spacing = QFontMetrics(font).lineSpacing();
    layout.lines.reserve(texts.size());
    int top = 0;
    for (QString &text : texts) {
        layout.lines.push_back({.text = std::move(text), .top = top, .height = spacing});
        top += spacing;
    }
    return layout;
}

LabelLayout layOutLabel(const ControlDescription &label)
{
    return layOutLabelText(label.Caption.toString(), labelInnerSize(label), labelFont(label));
}

} // namespace ui
