// 魔羯座 to 雙子座, as their tables give them.
#include "tests/sign_expectations.h"

namespace expected {

namespace {

using K = ui::ControlKind;

constexpr ui::OleColor ole(std::uint32_t bgr)
{
    return {bgr};
}
constexpr bool bold = true;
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

const std::vector<QStringView> profileFocus{u"Command1", u"Command2"};

// The three of a sign's screens shown right after a step.
constexpr int menuAlone = shown::menu;
constexpr int fortuneAlone = shown::fortune;
constexpr int allThree = shown::menu | shown::profile | shown::fortune;
constexpr int menuAndFortune = shown::menu | shown::fortune;
constexpr int noneShown = shown::none;

Step show(QStringView screen, int shownAfter)
{
    return {true, screen, shownAfter};
}
Step hide(QStringView screen, int shownAfter)
{
    return {false, screen, shownAfter};
}

} // namespace

const Signs &firstSixSigns()
{
    // clang-format off
    static const Signs signs{
    .screens = {
    // 魔羯座
    {.name = u"魔羯座", .caption = u"魔羯座", .clientWidth = 711, .clientHeight = 591,
     .controls = {
        {.name = u"Command2", .kind = K::CommandButton, .pixels = {32, 440, 193, 81}, .tabIndex = 4,
         .caption = u"魔羯座今年運勢"},
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {456, 472, 105, 33}, .tabIndex = 2,
         .caption = u"回選單", .backColor = ole(0x00000000), .maskColor = ole(0x00008080)},
        {.name = u"Label3", .kind = K::Label, .pixels = {392, 64, 289, 305}, .tabIndex = 3,
         .backColor = ole(0x00FFC0FF), .font = ming(14.25), .border = noBorder},
        {.name = u"Image1", .kind = K::Image, .pixels = {264, 424, 100, 120}, .border = noBorder,
         .picture = QSize(100, 120)},
        {.name = u"Label2", .kind = K::Label, .pixels = {120, 8, 193, 33}, .tabIndex = 1,
         .caption = u"星座故事", .backColor = ole(0x00FF8080), .font = kai(24, bold), .alignment = centred,
         .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {8, 64, 353, 297}, .tabIndex = 0,
         .backColor = ole(0x0000FF00), .foreColor = ole(0x00FF0000), .font = ming(18), .border = noBorder},
     },
     .focusOrder = profileFocus, .picture = QSize(),
     .backColor = ole(0x00C0FFFF), .fillColor = ole(0x0080FF80)},
    {.name = u"魔羯座今年運勢", .caption = u"魔羯座今年運勢", .clientWidth = 698, .clientHeight = 585,
     .controls = {
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {40, 448, 193, 89}, .tabIndex = 2,
         .caption = u"回選單"},
        {.name = u"Label2", .kind = K::Label, .pixels = {80, 224, 465, 161}, .tabIndex = 1,
         .backColor = ole(0x00C0C0FF), .foreColor = ole(0x000000FF), .font = ming(14.25), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {72, 40, 409, 137}, .tabIndex = 0,
         .caption = u"魔羯座今年運勢", .backColor = ole(0x0080FFFF), .foreColor = ole(0x00FF0000),
         .font = ming(36), .alignment = centred, .border = noBorder},
     },
     .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},

    // 水瓶座: the one screen placed by its description, and the one with a user scale
    {.name = u"水瓶座", .caption = u"水瓶座", .clientWidth = 716, .clientHeight = 559,
     .manualPlacement = true, .clientTopLeft = {164, 167},
     .controls = {
        {.name = u"Command2", .kind = K::CommandButton, .pixels = {40, 392, 193, 121}, .tabIndex = 4,
         .caption = u"水瓶座今年運勢"},
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {40, 296, 97, 25}, .tabIndex = 3,
         .caption = u"回選單"},
        {.name = u"Label3", .kind = K::Label, .pixels = {264, 256, 393, 257}, .tabIndex = 2,
         .backColor = ole(0x00FFC0C0), .foreColor = ole(0x00FF00FF), .font = ming(14.25), .border = noBorder},
        {.name = u"Image1", .kind = K::Image, .pixels = {40, 168, 100, 120}, .border = noBorder,
         .picture = QSize(100, 120)},
        {.name = u"Label2", .kind = K::Label, .pixels = {216, 64, 353, 161}, .tabIndex = 1,
         .backColor = ole(0x008080FF), .foreColor = ole(0x00FF0000), .font = ming(12), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {80, 16, 273, 41}, .tabIndex = 0,
         .caption = u"星座故事", .backColor = ole(0x0000FF00), .font = kai(24, bold), .alignment = centred,
         .border = single},
     },
     .focusOrder = profileFocus, .picture = QSize(),
     .backColor = ole(0x00FFFF80), .scale = ui::UserScale{0, 6885, 0.6122006f, 1}},
    {.name = u"水瓶座今年運勢", .caption = u"水瓶座今年運勢", .clientWidth = 713, .clientHeight = 551,
     .controls = {
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {32, 432, 249, 89}, .tabIndex = 0,
         .caption = u"回選單"},
        {.name = u"Label2", .kind = K::Label, .pixels = {120, 168, 449, 161}, .tabIndex = 2,
         .backColor = ole(0x00C0C0FF), .foreColor = ole(0x00FF0000), .font = ming(14.25), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {144, 16, 401, 97}, .tabIndex = 1,
         .caption = u"水瓶座今年運勢", .backColor = ole(0x00FF8080), .foreColor = ole(0x000000FF),
         .font = ming(36), .alignment = centred, .border = noBorder},
     },
     .focusOrder = {u"Command1"}, .picture = QSize(800, 600)},

    // 雙魚座: 回主單, a bordered picture, and a back button stored as command1
    {.name = u"雙魚座", .caption = u"雙魚座", .clientWidth = 706, .clientHeight = 589,
     .controls = {
        {.name = u"Command2", .kind = K::CommandButton, .pixels = {40, 464, 185, 81}, .tabIndex = 4,
         .caption = u"雙魚座今年運勢"},
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {64, 288, 105, 33}, .tabIndex = 3,
         .caption = u"回主單", .backColor = ole(0x0000FFFF), .maskColor = ole(0x0080C0FF)},
        {.name = u"Label3", .kind = K::Label, .pixels = {248, 240, 417, 321}, .tabIndex = 2,
         .backColor = ole(0x00C0C000), .font = ming(15.75), .border = noBorder},
        {.name = u"Image1", .kind = K::Image, .pixels = {24, 104, 104, 124}, .border = single,
         .picture = QSize(100, 120)},
        {.name = u"Label2", .kind = K::Label, .pixels = {240, 72, 383, 153}, .tabIndex = 1,
         .backColor = ole(0x008080FF), .foreColor = ole(0x00FFC0FF), .font = ming(15.75), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {136, 16, 193, 33}, .tabIndex = 0,
         .caption = u"星座故事", .backColor = ole(0x0000FF00), .font = kai(24), .alignment = centred,
         .border = noBorder},
     },
     .focusOrder = profileFocus, .picture = QSize(),
     .backColor = ole(0x00008000), .fillColor = ole(0x00008000)},
    {.name = u"雙魚座今年運勢", .caption = u"雙魚座今年運勢", .clientWidth = 706, .clientHeight = 590,
     .controls = {
        {.name = u"command1", .kind = K::CommandButton, .pixels = {56, 440, 185, 81}, .tabIndex = 0,
         .caption = u"回選單"},
        {.name = u"Label2", .kind = K::Label, .pixels = {152, 160, 481, 249}, .tabIndex = 2,
         .backColor = ole(0x00000000), .foreColor = ole(0x00FFFFFF), .font = ming(18), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {184, 24, 377, 81}, .tabIndex = 1,
         .caption = u"雙魚座今年運勢", .backColor = ole(0x0000FFFF), .foreColor = ole(0x00FFFF00),
         .font = ming(36), .alignment = centred, .border = noBorder},
     },
     .focusOrder = {u"command1"}, .picture = QSize(1024, 768)},

    // 牡羊座
    {.name = u"牡羊座", .caption = u"牡羊座", .clientWidth = 698, .clientHeight = 603,
     .controls = {
        {.name = u"Command2", .kind = K::CommandButton, .pixels = {32, 440, 177, 121}, .tabIndex = 4,
         .caption = u"牡羊座今年運勢"},
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {16, 312, 73, 25}, .tabIndex = 2,
         .caption = u"回選單"},
        {.name = u"Label3", .kind = K::Label, .pixels = {240, 352, 409, 241}, .tabIndex = 3,
         .backColor = ole(0x00FF8080), .foreColor = ole(0x0000FF00), .font = ming(14.25), .border = noBorder},
        {.name = u"Image1", .kind = K::Image, .pixels = {512, 64, 100, 120}, .border = noBorder,
         .picture = QSize(100, 120)},
        {.name = u"Label2", .kind = K::Label, .pixels = {48, 80, 377, 193}, .tabIndex = 1,
         .backColor = ole(0x00008000), .foreColor = ole(0x00FF80FF), .font = ming(12), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {104, 16, 257, 49}, .tabIndex = 0,
         .caption = u"星座故事", .backColor = ole(0x0080C0FF), .font = kai(24), .alignment = centred,
         .border = single},
     },
     .focusOrder = profileFocus, .picture = QSize(),
     .backColor = ole(0x00FFFFC0)},
    {.name = u"牡羊座今年運勢", .caption = u"牡羊座今年運勢", .clientWidth = 727, .clientHeight = 580,
     .controls = {
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {32, 440, 313, 113}, .tabIndex = 0,
         .caption = u"回選單"},
        {.name = u"Label2", .kind = K::Label, .pixels = {144, 128, 441, 193}, .tabIndex = 2,
         .backColor = ole(0x00C0E0FF), .foreColor = ole(0x00FF00FF), .font = ming(15.75), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {144, 24, 417, 57}, .tabIndex = 1,
         .caption = u"牡羊座今年運勢", .backColor = ole(0x00FF8080), .font = ming(36), .alignment = centred,
         .border = noBorder},
     },
     .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},

    // 金牛座: a picture 125 pixels high, and a back button with a font of its own
    {.name = u"金牛座", .caption = u"金牛座", .clientWidth = 702, .clientHeight = 587,
     .controls = {
        {.name = u"Command2", .kind = K::CommandButton, .pixels = {40, 416, 169, 121}, .tabIndex = 4,
         .caption = u"金牛座今年運勢"},
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {56, 312, 105, 33}, .tabIndex = 2,
         .caption = u"回選單"},
        {.name = u"Label3", .kind = K::Label, .pixels = {240, 312, 417, 225}, .tabIndex = 3,
         .backColor = ole(0x00400040), .foreColor = ole(0x00FF8080), .font = ming(14.25), .border = noBorder},
        {.name = u"Image1", .kind = K::Image, .pixels = {56, 176, 100, 125}, .border = noBorder,
         .picture = QSize(100, 125)},
        {.name = u"Label2", .kind = K::Label, .pixels = {248, 80, 369, 209}, .tabIndex = 1,
         .backColor = ole(0x00FFC0C0), .foreColor = ole(0x00004080), .font = ming(18), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {80, 16, 297, 41}, .tabIndex = 0,
         .caption = u"星座故事", .backColor = ole(0x0080FF80), .foreColor = ole(0x00FF00FF), .font = kai(24),
         .alignment = centred, .border = noBorder},
     },
     .focusOrder = profileFocus, .picture = QSize(),
     .backColor = ole(0x00C0E0FF), .foreColor = ole(0x00000000), .fillColor = ole(0x00C0E0FF)},
    {.name = u"金牛座今年運勢", .caption = u"金牛座今年運勢", .clientWidth = 723, .clientHeight = 576,
     .controls = {
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {48, 384, 217, 97}, .tabIndex = 0,
         .caption = u"回選單", .font = kai(27.75)},
        {.name = u"Label2", .kind = K::Label, .pixels = {104, 160, 593, 169}, .tabIndex = 2,
         .backColor = ole(0x0080FF80), .foreColor = ole(0x00FF0000), .font = ming(15.75), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {96, 16, 561, 89}, .tabIndex = 1,
         .caption = u"金牛座今年運勢", .backColor = ole(0x00FFC0FF), .foreColor = ole(0x0000FF00),
         .font = ming(36), .alignment = centred, .border = noBorder},
     },
     .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},

    // 雙子座
    {.name = u"雙子座", .caption = u"雙子座", .clientWidth = 704, .clientHeight = 591,
     .controls = {
        {.name = u"Command2", .kind = K::CommandButton, .pixels = {48, 440, 153, 97}, .tabIndex = 4,
         .caption = u"雙子座今年運勢"},
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {56, 352, 81, 33}, .tabIndex = 2,
         .caption = u"回選單"},
        {.name = u"Label3", .kind = K::Label, .pixels = {224, 312, 441, 233}, .tabIndex = 3,
         .backColor = ole(0x00400000), .foreColor = ole(0x00FFC0FF), .font = ming(14.25), .border = noBorder},
        {.name = u"Image1", .kind = K::Image, .pixels = {40, 192, 100, 120}, .border = noBorder,
         .picture = QSize(100, 120)},
        {.name = u"Label2", .kind = K::Label, .pixels = {232, 80, 377, 217}, .tabIndex = 1,
         .backColor = ole(0x00C000C0), .foreColor = ole(0x00FFFFFF), .font = ming(14.25), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {120, 16, 257, 41}, .tabIndex = 0,
         .caption = u"星座故事", .backColor = ole(0x00FFFF00), .foreColor = ole(0x0000FFFF), .font = kai(24),
         .alignment = centred, .border = single},
     },
     .focusOrder = profileFocus, .picture = QSize(),
     .backColor = ole(0x0000FFFF), .foreColor = ole(0x00000000), .fillColor = ole(0x00FFFFFF)},
    {.name = u"雙子座今年運勢", .caption = u"雙子座今年運勢", .clientWidth = 698, .clientHeight = 585,
     .controls = {
        {.name = u"Command1", .kind = K::CommandButton, .pixels = {48, 440, 193, 89}, .tabIndex = 2,
         .caption = u"回選單"},
        {.name = u"Label2", .kind = K::Label, .pixels = {128, 144, 497, 161}, .tabIndex = 1,
         .backColor = ole(0x000000FF), .foreColor = ole(0x00FF0000), .font = ming(15.75), .border = noBorder},
        {.name = u"Label1", .kind = K::Label, .pixels = {176, 32, 393, 65}, .tabIndex = 0,
         .caption = u"雙子座今年運勢", .backColor = ole(0x0000FFFF), .foreColor = ole(0x00FF0000),
         .font = ming(36), .alignment = centred, .border = noBorder},
     },
     .focusOrder = {u"Command1"}, .picture = QSize(1024, 768)},
    },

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
