// The handlers and texts of 魔羯座 to 雙子座, as their tables give them.
#include "tests/sign_expectations.h"

namespace expected {

// Built on the first call and kept, so the reference stays valid afterwards. Each step carries the
// screens visible after it, which pins the order as well as the result: on 金牛座's way back, hiding
// the profile first still gives fortuneAlone, while hiding the fortune screen first would give
// noneShown. A text's length leaves out the line breaks: 金牛座's Label3 has lines of 6, 99, 7 and 84
// characters, which make 196, and its four \r\n pairs are not in that sum. A closing break adds no
// paragraph, so that text counts four.
const Signs &firstSixSigns()
{
    // clang-format off
    static const Signs signs{
    .handlers = {
    // 魔羯座: the fortune screen comes up first; the way back hides both sign screens first
    {u"魔羯座", u"Command1", {hide(u"魔羯座", menuAlone)}},
    {u"魔羯座", u"Command2", {show(u"魔羯座今年運勢", allThree), hide(u"魔羯座", menuAndFortune),
                              hide(u"Form12", fortuneAlone)}},
    {u"魔羯座今年運勢", u"Command1", {hide(u"魔羯座今年運勢", noneShown), hide(u"魔羯座", noneShown),
                                      show(u"Form12", menuAlone)}},

    // 水瓶座: each shows a screen before it hides one
    {u"水瓶座", u"Command1", {hide(u"水瓶座", menuAlone)}},
    {u"水瓶座", u"Command2", {show(u"水瓶座今年運勢", allThree), hide(u"水瓶座", menuAndFortune),
                              hide(u"Form12", fortuneAlone)}},
    {u"水瓶座今年運勢", u"Command1", {show(u"Form12", menuAndFortune), hide(u"水瓶座今年運勢", menuAlone),
                                      hide(u"水瓶座", menuAlone)}},

    // 雙魚座: the back button of the fortune screen is stored as command1
    {u"雙魚座", u"Command1", {hide(u"雙魚座", menuAlone)}},
    {u"雙魚座", u"Command2", {show(u"雙魚座今年運勢", allThree), hide(u"雙魚座", menuAndFortune),
                              hide(u"Form12", fortuneAlone)}},
    {u"雙魚座今年運勢", u"Command1", {hide(u"雙魚座今年運勢", noneShown), hide(u"雙魚座", noneShown),
                                      show(u"Form12", menuAlone)}},

    // 牡羊座: the profile goes before the fortune screen comes, leaving the menu alone a moment
    {u"牡羊座", u"Command1", {hide(u"牡羊座", menuAlone)}},
    {u"牡羊座", u"Command2", {hide(u"牡羊座", menuAlone), show(u"牡羊座今年運勢", menuAndFortune),
                              hide(u"Form12", fortuneAlone)}},
    {u"牡羊座今年運勢", u"Command1", {hide(u"牡羊座今年運勢", noneShown), hide(u"牡羊座", noneShown),
                                      show(u"Form12", menuAlone)}},

    // 金牛座: the way back hides the profile first, already hidden on the usual way
    {u"金牛座", u"Command1", {hide(u"金牛座", menuAlone)}},
    {u"金牛座", u"Command2", {show(u"金牛座今年運勢", allThree), hide(u"金牛座", menuAndFortune),
                              hide(u"Form12", fortuneAlone)}},
    {u"金牛座今年運勢", u"Command1", {hide(u"金牛座", fortuneAlone), hide(u"金牛座今年運勢", noneShown),
                                      show(u"Form12", menuAlone)}},

    // 雙子座
    {u"雙子座", u"Command1", {hide(u"雙子座", menuAlone)}},
    {u"雙子座", u"Command2", {show(u"雙子座今年運勢", allThree), hide(u"雙子座", menuAndFortune),
                              hide(u"Form12", fortuneAlone)}},
    {u"雙子座今年運勢", u"Command1", {hide(u"雙子座今年運勢", noneShown), hide(u"雙子座", noneShown),
                                      show(u"Form12", menuAlone)}},
    },

    .texts = {
    // 魔羯座
    {.screen = u"魔羯座", .control = u"Label1", .length = 143, .paragraphs = 2},
    {.screen = u"魔羯座", .control = u"Label3", .length = 216, .paragraphs = 4, .endsWithBreak = true,
     .lines = {{.exact = u"【優 點 】"}, {.items = 15}, {.exact = u"【缺 點 】"}, {.items = 15}}},
    {.screen = u"魔羯座今年運勢", .control = u"Label2", .length = 190, .paragraphs = 1, .endsWithBreak = true,
     .opensWith = u"2007"},

    // 水瓶座
    {.screen = u"水瓶座", .control = u"Label2", .length = 156, .paragraphs = 4, .endsWithBreak = true},
    {.screen = u"水瓶座", .control = u"Label3", .length = 231, .paragraphs = 4, .endsWithBreak = true,
     .lines = {{.exact = u"【優 點】"}, {.items = 22}, {.exact = u"【缺點】"}, {.items = 8}}},
    {.screen = u"水瓶座今年運勢", .control = u"Label2", .length = 178, .paragraphs = 1, .endsWithBreak = true},

    // 雙魚座
    {.screen = u"雙魚座", .control = u"Label2", .length = 117, .paragraphs = 2},
    {.screen = u"雙魚座", .control = u"Label3", .length = 235, .paragraphs = 4,
     .lines = {{.exact = u"【優 點】"}, {.items = 14}, {.exact = u"【缺 點】"}, {.items = 14}}},
    {.screen = u"雙魚座今年運勢", .control = u"Label2", .length = 194, .paragraphs = 1, .endsWithBreak = true},

    // 牡羊座
    {.screen = u"牡羊座", .control = u"Label2", .length = 229, .paragraphs = 3},
    {.screen = u"牡羊座", .control = u"Label3", .length = 215, .paragraphs = 4, .endsWithBreak = true,
     .lines = {{.exact = u"【優 點 】"}, {.items = 17}, {.exact = u"【缺 點 】"}, {.items = 17}}},
    {.screen = u"牡羊座今年運勢", .control = u"Label2", .length = 181, .paragraphs = 1, .endsWithBreak = true},

    // 金牛座
    {.screen = u"金牛座", .control = u"Label2", .length = 114, .paragraphs = 1},
    {.screen = u"金牛座", .control = u"Label3", .length = 196, .paragraphs = 4, .endsWithBreak = true,
     .lines = {{.exact = u"【優 點 】"}, {.items = 16}, {.exact = u"【 缺 點 】"}, {.items = 14}}},
    {.screen = u"金牛座今年運勢", .control = u"Label2", .length = 176, .paragraphs = 1, .endsWithBreak = true},

    // 雙子座
    {.screen = u"雙子座", .control = u"Label2", .length = 184, .paragraphs = 4, .endsWithBreak = true},
    {.screen = u"雙子座", .control = u"Label3", .length = 208, .paragraphs = 4, .endsWithBreak = true,
     .lines = {{.exact = u"【優 點 】"}, {.items = 14}, {.exact = u"【缺 點 】"}, {.items = 16}}},
    {.screen = u"雙子座今年運勢", .control = u"Label2", .length = 154, .paragraphs = 1, .endsWithBreak = true},
    },
    };
    // clang-format on
    return signs;
}

} // namespace expected
