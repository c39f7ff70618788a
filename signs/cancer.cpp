// The pages of 巨蟹座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Used both as the screen's name and as the target of the steps below, so the two cannot drift
// apart. A step that named a screen the registry does not know would end the program with a fatal
// error.
constexpr QStringView profile = u"巨蟹座";
// The button on the profile and the title of the fortune page repeat this text as literals of
// their own; a change here alters neither.
constexpr QStringView fortune = u"巨蟹座今年運勢";

// Leaves the menu untouched, since it was never hidden on the way to the profile.
constexpr Step profileBack[] = {hide(profile)};
// The menu goes before the profile: for a moment the fortune stands over the profile alone.
constexpr Step profileOnToFortune[] = {show(fortune), hide(menuScreen), hide(profile)};
// The menu comes last, after a moment with no screen visible. That is allowed only within a
// handler, where checkEnd is held off; the final show must stay in this list, or the program would
// end as soon as the handler returned with no other screen up.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// Two paragraphs parted by the one \r\n in the middle. There is none at the end, so the text
// closes without an empty line below it.
constexpr QStringView story =
    u"巨蟹座的故事來自希臘神話。天后希拉痛恨宙斯與凡人所生的兒子海格力斯，"
    u"當海格力斯在勒拿沼澤裡和九頭蛇海德拉激戰時，希拉派出一隻巨大的螃蟹，偷偷夾住英雄的腳，"
    u"想讓他分心落敗。\r\n"
    u"可惜螃蟹終究敵不過英雄的神力，被他一腳踩得粉碎。希拉感念這隻螃蟹的忠心與勇氣，"
    u"便把牠放上夜空，成為今天的巨蟹座。";

// Both headings and both lists end in \r\n, so the string shows as four paragraphs, however many
// literals it is put together from.
constexpr QStringView traits =
    u"【優 點】\r\n"
    u"重感情、非常顧家、做事細心、很念舊、富有同情心、溫柔親切、充滿母愛、記憶力強、"
    u"想像力豐富、直覺十分敏銳、對朋友忠誠可靠、勤儉又會持家、燒得一手好菜、善解人意、"
    u"做事有耐心、懂得感恩、愛好和平、很有責任感\r\n"
    u"【 缺 點 】\r\n"
    u"情緒起伏大、太過保護家人、內心容易受傷、愛記仇、不懂得拒絕別人、對人依賴心重、"
    u"缺乏安全感、防衛心很強、脾氣固執、愛嘮叨、占有慾強、遇事優柔寡斷、容易鑽牛角尖、"
    u"有事悶在心裡、太在意別人的看法\r\n";

// This text writes its year in digits, while the titles around it say only 今年. A text for another
// year therefore has to change the digits here as well.
constexpr QStringView fortuneText =
    u"2007年的巨蟹座運勢就像漲潮的海水，一波比一波高。工作上會遇到賞識你的貴人，"
    u"只要把握機會，勇敢表現自己，努力就能得到上司的肯定。財運平穩，適合開始存錢，"
    u"不宜衝動購物或借錢給別人。感情方面，單身的人有機會在朋友的聚會中認識心儀的對象。"
    u"要注意的是別把心事悶在心裡，多和家人聊聊，心情自然會開朗。\r\n";

// clang-format off
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {240, 6240, 3375, 1935},
     .Caption = u"巨蟹座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {960, 3720, 1455, 495},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {3840, 4440, 5895, 3615},
     .Caption = traits, .BackColor = ui::OleColor{0x00800000}, .ForeColor = ui::OleColor{0x0000FFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {600, 1200, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/cancer-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {3480, 1200, 6615, 2655},
     .Caption = story, .BackColor = ui::OleColor{0x008080FF}, .ForeColor = ui::OleColor{0x00FFFF80},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1440, 240, 4695, 735},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00FF00FF},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24},
     .Alignment = ui::LabelAlignment::Centre, .BorderStyle = ui::Border::FixedSingle},
};

// The controls stand one below the other without touching: the title ends at 240 + 1815 = 2055,
// the text runs from 3000 to 5175, and the button from 6240 to 7935, inside the client height of
// 8460.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {720, 6240, 2895, 1695},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {1560, 3000, 7815, 2175},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x008080FF}, .ForeColor = ui::OleColor{0x00C00000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {1920, 240, 5895, 1815},
     .Caption = u"巨蟹座今年運勢", .BackColor = ui::OleColor{0x00808080}, .ForeColor = ui::OleColor{0x0080FF80},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36},
     .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// The low byte is red, so the background 0x000080FF has red at FF, green at 80 and no blue, which
// is orange. The zero ForeColor is a real value, black, and not a sign that the colour was left
// out.
constinit const ui::ScreenDescription cancerProfile{
    .name = profile,
    .Caption = u"巨蟹座",
    .clientWidth = 10620,
    .clientHeight = 8790,
    .BackColor = ui::OleColor{0x000080FF},
    .ForeColor = ui::OleColor{0x00000000},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// Sets no start position or user scale, so both keep the defaults of ScreenDescription. The
// registry creates this screen when a step first asks for it, not at start-up, and a picture that
// cannot be loaded ends the program at that point.
constinit const ui::ScreenDescription cancerFortune{
    .name = fortune,
    .Caption = u"巨蟹座今年運勢",
    .clientWidth = 10710,
    .clientHeight = 8460,
    .Picture = ui::PictureAsset{u":/assets/cancer-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
