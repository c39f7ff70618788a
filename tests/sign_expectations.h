// What the pages of the signs must be, transcribed from their tables on their own, to check
// the program's descriptions and handlers against. One data file for each half of the zodiac.
#pragma once

#include "ui/description.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <optional>
#include <vector>

namespace expected {

struct Control {
    QStringView name; // as the table spells it
    ui::ControlKind kind = ui::ControlKind::Label;
    QRect pixels;                // left, top, width, height in pixels (twips / 15)
    std::optional<int> tabIndex; // the stored TabIndex, also of a label; none: none stored (Image)
    // As stored; where one is not given the description stores none and the default applies.
    QStringView caption; // a short caption; the long texts are under Text
    std::optional<ui::OleColor> backColor;
    std::optional<ui::OleColor> foreColor;
    std::optional<ui::FontSpec> font;
    std::optional<ui::LabelAlignment> alignment;
    std::optional<ui::Border> border;
    std::optional<ui::OleColor> maskColor;
    std::optional<QSize> picture; // an Image's picture in pixels
};

struct Screen {
    QStringView name;
    QStringView caption;
    int clientWidth = 0;  // pixels
    int clientHeight = 0; // pixels
    bool manualPlacement = false;
    QPoint clientTopLeft;          // pixels; only under manual placement
    std::vector<Control> controls; // in the table's order
    // The controls that take the focus, in tab order; the first holds it on the first show.
    std::vector<QStringView> focusOrder;
    // The screen's own Picture in pixels, an empty size for none; unset: not checked.
    std::optional<QSize> picture;
    QStringView samePictureAs; // an Image that shows that very PictureAsset; empty: not checked
    // As stored; where one is not given the description stores none.
    std::optional<ui::OleColor> backColor;
    std::optional<ui::OleColor> foreColor;
    std::optional<ui::OleColor> fillColor;
    std::optional<ui::UserScale> scale;
};

// Which of a sign's three screens are shown: the menu, the sign's profile, its fortune screen.
namespace shown {
constexpr int none = 0;
constexpr int menu = 1;
constexpr int profile = 2;
constexpr int fortune = 4;
constexpr int notChecked = -1;
} // namespace shown

struct Step {
    bool show = false; // Show, else Hide
    QStringView screen;
    int shownAfter = shown::notChecked; // right after the step, from the usual state
};

// A handler and the Show and Hide steps that it makes, in order, from the sign's usual state
// before it (the profile shown over the menu for the profile's buttons, the fortune screen
// alone for the fortune screen's back button).
struct Handler {
    QStringView screen;
    QStringView control;
    std::vector<Step> steps;
};

// One line of a text: its exact words, or the number of items separated by 、, or anything.
struct Line {
    QStringView exact;
    int items = 0;
};

struct Text {
    QStringView screen;
    QStringView control;
    int length = 0;     // characters, not counting the CR LF breaks
    int paragraphs = 0; // pieces between CR LF breaks; a CR LF at the end adds none
    bool endsWithBreak = false;
    std::vector<Line> lines; // empty: not checked line by line
    QStringView opensWith;   // empty: not checked
    QStringView mentions;    // named in the first sentence; empty: not checked
    int latinWords = 0;      // words in Latin letters; none anywhere else
};

struct Signs {
    std::vector<Screen> screens;
    std::vector<Handler> handlers;
    std::vector<Text> texts;
};

const Signs &firstSixSigns(); // 魔羯座 to 雙子座
const Signs &lastSixSigns();  // 巨蟹座 to 射手座

} // namespace expected
