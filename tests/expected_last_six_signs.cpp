// The pages of 巨蟹座 to 射手座 as their tables give them, each transcribed on its own.
#include "tests/sign_expectations.h"

namespace expected {

namespace {

using Kind = ui::ControlKind;

constexpr ui::OleColor ole(std::uint32_t bgr)
{
    return {bgr};
}
constexpr ui::FontSpec ming(double points)
{
    return {.face = u"新細明體", .points = points};
}
constexpr ui::FontSpec kai(double points, bool isBold = false)
{
    return {.face = u"標楷體", .points = points, .bold = isBold};
}
constexpr ui::LabelAlignment centred = ui::LabelAlignment::Centre;
constexpr ui::Border noBorder = ui::Border::None;
constexpr ui::Border single = ui::Border::FixedSingle;

// Which of the sign's three screens are shown right after a step.
constexpr int menuAlone = shown::menu;
constexpr int fortuneAlone = shown::fortune;
constexpr int allThree = shown::menu | shown::profile | shown::fortune;
constexpr int menuAndFortune = shown::menu | shown::fortune;
constexpr int profileAndFortune = shown::profile | shown::fortune;
constexpr int noneShown = shown::none;

Step show(QStringView screen, int shownAfter)
{
    return {.show = true, .screen = screen, .shownAfter = shownAfter};
}
Step hide(QStringView screen, int shownAfter)
{
    return {.show = false, .screen = screen, .shownAfter = shownAfter};
}

// A line of exactly these words, or a line of so many items separated by 、.
Line exactly(QStringView words)
{
    return {.exact = words};
}
Line items(int count)
{
    return {.items = count};
}

} // namespace

const Signs &lastSixSigns()
{
    // clang-format off
    static const Signs signs{
        .screens = {
            // 巨蟹座: the heading bordered and without a text colour of its own
            {.name = u"巨蟹座", .caption = u"巨蟹座", .clientWidth = 708, .clientHeight = 586,
             .controls = {
                 {.name = u"Command2", .kind = Kind::CommandButton, .pixels = {16, 416, 225, 129},
                  .tabIndex = 4, .caption = u"巨蟹座今年運勢"},
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {64, 248, 97, 33}, .tabIndex = 2,
                  .caption = u"回選單"},
                 {.name = u"Label3", .kind = Kind::Label, .pixels = {256, 296, 393, 241}, .tabIndex = 3,
                  .backColor = ole(0x00800000), .foreColor = ole(0x0000FFFF), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Image1", .kind = Kind::Image, .pixels = {40, 80, 100, 120}, .border = noBorder,
                  .picture = QSize(100, 120)},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {232, 80, 441, 177}, .tabIndex = 1,
                  .backColor = ole(0x008080FF), .foreColor = ole(0x00FFFF80), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {96, 16, 313, 49}, .tabIndex = 0,
                  .caption = u"星座故事", .backColor = ole(0x00FF00FF), .font = kai(24), .alignment = centred,
                  .border = single},
             },
             .focusOrder = {u"Command1", u"Command2"}, .picture = QSize(), .backColor = ole(0x000080FF), .foreColor = ole(0x00000000)},
            {.name = u"巨蟹座今年運勢", .caption = u"巨蟹座今年運勢", .clientWidth = 714, .clientHeight = 564,
             .controls = {
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {48, 416, 193, 113},
                  .tabIndex = 0, .caption = u"回選單"},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {104, 200, 521, 145}, .tabIndex = 2,
                  .backColor = ole(0x008080FF), .foreColor = ole(0x00C00000), .font = ming(15.75),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {128, 16, 393, 121}, .tabIndex = 1,
                  .caption = u"巨蟹座今年運勢", .backColor = ole(0x00808080), .foreColor = ole(0x0080FF80),
                  .font = ming(36), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},
            // 獅子座: one picture shown twice, as the screen's own and by Image1
            {.name = u"獅子座", .caption = u"獅子座", .clientWidth = 700, .clientHeight = 587,
             .controls = {
                 {.name = u"Command2", .kind = Kind::CommandButton, .pixels = {40, 464, 249, 105},
                  .tabIndex = 4, .caption = u"獅子座今年運勢"},
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {48, 360, 97, 33}, .tabIndex = 2,
                  .caption = u"回選單"},
                 {.name = u"Label3", .kind = Kind::Label, .pixels = {312, 264, 369, 297}, .tabIndex = 3,
                  .backColor = ole(0x00008080), .font = ming(15.75), .border = noBorder},
                 {.name = u"Image1", .kind = Kind::Image, .pixels = {24, 192, 100, 125}, .border = noBorder,
                  .picture = QSize(100, 125)},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {144, 96, 521, 129}, .tabIndex = 1,
                  .backColor = ole(0x00FF0000), .foreColor = ole(0x00FFC0C0), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {104, 16, 297, 49}, .tabIndex = 0,
                  .caption = u"星座故事", .backColor = ole(0x00808000), .foreColor = ole(0x00C0FFC0),
                  .font = kai(24), .alignment = centred, .border = single},
             },
             .focusOrder = {u"Command1", u"Command2"}, .picture = QSize(100, 125), .samePictureAs = u"Image1", .backColor = ole(0x00FFFF00), .fillColor = ole(0x00400040)},
            {.name = u"獅子座今年運勢", .caption = u"獅子座今年運勢", .clientWidth = 699, .clientHeight = 596,
             .controls = {
                 {.name = u"command1", .kind = Kind::CommandButton, .pixels = {32, 464, 257, 105},
                  .tabIndex = 0, .caption = u"回選單"},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {136, 184, 473, 177}, .tabIndex = 2,
                  .backColor = ole(0x00C0C0FF), .foreColor = ole(0x00FF0000), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {184, 24, 345, 105}, .tabIndex = 1,
                  .caption = u"獅子座今年運勢", .backColor = ole(0x0080FF80), .foreColor = ole(0x000000FF),
                  .font = ming(36), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"command1"}, .picture = QSize(1024, 768)},
            // 處女座: the heading stored third, the story first in the tab order
            {.name = u"處女座", .caption = u"處女座", .clientWidth = 704, .clientHeight = 587,
             .controls = {
                 {.name = u"Command2", .kind = Kind::CommandButton, .pixels = {64, 432, 161, 113},
                  .tabIndex = 4, .caption = u"處女座今年運勢"},
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {64, 264, 145, 33}, .tabIndex = 1,
                  .caption = u"回選單", .backColor = ole(0x00FFFFFF), .maskColor = ole(0x00404040)},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {56, 8, 137, 49}, .tabIndex = 3,
                  .caption = u"星座故事", .backColor = ole(0x00FFC0FF), .font = kai(24), .alignment = centred,
                  .border = noBorder},
                 {.name = u"Label3", .kind = Kind::Label, .pixels = {240, 264, 425, 257}, .tabIndex = 2,
                  .backColor = ole(0x000040C0), .foreColor = ole(0x00FFC0FF), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Image1", .kind = Kind::Image, .pixels = {80, 304, 100, 120}, .border = noBorder,
                  .picture = QSize(100, 120)},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {56, 72, 561, 161}, .tabIndex = 0,
                  .backColor = ole(0x00FFFF80), .foreColor = ole(0x000000FF), .font = ming(18),
                  .border = noBorder},
             },
             .focusOrder = {u"Command1", u"Command2"}, .picture = QSize(), .backColor = ole(0x00C0FFFF), .foreColor = ole(0x00000000), .fillColor = ole(0x00FFFFFF)},
            {.name = u"處女座今年運勢", .caption = u"處女座今年運勢", .clientWidth = 709, .clientHeight = 582,
             .controls = {
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {32, 408, 241, 129},
                  .tabIndex = 2, .caption = u"回選單"},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {72, 176, 473, 185}, .tabIndex = 1,
                  .backColor = ole(0x00FF80FF), .foreColor = ole(0x00FF0000), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {56, 32, 521, 81}, .tabIndex = 0,
                  .caption = u"處女座今年運勢", .backColor = ole(0x00FFFF00), .foreColor = ole(0x0080FFFF),
                  .font = ming(36), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},
            // 天秤座: a fortune picture of 800 x 600
            {.name = u"天秤座", .caption = u"天秤座", .clientWidth = 708, .clientHeight = 541,
             .controls = {
                 {.name = u"Command2", .kind = Kind::CommandButton, .pixels = {32, 480, 145, 49}, .tabIndex = 4,
                  .caption = u"天秤座今年運勢"},
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {48, 424, 113, 41}, .tabIndex = 3,
                  .caption = u"回選單"},
                 {.name = u"Label3", .kind = Kind::Label, .pixels = {224, 240, 353, 225}, .tabIndex = 2,
                  .backColor = ole(0x0080C0FF), .foreColor = ole(0x00404000), .font = ming(12),
                  .border = noBorder},
                 {.name = u"Image1", .kind = Kind::Image, .pixels = {64, 256, 100, 120}, .border = noBorder,
                  .picture = QSize(100, 120)},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {176, 64, 385, 169}, .tabIndex = 1,
                  .backColor = ole(0x00FFFF00), .foreColor = ole(0x00FF00FF), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {168, 16, 393, 33}, .tabIndex = 0,
                  .caption = u"星座故事", .backColor = ole(0x00FF80FF), .foreColor = ole(0x00FFFF00),
                  .font = kai(24), .alignment = centred, .border = single},
             },
             .focusOrder = {u"Command1", u"Command2"}, .picture = QSize(), .backColor = ole(0x00FF8080)},
            {.name = u"天秤座今年運勢", .caption = u"天秤座今年運勢", .clientWidth = 724, .clientHeight = 565,
             .controls = {
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {24, 448, 233, 89}, .tabIndex = 0,
                  .caption = u"回選單"},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {144, 136, 473, 265}, .tabIndex = 2,
                  .backColor = ole(0x000000FF), .foreColor = ole(0x00FF0000), .font = ming(18),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {144, 24, 481, 105}, .tabIndex = 1,
                  .caption = u"天秤座今年運勢", .backColor = ole(0x0000FFFF), .foreColor = ole(0x000000FF),
                  .font = ming(36), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"Command1"}, .picture = QSize(800, 600)},
            // 天蠍座
            {.name = u"天蠍座", .caption = u"天蠍座", .clientWidth = 723, .clientHeight = 581,
             .controls = {
                 {.name = u"Command2", .kind = Kind::CommandButton, .pixels = {88, 464, 129, 81}, .tabIndex = 4,
                  .caption = u"天蠍座今年運勢"},
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {80, 336, 105, 33}, .tabIndex = 2,
                  .caption = u"回選單"},
                 {.name = u"Label3", .kind = Kind::Label, .pixels = {264, 264, 337, 257}, .tabIndex = 3,
                  .backColor = ole(0x0000FFFF), .foreColor = ole(0x000000FF), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Image1", .kind = Kind::Image, .pixels = {80, 200, 100, 120}, .border = noBorder,
                  .picture = QSize(100, 120)},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {80, 88, 585, 105}, .tabIndex = 1,
                  .backColor = ole(0x00C000C0), .foreColor = ole(0x00FFFFFF), .font = ming(12),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {80, 16, 329, 41}, .tabIndex = 0,
                  .caption = u"星座故事", .backColor = ole(0x00FF8080), .font = kai(24), .alignment = centred,
                  .border = single},
             },
             .focusOrder = {u"Command1", u"Command2"}, .picture = QSize(), .backColor = ole(0x0080C0FF)},
            {.name = u"天蠍座今年運勢", .caption = u"天蠍座今年運勢", .clientWidth = 700, .clientHeight = 559,
             .controls = {
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {32, 448, 201, 73}, .tabIndex = 0,
                  .caption = u"回選單"},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {104, 152, 553, 121}, .tabIndex = 2,
                  .backColor = ole(0x00FF8080), .foreColor = ole(0x000000FF), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {96, 16, 529, 89}, .tabIndex = 1,
                  .caption = u"天蠍座今年運勢", .backColor = ole(0x0080C0FF), .foreColor = ole(0x00FF0000),
                  .font = ming(36), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},
            // 射手座: the traits in Label2 under the sign's name, the myth in Label3
            {.name = u"射手座", .caption = u"射手座", .clientWidth = 706, .clientHeight = 589,
             .controls = {
                 {.name = u"Command2", .kind = Kind::CommandButton, .pixels = {56, 432, 185, 105},
                  .tabIndex = 4, .caption = u"射手座今年運勢"},
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {480, 456, 113, 41},
                  .tabIndex = 3, .caption = u"回選單"},
                 {.name = u"Label3", .kind = Kind::Label, .pixels = {360, 64, 281, 289}, .tabIndex = 2,
                  .backColor = ole(0x00404000), .foreColor = ole(0x00FFFF80), .font = ming(20.25),
                  .border = noBorder},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {8, 64, 321, 329}, .tabIndex = 1,
                  .backColor = ole(0x0000FFFF), .foreColor = ole(0x00FF0000), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Image1", .kind = Kind::Image, .pixels = {280, 424, 100, 120}, .border = noBorder,
                  .picture = QSize(100, 120)},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {32, 8, 161, 41}, .tabIndex = 0,
                  .caption = u"星座故事", .backColor = ole(0x0080C0FF), .foreColor = ole(0x008080FF),
                  .font = kai(24), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"Command1", u"Command2"}, .picture = QSize(), .backColor = ole(0x0080FF80)},
            {.name = u"射手座今年運勢", .caption = u"射手座今年運勢", .clientWidth = 709, .clientHeight = 586,
             .controls = {
                 {.name = u"Command1", .kind = Kind::CommandButton, .pixels = {48, 448, 241, 89}, .tabIndex = 0,
                  .caption = u"回選單"},
                 {.name = u"Label2", .kind = Kind::Label, .pixels = {88, 160, 545, 169}, .tabIndex = 2,
                  .backColor = ole(0x00FF00FF), .foreColor = ole(0x0000FFFF), .font = ming(14.25),
                  .border = noBorder},
                 {.name = u"Label1", .kind = Kind::Label, .pixels = {128, 48, 345, 81}, .tabIndex = 1,
                  .caption = u"射手座今年運勢", .backColor = ole(0x000080FF), .foreColor = ole(0x00FFFFFF),
                  .font = ming(36), .alignment = centred, .border = noBorder},
             },
             .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},

        },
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
