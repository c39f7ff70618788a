// The pages of 獅子座: its profile, its fortune for the year, and the buttons between them.
// The profile is the one that shows the sign's picture twice.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Sets up a sign's two screens and the moves between them. The profile leads on to the fortune,
// which replaces both the profile and the menu; going back from there restores the menu.
// Everything is constant data, so behaviour is changed by editing the step lists and appearance by
// editing the control lists, with these two names tying steps to screens.
constexpr QStringView profile = u"獅子座";
// The same words appear again as a button text, a heading and a window caption. Those are for the
// reader, while this one identifies the screen.
constexpr QStringView fortune = u"獅子座今年運勢";

// Relies on the menu never having been hidden while the profile is open; it does not show the menu
// itself.
constexpr Step profileBack[] = {hide(profile)};
// The fortune is shown first so that the two hides never leave the program without a screen.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// hide(profile) has an effect only if the profile was opened again after the move to the fortune,
// which had already hidden it.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// A view does not own its characters. It is valid throughout the program because string literals
// live that long; text built at run time could not be put here.
constexpr QStringView story =
    u"在希臘神話裡，尼米亞森林住著一頭兇猛的獅子，牠的毛皮刀槍不入，附近的村民都活在恐懼之中。"
    u"英雄海格力斯接下十二項任務，第一項就是要除掉這頭獅子。\r\n"
    u"他的箭射不穿獅皮，只好赤手空拳和獅子搏鬥，最後把牠活活勒死。"
    u"天神宙斯為了紀念這場激烈的戰鬥，把獅子升上天空，成為獅子座。\r\n";

// The two headings are spaced differently, 【優 點】 and 【 缺 點】, so a search for one pattern may miss
// the other.
constexpr QStringView traits =
    u"【優 點】\r\n"
    u"待人熱情真誠、充滿自信、慷慨又樂於分享、樂觀開朗、天生有領導能力、勇敢不怕困難、"
    u"很講義氣、有魄力、正義感十足、渾身充滿活力、富有創造力、很有表演天分、生活很有品味、"
    u"從不記恨別人、說到做到守信用\r\n"
    u"【 缺 點】\r\n"
    u"非常愛面子、作風有點霸道、好大喜功、固執己見、喜歡被人奉承、脾氣急躁、犯錯不肯認錯、"
    u"花錢不知節制、容易輕敵大意、受不了被冷落、容易感情用事、不屑做瑣碎小事、"
    u"凡事都愛逞強、自大又驕傲、愛出風頭\r\n";

// The year is written into the text, as it is not in the headings, so the wording has to be
// replaced as a whole for another year.
constexpr QStringView fortuneText =
    u"2007年的獅子座可說是光芒四射，整年都站在舞臺的中央。上半年工作運特別旺，"
    u"主管交付的新任務正是你表現的好機會，只要放下身段和同事合作，成績一定亮眼，"
    u"升遷加薪都有希望。下半年財運不錯，但愛面子的你可別為了請客讓荷包大失血。感情上，"
    u"有伴的人感情穩定甜蜜，單身的人在夏天容易遇到一見鍾情的對象。健康方面，"
    u"別為了逞強而常常熬夜，記得多運動、多休息。今年就是屬於你的 Show Time！"
    u"相信自己，勇敢衝！一起加油！\r\n";

// One picture for both places on the profile: the screen's own at the top-left, and Image1.
constexpr ui::PictureAsset signPicture{u":/assets/leo-profile.jpg", ui::PictureFormat::Jpeg, 100, 125};

// clang-format off
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {600, 6960, 3735, 1575},
     .Caption = u"獅子座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {720, 5400, 1455, 495},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {4680, 3960, 5535, 4455},
     .Caption = traits, .BackColor = ui::OleColor{0x00008080},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {360, 2880, 1500, 1875},
     .Picture = signPicture},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {2160, 1440, 7815, 1935},
     .Caption = story, .BackColor = ui::OleColor{0x00FF0000}, .ForeColor = ui::OleColor{0x00FFC0C0},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1560, 240, 4455, 735},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00808000}, .ForeColor = ui::OleColor{0x00C0FFC0},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24},
     .Alignment = ui::LabelAlignment::Centre, .BorderStyle = ui::Border::FixedSingle},
};

// The back button is stored in small letters; names match without regard to case.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"command1", .TabIndex = 0, .rect = {480, 6960, 3855, 1575},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {2040, 2760, 7095, 2655},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00C0C0FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {2760, 360, 5175, 1575},
     .Caption = u"獅子座今年運勢", .BackColor = ui::OleColor{0x0080FF80}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36},
     .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// The screen's own picture covers 100 by 125 pixels, or 1500 by 1875 twips, at the top-left.
// Label1 starts at 1560 and so clears it by 60 twips, and Image1 starts lower down at 2880. A
// larger signPicture would run under the heading and would no longer fit Image1's rect either.
constinit const ui::ScreenDescription leoProfile{
    .name = profile,
    .Caption = u"獅子座",
    .clientWidth = 10500,
    .clientHeight = 8805,
    .BackColor = ui::OleColor{0x00FFFF00},
    .Picture = signPicture,
    .FillColor = ui::OleColor{0x00400040},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// Designated initialisers must keep the order in which the struct declares its fields: one may be
// left out, as BackColor is here, but two may not change places.
constinit const ui::ScreenDescription leoFortune{
    .name = fortune,
    .Caption = u"獅子座今年運勢",
    .clientWidth = 10485,
    .clientHeight = 8940,
    .Picture = ui::PictureAsset{u":/assets/leo-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
