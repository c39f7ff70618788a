// The pages of 雙魚座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Holds the content and navigation of a sign's two screens as compile-time data. A profile shows
// picture, myth and traits and offers a way back and a way on to the fortune; the fortune offers
// only the way back to the menu. The names here are what the steps act on, and the descriptions at
// the end take the same constants, so the two cannot drift apart.
constexpr QStringView profile = u"雙魚座";
// Used as a key by the steps and by piscesFortune. Changing it does not alter the visible title,
// which is a literal of its own.
constexpr QStringView fortune = u"雙魚座今年運勢";

// Leaves the menu alone: on this path nothing has hidden it, so it is there once the profile goes.
constexpr Step profileBack[] = {hide(profile)};
// Hiding the menu as well means the fortune stands alone, and its back steps have to show the menu
// again. The show comes first so that something stays in view.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// Both sign screens go before the menu comes back.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// clang-format off
constexpr QStringView story =
    u"有一天，愛與美的女神阿芙蘿黛蒂帶著兒子厄洛斯在幼發拉底河岸邊散步，"
    u"怪物堤豐突然出現在眼前。\r\n"
    u"母子倆急忙變成兩條魚跳進河水中，又用絲帶把尾巴繫在一起，以免在混亂中失散。"
    u"這份母子間的深情，讓宙斯十分感動。他便把這兩條魚放上天空，成為雙魚座。";

// Unlike fortuneText, this string does not end in \r\n, so no empty line follows the last trait.
// Text added at the end needs its own break first.
constexpr QStringView traits =
    u"【優 點】\r\n"
    u"富有同情心、溫柔又善良、想像力非常豐富、具有藝術與音樂的天分、直覺十分敏銳、"
    u"懂得體諒別人的心情、願意為所愛的人犧牲、浪漫而又多情、心地純真無邪、包容力很強、"
    u"樂於傾聽朋友的心事、從不計較得失、適應環境的能力好、待人很有親和力\r\n"
    u"【缺 點】\r\n"
    u"太過多愁善感、意志力比較薄弱、遇到挫折容易逃避現實、做事常常缺乏條理、"
    u"常常猶豫不決、太容易相信別人、太過依賴別人、不太會管理金錢、喜歡幻想而不切實際、"
    u"不懂得拒絕別人、容易自怨自艾、對自己缺乏自信心、做事常拖拖拉拉、容易沉溺於感情";

// The sentences flow as one paragraph and break where the label's width makes them, so widening or
// narrowing Label2 moves the line ends.
constexpr QStringView fortuneText =
    u"今年的雙魚座運勢像潮水一樣有起有落，但整體來說是收穫豐富的一年。上半年工作壓力較大，"
    u"遇到困難時不要一個人悶在心裡，向信任的前輩請教，往往能找到出路；下半年貴人運轉強，"
    u"努力會被看見。財運方面收入穩定，但容易因為心軟借錢給別人，要量力而為。"
    u"感情上浪漫的氣氛很濃，單身的人有機會在旅行中邂逅心動的對象，有伴的人感情更加甜蜜。"
    u"健康方面要多注意睡眠品質，別把煩惱帶上床。有空多到戶外走走、曬曬太陽。\r\n";

// Image1's rect has to allow for its border: 100 pixels at 15 twips are 1500, plus 30 on either
// side is 1560, and likewise 1800 + 60 = 1860 for the height. Taking the border off means taking
// those 60 twips off too. The buttons and picture end by 600 + 2775 = 3375, left of the texts that
// start at 3600 and 3720.
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {600, 6960, 2775, 1215},
     .Caption = u"雙魚座今年運勢"},
    // 回主單, not 回選單, as stored; its colours do not show on a standard button.
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 3, .rect = {960, 4320, 1575, 495},
     .Caption = u"回主單", .BackColor = ui::OleColor{0x0000FFFF}, .MaskColor = ui::OleColor{0x0080C0FF}},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 2, .rect = {3720, 3600, 6255, 4815},
     .Caption = traits, .BackColor = ui::OleColor{0x00C0C000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    // The border adds 30 twips on each side of the picture.
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {360, 1560, 1560, 1860},
     .BorderStyle = ui::Border::FixedSingle,
     .Picture = ui::PictureAsset{u":/assets/pisces-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {3600, 1080, 5745, 2295},
     .Caption = story, .BackColor = ui::OleColor{0x008080FF}, .ForeColor = ui::OleColor{0x00FFC0FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {2040, 240, 2895, 495},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x0000FF00},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24}, .Alignment = ui::LabelAlignment::Centre},
};

// White on black for the text: 0x00FFFFFF over 0x00000000. In the heading 0x0000FFFF is yellow and
// 0x00FFFF00 cyan, because the low byte is red and the high one blue.
constexpr ui::ControlDescription fortuneControls[] = {
    // Stored in small letters; names match without regard to case, so Command1's handler is its.
    {.kind = ui::ControlKind::CommandButton, .name = u"command1", .TabIndex = 0, .rect = {840, 6600, 2775, 1215},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {2280, 2400, 7215, 3735},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00000000}, .ForeColor = ui::OleColor{0x00FFFFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 18}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {2760, 360, 5655, 1215},
     .Caption = u"雙魚座今年運勢", .BackColor = ui::OleColor{0x0000FFFF}, .ForeColor = ui::OleColor{0x00FFFF00},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36}, .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// profileBindings takes the step arrays themselves as template arguments. That works because they
// are constants with static storage; an array local to a function could not be passed this way.
constinit const ui::ScreenDescription piscesProfile{
    .name = profile,
    .Caption = u"雙魚座",
    .clientWidth = 10590,
    .clientHeight = 8835,
    .BackColor = ui::OleColor{0x00008000},
    .FillColor = ui::OleColor{0x00008000},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// The screen is 10590 by 8850 twips, or 706 by 590 pixels, so the larger picture fills it at
// natural size and no BackColor is set.
constinit const ui::ScreenDescription piscesFortune{
    .name = fortune,
    .Caption = u"雙魚座今年運勢",
    .clientWidth = 10590,
    .clientHeight = 8850,
    .Picture = ui::PictureAsset{u":/assets/pisces-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
