// The pages of 處女座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// The same text stands as the name in row 9 of SignCatalogue, but screens are shown and hidden by
// this one, so the two must be changed together.
constexpr QStringView profile = u"處女座";
// Used both as the screen's name and as the target of the steps, so that the two cannot drift
// apart.
constexpr QStringView fortune = u"處女座今年運勢";

// One step is enough: the profile opened in front of a menu that stayed visible, so hiding it
// leaves the menu alone.
constexpr Step profileBack[] = {hide(profile)};
// The order matters to the expected table, which checks what is visible after every step: all
// three screens, then menu and fortune, then the fortune screen alone.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// Hiding the fortune screen leaves nothing shown for a moment, as the fortune button has already
// hidden the profile and the menu. The second hide then changes nothing, and the last step brings
// the menu back alone.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// A single paragraph of 135 characters with no closing break; the splits between literals leave no
// trace in the caption.
constexpr QStringView story =
    u"處女座代表的是穀物女神狄蜜特的女兒波瑟芬妮。有一天她在草原上採花，"
    u"冥王黑帝斯突然駕著馬車衝出地面，把她擄回冥界當王后。狄蜜特傷心欲絕，"
    u"大地從此不再長出五穀。宙斯只好出面調解，讓波瑟芬妮每年有一半的時間回到母親身邊，"
    u"大地才有了四季的變化。天上手持麥穗的少女，就是她的身影。";

// The headings differ in spacing, the second having a space after its opening bracket, and the
// test compares them exactly. Each list has 16 items, so 15 separators; a literal that ends inside
// a list must keep its closing 、 or two items would merge into one.
constexpr QStringView traits =
    u"【優 點】\r\n"
    u"做事細心又周到、凡事追求完美、頭腦清楚有條理、分析能力很強、勤勞認真不偷懶、"
    u"舉止得體有禮貌、責任心特別重、很會安排時間、注重養生、觀察力敏銳、熱心幫助別人、"
    u"守時又守信用、很懂得存錢理財、為人低調務實、擅長解決問題、學東西很快\r\n"
    u"【 缺 點】\r\n"
    u"太愛挑剔別人、常常杞人憂天、壓力一大就失眠、有嚴重的潔癖、不夠有自信、對錢斤斤計較、"
    u"愛嘮叨說教、容易鑽牛角尖、一出錯就很自責、不懂得放鬆自己、討厭計畫臨時變動、"
    u"不輕易稱讚別人、個性太過保守、在人前放不開、不懂得浪漫、心思過於敏感\r\n";

// The closing \r\n ends the only paragraph and starts no second one: the table expects one
// paragraph of 211 characters, the break not counted.
constexpr QStringView fortuneText =
    u"今年的處女座運勢平穩向上，一步一腳印的努力終於開花結果。工作上，"
    u"你的細心和效率會被主管看見，年中有機會接下重要的專案，但別什麼事都想自己扛，"
    u"學著把工作分給夥伴，反而做得更好。財運方面正財穩定，偏財普通，投資前多做功課、"
    u"多聽專家意見就不會吃虧。年底前後有出國旅行的機會，可以好好犒賞自己。感情上，"
    u"單身的人不妨降低一點標準，對的人可能就在你身邊；有伴的人少一點挑剔，多一點讚美，"
    u"感情會更甜。健康上要放鬆心情，別讓壓力影響睡眠。\r\n";

// The heading is stored third, after the buttons; the story label is first in the tab order.
// The back button's colours show nowhere: a standard button is drawn in the system's colours.
// clang-format off
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {960, 6480, 2415, 1695},
     .Caption = u"處女座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 1, .rect = {960, 3960, 2175, 495},
     .Caption = u"回選單", .BackColor = ui::OleColor{0x00FFFFFF}, .MaskColor = ui::OleColor{0x00404040}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 3, .rect = {840, 120, 2055, 735},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00FFC0FF},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24},
     .Alignment = ui::LabelAlignment::Centre},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 2, .rect = {3600, 3960, 6375, 3855},
     .Caption = traits, .BackColor = ui::OleColor{0x000040C0}, .ForeColor = ui::OleColor{0x00FFC0FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {1200, 4560, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/virgo-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 0, .rect = {840, 1080, 8415, 2415},
     .Caption = story, .BackColor = ui::OleColor{0x00FFFF80}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 18}},
};

// Tab order runs against storage order here: the heading has TabIndex 0, the text 1 and the button
// 2. OleColor holds blue, green and red from high byte to low, so the text's 0x00FF0000 is blue,
// not red.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {480, 6120, 3615, 1935},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {1080, 2640, 7095, 2775},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00FF80FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {840, 480, 7815, 1215},
     .Caption = u"處女座今年運勢", .BackColor = ui::OleColor{0x00FFFF00}, .ForeColor = ui::OleColor{0x0080FFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36},
     .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// Defined outside the unnamed namespace because the catalogue refers to it from other source
// files. The names profileControls and profileBack recur in each sign's file without clashing,
// since the unnamed namespace keeps them local, and profileBindings therefore yields a separate
// set of handlers for this sign.
constinit const ui::ScreenDescription virgoProfile{
    .name = profile,
    .Caption = u"處女座",
    .clientWidth = 10560,
    .clientHeight = 8805,
    .BackColor = ui::OleColor{0x00C0FFFF},
    .ForeColor = ui::OleColor{0x00000000},
    .FillColor = ui::OleColor{0x00FFFFFF},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// This screen has one way out, so a single step list is passed. The client area is 709 x 582
// pixels at 15 twips each, less than the picture's 1024 x 768.
constinit const ui::ScreenDescription virgoFortune{
    .name = fortune,
    .Caption = u"處女座今年運勢",
    .clientWidth = 10635,
    .clientHeight = 8730,
    .Picture = ui::PictureAsset{u":/assets/virgo-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
