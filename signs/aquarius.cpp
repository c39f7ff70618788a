// The pages of 水瓶座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// The screen's key as well as its name: the description and the step lists use this one constant,
// and the registry finds a screen by comparing names. The constants here are local to the file, so
// the other signs can reuse the same identifiers.
constexpr QStringView profile = u"水瓶座";
constexpr QStringView fortune = u"水瓶座今年運勢";

// Each shows a screen before it hides one, so one of the three is always shown.
constexpr Step profileBack[] = {hide(profile)};
// The fortune is up before the other two go. The menu has to be hidden as well, since it was left
// showing under the profile.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// Undoes the step onward: the menu, hidden on the way to the fortune, has to be shown again. The
// profile is already hidden when the user arrives by that way, and hiding it once more changes
// nothing on the screen.
constexpr Step fortuneBack[] = {show(menuScreen), hide(fortune), hide(profile)};

// clang-format off
constexpr QStringView story =
    u"特洛伊王子甘尼米德是世上最俊美的少年，他常常趕著羊群，在伊達山上放牧。\r\n"
    u"天神宙斯在奧林帕斯山上看見了他，十分喜愛，便化成一隻大老鷹飛下山來，"
    u"用利爪把他抓回天上。\r\n"
    u"從此甘尼米德在眾神的宴會上負責斟酒，手捧著水瓶，為眾神倒出美酒與甘露，"
    u"也因此得到永恆的青春。\r\n"
    u"宙斯為了紀念他，把他捧著水瓶的身影放上星空，成為今天的水瓶座。\r\n";

// The adjacent literals join into one string, and the places where the source wraps leave no trace
// in it. Only the written \r\n break the text: one after each of the two headings and one after
// each list, four in all.
constexpr QStringView traits =
    u"【優 點】\r\n"
    u"聰明機智、富有創意、思想新穎前衛、有博愛精神、非常重視友情、獨立自主、心胸寬大包容、"
    u"總是樂於助人、熱愛追求真理、好奇心很強、有科學頭腦、不拘小節、見解獨到深刻、"
    u"崇尚自由平等、待人真誠坦率、觀察力敏銳、眼光看得長遠、不在乎名利、遇事臨危不亂、"
    u"說話幽默有趣、很有正義感、勇於嘗試新事物\r\n"
    u"【缺點】\r\n"
    u"太過理想化而不切實際、我行我素又聽不進勸告、想法跳躍讓人摸不透、喜歡和別人唱反調、"
    u"對感情不夠投入專一、生活作息很不規律、常常想得太多做得太少、做事常常只有三分鐘熱度\r\n";

// A single paragraph, whose only line break stands at its very end.
constexpr QStringView fortuneText =
    u"今年的水瓶座創意源源不絕，是大展身手、實現夢想的一年。工作上適合提出新的構想，"
    u"與同事合作會有意想不到的好成果，不過要注意細節，別只顧著想而忘了做。"
    u"財運方面正財穩定，偏財普通，購物前最好多想想，避免衝動消費。感情上朋友多、"
    u"桃花也多，但真心相待的只有一個，要好好分辨，別讓曖昧傷了彼此。健康上，"
    u"你常靈感一來就熬夜，規律作息最重要，有空不妨到郊外走走，放鬆心情。\r\n";

// Rectangles are left, top, width and height in twips, 15 to a pixel at 96 dots per inch. Image1
// shows the relation: its picture of 100 by 120 pixels gives the 1500 by 1800 of its rectangle, so
// a picture of another size needs a new rectangle too.
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {600, 5880, 2895, 1815},
     .Caption = u"水瓶座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 3, .rect = {600, 4440, 1455, 375},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 2, .rect = {3960, 3840, 5895, 3855},
     .Caption = traits, .BackColor = ui::OleColor{0x00FFC0C0}, .ForeColor = ui::OleColor{0x00FF00FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {600, 2520, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/aquarius-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {3240, 960, 5295, 2415},
     .Caption = story, .BackColor = ui::OleColor{0x008080FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 12}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1200, 240, 4095, 615},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x0000FF00},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24, .bold = true}, .Alignment = ui::LabelAlignment::Centre,
     .BorderStyle = ui::Border::FixedSingle},
};

// Colours are stored as blue, green, red from the high byte down, the reverse of the usual RGB
// order. The title's 0x000000FF is therefore pure red, and its background 0x00FF8080 is a light
// blue, with blue at FF and the other two at 80.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {480, 6480, 3735, 1335},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {1800, 2520, 6735, 2415},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00C0C0FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {2160, 240, 6015, 1455},
     .Caption = u"水瓶座今年運勢", .BackColor = ui::OleColor{0x00FF8080}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36}, .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// The one screen placed where its description says. Its user scale is kept as stored; every
// position here is in twips all the same.
constinit const ui::ScreenDescription aquariusProfile{
    .name = profile,
    .Caption = u"水瓶座",
    .clientLeft = 2460,
    .clientTop = 2505,
    .clientWidth = 10740,
    .clientHeight = 8385,
    .StartUpPosition = ui::StartPosition::Manual,
    .BackColor = ui::OleColor{0x00FFFF80},
    .scale = ui::UserScale{.left = 0, .top = 6885, .width = 0.6122006f, .height = 1},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// The page has one button and so passes one step list. The list is a template argument, which must
// be a constant with static storage; that is why the lists are constexpr arrays at namespace scope
// and not locals. constinit makes the compiler refuse a description that would need setting up at
// run time.
constinit const ui::ScreenDescription aquariusFortune{
    .name = fortune,
    .Caption = u"水瓶座今年運勢",
    .clientWidth = 10695,
    .clientHeight = 8265,
    .Picture = ui::PictureAsset{u":/assets/aquarius-fortune.jpg", ui::PictureFormat::Jpeg, 800, 600},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
