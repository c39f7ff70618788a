// The pages of 天蠍座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Defines a sign's two screens and how a user moves among them and the menu. Each move is a list
// of steps run against screen names, and both moves that involve the fortune show the next screen
// before hiding the present one. The rest is content: texts placed in labels, labels and buttons
// placed in control lists, and those lists placed in the two descriptions at the end.
constexpr QStringView profile = u"天蠍座";
// The key that ties the show and hide steps to scorpioFortune; the visible titles spell the words
// out separately.
constexpr QStringView fortune = u"天蠍座今年運勢";

// No show is needed: the menu is taken down only on the way to the fortune, so it is still up
// here.
constexpr Step profileBack[] = {hide(profile)};
// Hides the menu before the profile, with the fortune already up. The way back must therefore show
// the menu again, since it will not reappear by itself.
constexpr Step profileOnToFortune[] = {show(fortune), hide(menuScreen), hide(profile)};
// The menu first, so that a screen of the program stays in view throughout.
constexpr Step fortuneBack[] = {show(menuScreen), hide(fortune), hide(profile)};

// Each \r\n closes a paragraph, three in all. The label is wide and low, 8775 by 1575 twips, and
// the font is 12 points, or 16 pixels at 96 dpi, so an extra paragraph could run past the bottom.
constexpr QStringView story =
    u"希臘神話中的獵人奧利安箭術無人能比，卻也因此變得非常驕傲，"
    u"常常誇口說世上沒有他獵不到的野獸。\r\n"
    u"這番狂言惹怒了地母蓋亞，她派出一隻毒蠍躲在草叢裡，趁奧利安不注意時狠狠螫了他的腳跟，"
    u"這位不可一世的獵人就這樣中毒身亡。\r\n"
    u"蠍子從此被升上天空，成為天蠍座；奧利安後來也成了獵戶座。直到今天，"
    u"每當天蠍座從東方升起，獵戶座就匆匆落到西方，彷彿還在躲避致命的一螫。\r\n";

// The spacing of the headings is uneven, 【優 點】 and 【 缺 點】, and appears on screen as it is here.
constexpr QStringView traits =
    u"【優 點】\r\n"
    u"意志力非常堅強、做事專注又投入、洞察力敏銳過人、重情重義、對感情非常專一、"
    u"守得住別人的祕密、有神祕的魅力、很有研究精神、遇事冷靜又沉著、是非愛恨分明、有強烈的責任感\r\n"
    u"【 缺 點】\r\n"
    u"疑心病很重、占有慾很強、愛記仇不易原諒、嫉妒心很重、城府太深、愛鑽牛角尖、脾氣固執又倔強、"
    u"說話太尖銳刻薄、太過自我保護、不擅長表達關心、好勝心非常強、工作起來就不顧身體、"
    u"對不喜歡的人非常冷漠\r\n";

// Carries its year in the opening words. The heading says just 今年 and can stay when this text is
// replaced.
constexpr QStringView fortuneText =
    u"2007年對天蠍座來說是充滿轉變的一年。上半年工作上可能會有調動或新的挑戰，"
    u"剛開始難免會覺得有點辛苦，但憑著你不服輸的意志力，一定能闖出好成績。"
    u"財運方面正財穩定，偏財運在秋天特別旺。感情上要學著放下疑心，"
    u"多給另一半一點信任和空間，兩人才能長長久久。單身的人不妨多參加社團活動，"
    u"緣分其實就在不遠處。健康上要注意作息，少熬夜，多喝水。\r\n";

// clang-format off
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {1320, 6960, 1935, 1215},
     .Caption = u"天蠍座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {1200, 5040, 1575, 495},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {3960, 3960, 5055, 3855},
     .Caption = traits, .BackColor = ui::OleColor{0x0000FFFF}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {1200, 3000, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/scorpio-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {1200, 1320, 8775, 1575},
     .Caption = story, .BackColor = ui::OleColor{0x00C000C0}, .ForeColor = ui::OleColor{0x00FFFFFF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 12}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1200, 240, 4935, 615},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x00FF8080},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24},
     .Alignment = ui::LabelAlignment::Centre, .BorderStyle = ui::Border::FixedSingle},
};

// The heading ends at 240 + 1335 = 1575 and the text runs from 2280 to 4095. Colours read blue,
// green, red from the high byte, so 0x0080C0FF is a light orange and 0x00FF8080 a light blue.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {480, 6720, 3015, 1095},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {1560, 2280, 8295, 1815},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00FF8080}, .ForeColor = ui::OleColor{0x000000FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {1440, 240, 7935, 1335},
     .Caption = u"天蠍座今年運勢", .BackColor = ui::OleColor{0x0080C0FF}, .ForeColor = ui::OleColor{0x00FF0000},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36},
     .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// Command2 ends at 6960 + 1215 = 8175 and the myth at 1200 + 8775 = 9975, so both fit the 10845 by
// 8715 client area. Check these sums again when changing either size.
constinit const ui::ScreenDescription scorpioProfile{
    .name = profile,
    .Caption = u"天蠍座",
    .clientWidth = 10845,
    .clientHeight = 8715,
    .BackColor = ui::OleColor{0x0080C0FF},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// fortuneBindings takes one step list, as this screen has one button. constinit has the whole
// description checked and built at compile time, while const keeps it from being changed later.
constinit const ui::ScreenDescription scorpioFortune{
    .name = fortune,
    .Caption = u"天蠍座今年運勢",
    .clientWidth = 10500,
    .clientHeight = 8385,
    .Picture = ui::PictureAsset{u":/assets/scorpio-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
