// The pages of 金牛座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Doubles as the key of the screen: the steps below hide this name, and ShowSignProfile shows it
// through the description's name field. The view owns no text, which is fine because the literal
// behind it lasts as long as the program.
constexpr QStringView profile = u"金牛座";
constexpr QStringView fortune = u"金牛座今年運勢";

// Only the profile goes, because the menu was left shown behind it and needs no step of its own.
constexpr Step profileBack[] = {hide(profile)};
// Showing first keeps a screen up throughout: menu and profile, then all three, then menu and
// fortune, then fortune alone. The array needs static storage, since profileBindings takes it by
// reference as a template argument.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// The profile goes first; on the usual way it is hidden already.
constexpr Step fortuneBack[] = {hide(profile), hide(fortune), show(menuScreen)};

// clang-format off
constexpr QStringView story =
    u"宙斯愛上了美麗的腓尼基公主歐羅巴，便化身為一頭雪白溫馴的公牛，混進她父王的牛群中。"
    u"歐羅巴在海邊和女伴們摘花時，見這頭牛可愛，就騎上了牛背。"
    u"公牛立刻躍入大海，載著她一路游到遙遠的克里特島。"
    u"後來宙斯把公牛的形象放上天空，成為金牛座。";

// Adjacent literals join without a break, so only \r\n starts a new line, and the 、 closing a
// literal keeps two items apart. The test table expects four lines with 16 and 14 items, and both
// headings with exactly these spaces.
constexpr QStringView traits =
    u"【優 點 】\r\n"
    u"穩重踏實、做事很有耐心、意志力堅定、為人忠實可靠、待人溫和友善、做事細心、"
    u"很懂得理財、很有藝術品味、熱愛美食與音樂、做事有始有終、重視家庭、情緒穩定、"
    u"會照顧身邊的人、不愛說人是非、心地善良、手藝靈巧\r\n"
    u"【 缺 點 】\r\n"
    u"個性固執、做事動作太慢、占有慾很強、容易記仇、太重物質享受、貪吃又貪睡、"
    u"不善表達感情、害怕環境改變、嫉妒心重、不愛運動、討厭被人催促、太在意得失、"
    u"愛鑽牛角尖、不肯先低頭\r\n";

constexpr QStringView fortuneText =
    u"今年的金牛座財運亮眼，正財穩定成長，偏財有小驚喜，若有好的理財計畫，"
    u"年底能存下一筆可觀的積蓄。工作上按部就班就會有收穫，"
    u"只是面對新的變化時要放下成見，勇於學習新事物，才不會輸給別人。感情方面步調溫和，"
    u"單身的人可能在工作場合遇到合得來的人，不妨主動一點；有伴的人平淡中見真情，"
    u"可以一起規劃未來。健康方面要小心別吃得太多，記得多運動、少吃甜食，維持好身材。\r\n";

// Each rect is left, top, width, height in twips. Image1 shows the scale: 100 x 125 pixels at 15
// twips each give 1500 x 1875. The array order is not the tab order: Label1 is stored last but has
// TabIndex 0. The names Command1 and Command2 must stay, as profileBindings finds the buttons by
// them.
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {600, 6240, 2535, 1815},
     .Caption = u"金牛座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {840, 4680, 1575, 495},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {3600, 4680, 6255, 3375},
     .Caption = traits, .BackColor = ui::OleColor{0x00400040}, .ForeColor = ui::OleColor{0x00FF8080},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    // A picture of 100 x 125 pixels.
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {840, 2640, 1500, 1875},
     .Picture = ui::PictureAsset{u":/assets/taurus-profile.jpg", ui::PictureFormat::Jpeg, 100, 125}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {3720, 1200, 5535, 3135},
     .Caption = story, .BackColor = ui::OleColor{0x00FFC0C0}, .ForeColor = ui::OleColor{0x00004080},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 18}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1200, 240, 4455, 615},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x0080FF80}, .ForeColor = ui::OleColor{0x00FF00FF},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24}, .Alignment = ui::LabelAlignment::Centre},
};

// Command1 is the one name that fortuneBindings looks for. The heading and text end at 9855 and
// 10455 twips, inside the client width of 10845.
constexpr ui::ControlDescription fortuneControls[] = {
    // The one back button of a fortune screen with a font of its own.
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {720, 5760, 3255, 1455},
     .Caption = u"回選單", .Font = ui::FontSpec{.face = u"標楷體", .points = 27.75}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {1560, 2400, 8895, 2535},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x0080FF80}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {1440, 240, 8415, 1335},
     .Caption = u"金牛座今年運勢", .BackColor = ui::OleColor{0x00FFC0FF}, .ForeColor = ui::OleColor{0x0000FF00},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36}, .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// The extern declaration in the catalogue header gives this const object external linkage, so
// SignCatalogue can point to it. constinit rejects any value that would need code at start-up. The
// binding arguments are back first, fortune second; swapped, they would still compile and exchange
// the two buttons.
constinit const ui::ScreenDescription taurusProfile{
    .name = profile,
    .Caption = u"金牛座",
    .clientWidth = 10530,
    .clientHeight = 8805,
    .BackColor = ui::OleColor{0x00C0E0FF},
    .ForeColor = ui::OleColor{0x00000000},
    .FillColor = ui::OleColor{0x00C0E0FF},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// At 15 twips to a pixel the client area is 723 x 576 pixels, smaller than the 1024 x 768 picture.
constinit const ui::ScreenDescription taurusFortune{
    .name = fortune,
    .Caption = u"金牛座今年運勢",
    .clientWidth = 10845,
    .clientHeight = 8640,
    .Picture = ui::PictureAsset{u":/assets/taurus-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
