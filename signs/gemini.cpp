// The pages of 雙子座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Builds the profile and fortune screens of one sign from constant tables: texts feed the control
// lists, and the control lists and step lists feed the two descriptions at the end. The unnamed
// namespace keeps the working names private, which is what lets other sign sources use the same
// names for their own data. The two descriptions stand outside it so that other sources can refer
// to them.
constexpr QStringView profile = u"雙子座";
// This must be the very name that geminiFortune carries, since show(fortune) and hide(fortune)
// find the screen by it. Sharing the constant ensures that.
constexpr QStringView fortune = u"雙子座今年運勢";

// One step is enough because opening the fortune is what takes the menu down; going straight back
// from the profile finds it still there.
constexpr Step profileBack[] = {hide(profile)};
// Showing comes before hiding, so a screen of the program is in view after each step.
constexpr Step profileOnToFortune[] = {show(fortune), hide(profile), hide(menuScreen)};
// Undoes profileOnToFortune by bringing back the menu it hid. The profile was already hidden on
// the way in; hiding it again covers the case where it has been opened since.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// clang-format off
constexpr QStringView story =
    u"斯巴達王后麗妲生下一對雙胞胎兄弟，哥哥卡斯托是凡人，弟弟波魯克斯卻是天神宙斯的兒子，"
    u"生來就擁有不死之身。\r\n"
    u"兄弟倆感情深厚，形影不離，一個擅長騎馬，一個精通拳擊，曾一起搭上阿爾戈號，"
    u"參加尋找金羊毛的遠征。\r\n"
    u"後來卡斯托在一場爭鬥裡被人刺死，波魯克斯悲痛欲絕，向父親宙斯請求，願意放棄永生，"
    u"與哥哥同生共死。\r\n"
    u"宙斯深受感動，便讓兄弟倆一起升上天空。從此他們永遠相伴左右，成為雙子座。\r\n";

// Merits and faults share one string because one label, Label3, shows both. The \r\n after each
// heading puts it on a line of its own.
constexpr QStringView traits =
    u"【優 點 】\r\n"
    u"聰明伶俐、反應十分靈敏、口才非常好、說話幽默風趣、好奇心很強、多才多藝、"
    u"適應環境的能力強、學習新事物很快、善於交際、思想靈活開放、腦中點子很多、"
    u"個性活潑開朗、消息特別靈通、從不記仇\r\n"
    u"【缺 點 】\r\n"
    u"個性善變、注意力容易分散、做事缺乏恆心、說話有點誇張、喜歡說八卦、情緒不太穩定、"
    u"耐不住寂寞、不夠腳踏實地、喜歡找藉口、嘴巴不饒人、容易得意忘形、花錢沒有計畫、"
    u"對感情不夠認真、答應的事常忘記、不喜歡被約束、愛湊熱鬧\r\n";

// No \r\n stands between the sentences, so they run on as one paragraph and wrap to the width of
// Label2. The single one at the end closes the text.
constexpr QStringView fortuneText =
    u"今年的雙子座人緣極佳，到處都有好朋友相助，是交際運特別旺的一年。"
    u"工作上靈感不斷，適合學習新的技能或接觸新的領域，但要避免同時做太多事而分散精力，"
    u"專心把一件事做好。財運小有收穫，偏財運也不錯，但花錢前要多想一想。"
    u"感情方面桃花不少，記得真心對待身邊的人，不要三心二意。"
    u"健康方面要注意呼吸道的保養，換季時小心感冒。\r\n";

// The left column holds picture and buttons, the right one the texts. Command2 reaches 720 + 2295
// = 3015, short of the traits at 3360, and the myth ends at 1200 + 3255 = 4455, 225 twips or 15
// pixels above them. Longer texts or wider buttons have that much room before they meet.
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {720, 6600, 2295, 1455},
     .Caption = u"雙子座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {840, 5280, 1215, 495},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {3360, 4680, 6615, 3495},
     .Caption = traits, .BackColor = ui::OleColor{0x00400000}, .ForeColor = ui::OleColor{0x00FFC0FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {600, 2880, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/gemini-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {3480, 1200, 5655, 3255},
     .Caption = story, .BackColor = ui::OleColor{0x00C000C0}, .ForeColor = ui::OleColor{0x00FFFFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1800, 240, 3855, 615},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00FFFF00}, .ForeColor = ui::OleColor{0x0000FFFF},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24}, .Alignment = ui::LabelAlignment::Centre,
     .BorderStyle = ui::Border::FixedSingle},
};

// TabIndex runs against the order of the list: the heading, listed last, is 0 and the button,
// listed first, is 2. Keep the numbers distinct when adding a control.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {720, 6600, 2895, 1335},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {1920, 2160, 7455, 2415},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x000000FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {2640, 480, 5895, 975},
     .Caption = u"雙子座今年運勢", .BackColor = ui::OleColor{0x0000FFFF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36}, .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// ForeColor and FillColor are stored; nothing draws on the screen to show them.
constinit const ui::ScreenDescription geminiProfile{
    .name = profile,
    .Caption = u"雙子座",
    .clientWidth = 10560,
    .clientHeight = 8865,
    .BackColor = ui::OleColor{0x0000FFFF},
    .ForeColor = ui::OleColor{0x00000000},
    .FillColor = ui::OleColor{0x00FFFFFF},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// The client area is 698 by 585 pixels at 15 twips each, smaller than the 1024 by 768 picture, so
// at natural size its right and lower parts fall outside the screen.
constinit const ui::ScreenDescription geminiFortune{
    .name = fortune,
    .Caption = u"雙子座今年運勢",
    .clientWidth = 10470,
    .clientHeight = 8775,
    .Picture = ui::PictureAsset{u":/assets/gemini-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
