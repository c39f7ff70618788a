// How a Label lays out its caption: the lines, where they fall and what each holds.
//
// The rule is the forms run time's, not Unicode line breaking:
// - a line is filled up to the label's inner width (inside its border where it has one);
// - a line may break between any two characters, so before 、，。！ and after 【（ too,
//   except inside a run of ASCII letters, digits and punctuation (2007, Show, Time.), which moves
//   down whole unless it alone is wider than a line;
// - a line may break after ASCII blanks; the blanks at such a wrap are dropped, counted on
//   neither line (before a CR LF they stay);
// - CR LF ends a line (so does a lone CR or LF);
// - lines are one font line spacing apart from the top; a label never grows, and what falls
//   below its height is cut off.
#pragma once

#include "ui/description.h"

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QSize>
#include <QString>

#include <vector>

namespace ui {

struct LabelLine {
    QString text;   // the characters of the line, without the CR LF that ended it
    int top = 0;    // pixels from the top of the label's inner rectangle
    int height = 0; // the line's height in pixels
};

struct LabelLayout {
    QSize inner;                  // the label's inner rectangle (inside its border), pixels
    std::vector<LabelLine> lines; // EVERY line of the whole caption, those below `inner` too
};

// The caption of a Label as the live label lays it out and paints it, in the label's font
// (its stored font, else the run time's default font).
LabelLayout layOutLabel(const ControlDescription &label);

// The font a Label draws in: its stored font, else the run time's default font.
QFont labelFont(const ControlDescription &label);

// The label's inner size: its rectangle less a one-pixel border where it has one.
QSize labelInnerSize(const ControlDescription &label);

// The rule above, for any text, inner size and font: every line.
LabelLayout layOutLabelText(const QString &caption, QSize inner, const QFont &font);

// Glyphs placed in a label's inner rectangle, from its top-left.
struct PlacedGlyphs {
    QPointF position;
    QGlyphRun glyphs;
};

// What a live label draws: the first lines of layOutLabelText's, those whose top lies inside
// the label, and their glyphs placed as the alignment puts them. The text below is neither
// shaped nor measured.
LabelLayout layOutSeenLines(const QString &caption, QSize inner, const QFont &font, LabelAlignment alignment,
                            std::vector<PlacedGlyphs> &glyphs);

} // namespace ui
