// The pages of 天秤座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Gives one sign its profile and fortune screens, with each button's effect written as a list of
// show and hide steps rather than as code. Texts, controls and steps are gathered into two
// descriptions at the end. The steps name screens by these strings, so a step and the screen it
// acts on must use the same constant.
constexpr QStringView profile = u"天秤座";
// Starts with the profile's name but is a separate key; hiding one screen has no bearing on the
// other.
constexpr QStringView fortune = u"天秤座今年運勢";

// The menu stays up behind an open profile, so taking the profile away is enough to return to it.
constexpr Step profileBack[] = {hide(profile)};
// The hides come in the order menu, then profile. As the fortune is already up by then, their
// order leaves no moment without a screen.
constexpr Step profileOnToFortune[] = {show(fortune), hide(menuScreen), hide(profile)};
// Two steps only: the profile stays as it was, shown if the user has opened it again meanwhile.
constexpr Step fortuneBack[] = {show(menuScreen), hide(fortune)};

// Two \r\n inside the text and one at the end make three paragraphs; the other source line ends
// leave no trace in the label.
constexpr QStringView story = u"傳說在遠古的黃金時代，天神和人類一起住在大地上，正義女神阿斯特萊亞手持天秤，"
                              u"公平地裁決人們的爭執。後來人類變得貪心又好戰，眾神一個個失望地回到了天上，"
                              u"只有她還留下來苦苦勸說。\r\n"
                              u"到了黑鐵時代，戰爭與罪惡四處蔓延，她終於也離開人間。宙斯把她的天秤掛上夜空，"
                              u"提醒世人永遠要公平公正，這就是天秤座。\r\n";

// The first heading has no space inside and the second has one, 【優點】 against 【缺 點】. Both are shown
// exactly as typed.
constexpr QStringView traits =
    u"【優點】\r\n"
    u"待人溫和又有禮貌、處事講求公平公正、從不說人壞話、人緣好朋友非常多、"
    u"很有藝術和音樂天分、穿著打扮品味高雅、善於協調溝通、個性隨和不愛計較、很有浪漫情懷、"
    u"談吐風趣又幽默、懂得體貼別人的心情、看事情能顧及各方、很有團隊合作的精神\r\n"
    u"【缺 點】\r\n"
    u"做事猶豫不決、不會拒絕別人、太在意別人的眼光、喜歡聽好聽話、不喜歡吃苦、依賴心重、"
    u"愛花錢買漂亮東西、做事拖拖拉拉、意志力不夠堅定、常以外表判斷人、對誰都好而惹來誤會、"
    u"對感情太過理想化、缺乏冒險精神、容易羨慕別人、不太愛運動\r\n";

// One unbroken paragraph. At 18 points, or 24 pixels at 96 dpi, it needs the tall 3975-twip label
// that fortuneControls gives it, so longer text calls for a taller rect or a smaller font.
constexpr QStringView fortuneText =
    u"今年的天秤座人緣特別好，無論走到哪裡都受人歡迎。工作上會有新的合作機會，"
    u"只要拿出你最擅長的溝通協調本事，就能讓大家同心協力，交出漂亮的成績單。"
    u"財運方面收入穩定，但要小心衝動購物，別被打折廣告牽著走。感情上桃花不斷，"
    u"選擇太多反而讓你猶豫不決，記得聽聽自己內心真正的聲音。下半年適合進修學習，"
    u"會有意想不到的收穫。健康方面要多喝水、多運動，保持好氣色。\r\n";

// clang-format off
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {480, 7200, 2175, 735},
     .Caption = u"天秤座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 3, .rect = {720, 6360, 1695, 615},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 2, .rect = {3360, 3600, 5295, 3375},
     .Caption = traits, .BackColor = ui::OleColor{0x0080C0FF}, .ForeColor = ui::OleColor{0x00404000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 12}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {960, 3840, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/libra-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {2640, 960, 5775, 2535},
     .Caption = story, .BackColor = ui::OleColor{0x00FFFF00}, .ForeColor = ui::OleColor{0x00FF00FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {2520, 240, 5895, 495},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00FF80FF}, .ForeColor = ui::OleColor{0x00FFFF00},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24},
     .Alignment = ui::LabelAlignment::Centre, .BorderStyle = ui::Border::FixedSingle},
};

// The button has TabIndex 0 here and the labels follow with 1 and 2. The heading ends at 360 +
// 1575 = 1935, just 105 twips above the text at 2040, and the text ends at 6015, clear of the
// button at 6720.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {360, 6720, 3495, 1335},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {2160, 2040, 7095, 3975},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x000000FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 18}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {2160, 360, 7215, 1575},
     .Caption = u"天秤座今年運勢", .BackColor = ui::OleColor{0x0000FFFF}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36},
     .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// The height is tight: Command2 ends at 7200 + 735 = 7935, which leaves 180 twips, or 12 pixels,
// below it. Lowering clientHeight further would soon cut the button off.
constinit const ui::ScreenDescription libraProfile{
    .name = profile,
    .Caption = u"天秤座",
    .clientWidth = 10620,
    .clientHeight = 8115,
    .BackColor = ui::OleColor{0x00FF8080},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// The picture is 800 by 600 pixels, or 12000 by 9000 twips, against a client area of 10860 by
// 8475. At natural size that leaves 1140 twips to spare across and 525 down, so a larger client
// area could show bare ground at the edges.
constinit const ui::ScreenDescription libraFortune{
    .name = fortune,
    .Caption = u"天秤座今年運勢",
    .clientWidth = 10860,
    .clientHeight = 8475,
    .Picture = ui::PictureAsset{u":/assets/libra-fortune.jpg", ui::PictureFormat::Jpeg, 800, 600},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
