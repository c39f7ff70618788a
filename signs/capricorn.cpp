// The pages of 魔羯座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Describes two linked screens as constant data: a profile with myth and traits, and a fortune
// page. These two strings are the screens' names, used both in the .name fields below and in the
// show and hide steps, so a rename here keeps the two in agreement. The captions and button texts
// repeat the same words as separate literals and have to be edited by hand.
constexpr QStringView profile = u"魔羯座";
constexpr QStringView fortune = u"魔羯座今年運勢";

// The fortune screen comes up before the profile and the menu go.
constexpr Step profileBack[] = {hide(profile)};
// The menu is hidden here but not in profileBack, which has no show(menuScreen) and so counts on
// the menu still being up behind the profile. That is why fortuneBack has to show it again.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// Both sign screens go before the menu comes back.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// clang-format off
constexpr QStringView story =
    u"相傳眾神在尼羅河畔設宴，牧神潘恩吹著蘆笛為大家助興。忽然百頭巨怪堤豐闖了進來，"
    u"眾神紛紛變身逃命。潘恩慌忙跳進河裡，想變成魚卻只變了一半，上身仍是山羊，"
    u"下身成了魚尾。\r\n"
    u"宙斯和堤豐大戰時，潘恩放聲大叫，嚇得巨怪亂了陣腳，幫宙斯反敗為勝。"
    u"宙斯為了感謝他，把這半羊半魚的模樣放上天空，成為魔羯座。";

// Adjacent literals join into one string, so a line breaks only where \r\n stands; the source line
// ends mean nothing on screen. The spaces inside the headings are part of the text and differ from
// sign to sign.
constexpr QStringView traits =
    u"【優 點 】\r\n"
    u"做事腳踏實地、責任心非常強、有耐心又有毅力、刻苦耐勞、對自己要求嚴格、"
    u"重視每一個承諾、人生目標明確、遇事冷靜沉著、忠誠可靠、善於理財、做事有條有理、"
    u"謙虛低調不張揚、肯默默付出、企圖心強、懂得未雨綢繆\r\n"
    u"【缺 點 】\r\n"
    u"固執己見、個性過於嚴肅、不善表達情感、看事情太悲觀、不懂得製造浪漫、把成敗看得太重、"
    u"猜疑心很重、愛鑽牛角尖、容易變成工作狂、吝於讚美別人、對別人要求太高、思想太保守、"
    u"個性有點孤僻、不輕易原諒別人、有時候太過現實\r\n";

// The text names its own year, while the heading and the profile's button say just 今年. Text for
// another year is therefore changed here and nowhere else in this file.
constexpr QStringView fortuneText =
    u"2007年的魔羯座穩紮穩打，整體運勢漸入佳境。上半年工作上會有新的挑戰，"
    u"只要按部就班，你的努力主管都看在眼裡，年中有機會升遷或加薪。財運大致平穩，"
    u"適合長期儲蓄，不宜投機，也要小心朋友開口借錢。感情方面，"
    u"單身的人可能在朋友聚會中遇見談得來的對象，別因為太害羞而錯過；"
    u"有伴的人要多表達心意，一句溫暖的話勝過千言萬語。下半年要注意肩頸和腸胃，"
    u"忙碌之餘記得運動、好好休息，才能走得更長遠。\r\n";

// Each rect is left, top, width, height in twips, 15 to a pixel at 96 dpi: Image1's 1500 by 1800
// is its 100 by 120 picture unscaled. The myth ends at 120 + 5295 = 5415, which leaves 465 twips
// before the traits start at 5880.
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {480, 6600, 2895, 1215},
     .Caption = u"魔羯座今年運勢"},
    // Stored colours that a standard button does not show.
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {6840, 7080, 1575, 495},
     .Caption = u"回選單", .BackColor = ui::OleColor{0x00000000}, .MaskColor = ui::OleColor{0x00008080}},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {5880, 960, 4335, 4575},
     .Caption = traits, .BackColor = ui::OleColor{0x00FFC0FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {3960, 6360, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/capricorn-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {1800, 120, 2895, 495},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00FF8080},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24, .bold = true}, .Alignment = ui::LabelAlignment::Centre},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {120, 960, 5295, 4455},
     .Caption = story, .BackColor = ui::OleColor{0x0000FF00}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 18}},
};

// OleColor holds blue, green, red from the high byte down, so 0x000000FF is red text and
// 0x00FF0000 blue. Reading them as RGB swaps the two.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {600, 6720, 2895, 1335},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {1200, 3360, 6975, 2415},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00C0C0FF}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1080, 600, 6135, 2055},
     .Caption = u"魔羯座今年運勢", .BackColor = ui::OleColor{0x0080FFFF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36}, .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// constinit makes the build fail if any part of this needs run-time work, so the description is
// ready before any dynamic initialisation runs. The back steps come first in profileBindings, then
// the steps on to the fortune.
constinit const ui::ScreenDescription capricornProfile{
    .name = profile,
    .Caption = u"魔羯座",
    .clientWidth = 10665,
    .clientHeight = 8865,
    .BackColor = ui::OleColor{0x00C0FFFF},
    .FillColor = ui::OleColor{0x0080FF80},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// No BackColor is given. At 15 twips to a pixel the picture measures 15360 by 11520, more than the
// 10470 by 8775 client area, so at its natural size it leaves no ground uncovered.
constinit const ui::ScreenDescription capricornFortune{
    .name = fortune,
    .Caption = u"魔羯座今年運勢",
    .clientWidth = 10470,
    .clientHeight = 8775,
    .Picture = ui::PictureAsset{u":/assets/capricorn-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
