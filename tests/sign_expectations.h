// What the handlers and the texts of the signs must be, transcribed on their own to check the
// program against: the order of every handler's steps and the figures of every long text. One
// data file for each half of the zodiac.
#pragma once

#include <QStringView>

#include <vector>

namespace expected {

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

inline Step show(QStringView screen, int shownAfter)
{
    return {.show = true, .screen = screen, .shownAfter = shownAfter};
}
inline Step hide(QStringView screen, int shownAfter)
{
    return {.show = false, .screen = screen, .shownAfter = shownAfter};
}

// The three of a sign's screens shown right after a step, as the tables name them.
inline constexpr int menuAlone = shown::menu;
inline constexpr int fortuneAlone = shown::fortune;
inline constexpr int allThree = shown::menu | shown::profile | shown::fortune;
inline constexpr int menuAndFortune = shown::menu | shown::fortune;
inline constexpr int profileAndFortune = shown::profile | shown::fortune;
inline constexpr int noneShown = shown::none;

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
    std::vector<Handler> handlers;
    std::vector<Text> texts;
};

const Signs &firstSixSigns(); // 魔羯座 to 雙子座
const Signs &lastSixSigns();  // 巨蟹座 to 射手座

} // namespace expected
