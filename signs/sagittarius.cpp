// The pages of 射手座: its profile, its fortune for the year, and the buttons between them.
// Here Label2 holds the traits and Label3 the myth.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Lays out a sign's profile and fortune screens and the steps their buttons run. The texts come
// first because the control lists refer to them, and the control lists and steps come before the
// descriptions that bind them together. The two names join the parts: a step reaches a screen only
// through the string that screen carries as its name.
constexpr QStringView profile = u"射手座";
// Shared by profileOnToFortune, fortuneBack and sagittariusFortune, so the screen that is shown on
// the way in is the one hidden on the way out.
constexpr QStringView fortune = u"射手座今年運勢";

// Does not show the menu, since the profile comes and goes while the menu stays up.
constexpr Step profileBack[] = {hide(profile)};
// Three steps in a fixed order: the new screen first, then the two old ones go, so the program is
// never without a screen in view.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// Both hides are followed by the show, so the menu ends up as the one screen of the three in view,
// whichever of the others was open.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// Short enough for a larger font than the traits: 20.25 points is 27 pixels at 96 dpi, against 19
// for 14.25. A longer myth would need a smaller size to stay inside the 4335-twip height.
constexpr QStringView story =
    u"射手座是半人馬族的凱龍。他不像其他半人馬那樣野蠻，而是精通醫術、音樂和箭術的智者，"
    u"教出許多英雄。\r\n"
    u"一次意外中，他被海格力斯的毒箭射中，痛苦不堪，只好放棄不死之身。宙斯不捨，"
    u"把他化為天上的射手。";

// Opens with the sign's name on a line of its own, ahead of the two headings, so the text takes
// one line more than its lists need.
constexpr QStringView traits =
    u"射手座:\r\n"
    u"【優 點】\r\n"
    u"樂觀開朗愛笑、熱愛自由自在的生活、坦白直率、幽默風趣、待人熱情大方、心胸寬大不計較、"
    u"很有哲學頭腦、對世界充滿好奇心、見多識廣、適應力很強、富有正義感、很講義氣、"
    u"勇於嘗試新事物、喜歡到處旅行、人緣好朋友多、很有運動細胞、對未來很有理想\r\n"
    u"【缺 點 】\r\n"
    u"做事粗心大意、說話不看場合、缺乏耐性、凡事三分鐘熱度、約會常遲到、個性衝動、"
    u"不喜歡被約束、太過貪玩、常把話說得太滿、花錢如流水、對感情不夠專一、對自己太過自信、"
    u"在家待不住、做事沒有計畫、不愛聽人嘮叨\r\n";

// Ends the fortune as a single paragraph; the semicolons and full stops inside it do not break
// lines, only the closing \r\n does.
constexpr QStringView fortuneText =
    u"今年的射手座就像搭上了一班特快車，生活步調變得又快又精彩。工作上新的機會一個接一個，"
    u"你的創意和行動力會讓主管刮目相看，不過要記得把細節顧好，別因為粗心而功虧一簣。"
    u"財運方面收入增加，但花錢的速度也跟著變快，最好每個月固定存下一小筆錢。"
    u"感情上桃花朵朵開，單身的人容易在旅行或運動時認識新的朋友；"
    u"有伴的人要多花點時間陪另一半，別只顧著自己往外跑。健康上精力充沛，但運動前記得暖身，"
    u"小心別扭傷。整體來說，只要保持樂觀，今年一定會是收穫滿滿、充滿歡笑的一年。衝！\r\n";

// clang-format off
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {840, 6480, 2775, 1575},
     .Caption = u"射手座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 3, .rect = {7200, 6840, 1695, 615},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 2, .rect = {5400, 960, 4215, 4335},
     .Caption = story, .BackColor = ui::OleColor{0x00404000}, .ForeColor = ui::OleColor{0x00FFFF80},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 20.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {120, 960, 4815, 4935},
     .Caption = traits, .BackColor = ui::OleColor{0x0000FFFF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {4200, 6360, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/sagittarius-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {480, 120, 2415, 615},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x0080C0FF}, .ForeColor = ui::OleColor{0x008080FF},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24},
     .Alignment = ui::LabelAlignment::Centre},
};

// The label is 8175 twips wide from 1320, so it ends at 9495 within the 10635 of the client area.
// Its 2535 height ends at 4935, which leaves plenty of room above the button at 6720 for longer
// text.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {720, 6720, 3615, 1335},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {1320, 2400, 8175, 2535},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00FF00FF}, .ForeColor = ui::OleColor{0x0000FFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {1920, 720, 5175, 1215},
     .Caption = u"射手座今年運勢", .BackColor = ui::OleColor{0x000080FF}, .ForeColor = ui::OleColor{0x00FFFFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36},
     .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// Both texts sit side by side: the traits end at 120 + 4815 = 4935 and the myth starts at 5400.
// When swapping or editing them, go by the caption constant and not by the label's number.
constinit const ui::ScreenDescription sagittariusProfile{
    .name = profile,
    .Caption = u"射手座",
    .clientWidth = 10590,
    .clientHeight = 8835,
    .BackColor = ui::OleColor{0x0080FF80},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// The control list is taken from a constant with static storage, so it stays valid for as long as
// this description does.
constinit const ui::ScreenDescription sagittariusFortune{
    .name = fortune,
    .Caption = u"射手座今年運勢",
    .clientWidth = 10635,
    .clientHeight = 8790,
    .Picture = ui::PictureAsset{u":/assets/sagittarius-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
