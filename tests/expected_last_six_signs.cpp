// The handlers and texts of 巨蟹座 to 射手座 as their tables give them, each transcribed on its own.
#include "tests/sign_expectations.h"

namespace expected {

namespace {

// A line of exactly these words, or a line of so many items separated by 、.
Line exactly(QStringView words)
{
    // Spaces inside the brackets count, and they vary from sign to sign and even between the two
    // headings of one sign, so copy a heading from its own screen and not from a neighbouring row.
    // Only this member is named; the others keep their defaults.
    return {.exact = words};
}
// Used for the long lists, where a count catches a lost or merged item without repeating the whole
// text here.
Line items(int count)
{
    // The count is one more than the number of separators: the first list of 處女座 has 15 of them
    // and so 16 items. Wording is not checked by this number; a changed character shows only if it
    // alters the length of the whole text.
    return {.items = count};
}

} // namespace

// Built once, on the first call, and returned by reference. The visible set after each step tells
// apart routes with the same end: 巨蟹座 hides the menu before the profile and passes through
// profileAndFortune, where 處女座 passes through menuAndFortune. 天秤座 needs no step for its profile on
// the way back, because its fortune button has hidden it. Lengths omit line breaks: 處女座's Label3
// is 5 + 112 + 6 + 114 = 237. 射手座 has five paragraphs in its traits, since the sign's name takes a
// line of its own, and its lines list needs that extra first entry.
const Signs &lastSixSigns()
{
    // clang-format off
    static const Signs signs{
        .handlers = {
            // 巨蟹座: the fortune button hides the menu before the profile.
            {.screen = u"巨蟹座", .control = u"Command1",
             .steps = {hide(u"巨蟹座", menuAlone)}},
            {.screen = u"巨蟹座", .control = u"Command2",
             .steps = {show(u"巨蟹座今年運勢", allThree), hide(u"Form12", profileAndFortune), hide(u"巨蟹座", fortuneAlone)}},
            {.screen = u"巨蟹座今年運勢", .control = u"Command1",
             .steps = {hide(u"巨蟹座今年運勢", noneShown), hide(u"巨蟹座", noneShown), show(u"Form12", menuAlone)}},

            // 獅子座: the fortune screen's back button is stored as command1.
            {.screen = u"獅子座", .control = u"Command1",
             .steps = {hide(u"獅子座", menuAlone)}},
            {.screen = u"獅子座", .control = u"Command2",
             .steps = {show(u"獅子座今年運勢", allThree), hide(u"獅子座", menuAndFortune), hide(u"Form12", fortuneAlone)}},
            {.screen = u"獅子座今年運勢", .control = u"Command1",
             .steps = {hide(u"獅子座今年運勢", noneShown), hide(u"獅子座", noneShown), show(u"Form12", menuAlone)}},

            {.screen = u"處女座", .control = u"Command1",
             .steps = {hide(u"處女座", menuAlone)}},
            {.screen = u"處女座", .control = u"Command2",
             .steps = {show(u"處女座今年運勢", allThree), hide(u"處女座", menuAndFortune), hide(u"Form12", fortuneAlone)}},
            {.screen = u"處女座今年運勢", .control = u"Command1",
             .steps = {hide(u"處女座今年運勢", noneShown), hide(u"處女座", noneShown), show(u"Form12", menuAlone)}},

            // 天秤座: the one fortune screen whose back button leaves its profile as it was.
            {.screen = u"天秤座", .control = u"Command1",
             .steps = {hide(u"天秤座", menuAlone)}},
            {.screen = u"天秤座", .control = u"Command2",
             .steps = {show(u"天秤座今年運勢", allThree), hide(u"Form12", profileAndFortune), hide(u"天秤座", fortuneAlone)}},
            {.screen = u"天秤座今年運勢", .control = u"Command1",
             .steps = {show(u"Form12", menuAndFortune), hide(u"天秤座今年運勢", menuAlone)}},

            // 天蠍座: the fortune screen's back button shows the menu first.
            {.screen = u"天蠍座", .control = u"Command1",
             .steps = {hide(u"天蠍座", menuAlone)}},
            {.screen = u"天蠍座", .control = u"Command2",
             .steps = {show(u"天蠍座今年運勢", allThree), hide(u"Form12", profileAndFortune), hide(u"天蠍座", fortuneAlone)}},
            {.screen = u"天蠍座今年運勢", .control = u"Command1",
             .steps = {show(u"Form12", menuAndFortune), hide(u"天蠍座今年運勢", menuAlone), hide(u"天蠍座", menuAlone)}},

            {.screen = u"射手座", .control = u"Command1",
             .steps = {hide(u"射手座", menuAlone)}},
            {.screen = u"射手座", .control = u"Command2",
             .steps = {show(u"射手座今年運勢", allThree), hide(u"射手座", menuAndFortune), hide(u"Form12", fortuneAlone)}},
            {.screen = u"射手座今年運勢", .control = u"Command1",
             .steps = {hide(u"射手座今年運勢", noneShown), hide(u"射手座", noneShown), show(u"Form12", menuAlone)}},
        },
        .texts = {
            {.screen = u"巨蟹座", .control = u"Label2", .length = 141, .paragraphs = 2, .endsWithBreak = false},
            {.screen = u"巨蟹座", .control = u"Label3", .length = 206, .paragraphs = 4, .endsWithBreak = true,
             .lines = {exactly(u"【優 點】"), items(18), exactly(u"【 缺 點 】"), items(15)}},
            {.screen = u"巨蟹座今年運勢", .control = u"Label2", .length = 146, .paragraphs = 1, .endsWithBreak = true,
             .mentions = u"2007"},

            {.screen = u"獅子座", .control = u"Label2", .length = 131, .paragraphs = 2, .endsWithBreak = true},
            {.screen = u"獅子座", .control = u"Label3", .length = 202, .paragraphs = 4, .endsWithBreak = true,
             .lines = {exactly(u"【優 點】"), items(15), exactly(u"【 缺 點】"), items(15)}},
            {.screen = u"獅子座今年運勢", .control = u"Label2", .length = 204, .paragraphs = 1, .endsWithBreak = true,
             .latinWords = 2},

            {.screen = u"處女座", .control = u"Label2", .length = 135, .paragraphs = 1, .endsWithBreak = false},
            {.screen = u"處女座", .control = u"Label3", .length = 237, .paragraphs = 4, .endsWithBreak = true,
             .lines = {exactly(u"【優 點】"), items(16), exactly(u"【 缺 點】"), items(16)}},
            {.screen = u"處女座今年運勢", .control = u"Label2", .length = 211, .paragraphs = 1, .endsWithBreak = true},

            {.screen = u"天秤座", .control = u"Label2", .length = 144, .paragraphs = 2, .endsWithBreak = true},
            {.screen = u"天秤座", .control = u"Label3", .length = 232, .paragraphs = 4, .endsWithBreak = true,
             .lines = {exactly(u"【優點】"), items(13), exactly(u"【缺 點】"), items(15)}},
            {.screen = u"天秤座今年運勢", .control = u"Label2", .length = 173, .paragraphs = 1, .endsWithBreak = true},

            {.screen = u"天蠍座", .control = u"Label2", .length = 172, .paragraphs = 3, .endsWithBreak = true},
            {.screen = u"天蠍座", .control = u"Label3", .length = 188, .paragraphs = 4, .endsWithBreak = true,
             .lines = {exactly(u"【優 點】"), items(11), exactly(u"【 缺 點】"), items(13)}},
            {.screen = u"天蠍座今年運勢", .control = u"Label2", .length = 165, .paragraphs = 1, .endsWithBreak = true,
             .opensWith = u"2007"},

            // The myth in Label3, the traits in Label2 under the sign's name.
            {.screen = u"射手座", .control = u"Label3", .length = 95, .paragraphs = 2, .endsWithBreak = false},
            {.screen = u"射手座", .control = u"Label2", .length = 230, .paragraphs = 5, .endsWithBreak = true,
             .lines = {exactly(u"射手座:"), exactly(u"【優 點】"), items(17), exactly(u"【缺 點 】"), items(15)}},
            {.screen = u"射手座今年運勢", .control = u"Label2", .length = 226, .paragraphs = 1, .endsWithBreak = true},
        },
    };
    // clang-format on
    return signs;
}

} // namespace expected
