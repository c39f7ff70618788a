// The pages of 牡羊座: its profile, its fortune for the year, and the buttons between them.
#include "signs/sign_catalogue.h"
#include "signs/sign_pages.h"

namespace signs {

namespace {

// Changing this text renames the screen in the description and in the step lists together. The
// captions that read the same are separate literals and do not follow.
constexpr QStringView profile = u"牡羊座";
// Must differ from the profile's name by more than letter case, because the registry's lookup
// ignores case and returns the first match.
constexpr QStringView fortune = u"牡羊座今年運勢";

// One step is enough, as the menu is still showing behind the profile.
constexpr Step profileBack[] = {hide(profile)};
// The profile goes first, so the menu stands alone for a moment before the fortune comes up.
constexpr Step profileOnToFortune[] = {hide(profile), show(fortune), hide(menuScreen)};
// Both pages go before the menu returns, so for a moment none of the three is visible. The program
// survives this because the steps run inside one handler: running_ is above zero until the last of
// them, and checkEnd looks for a visible screen only after that, when the menu is up. Spread over
// two events, the same steps could end the program in between.
constexpr Step fortuneBack[] = {hide(fortune), hide(profile), show(menuScreen)};

// clang-format off
constexpr QStringView story =
    u"古希臘有一位國王，他的前妻留下一對兒女，哥哥叫佛里克索斯，妹妹叫赫勒。"
    u"新王后心腸狠毒，一心想除掉這兩個孩子，便設下詭計，讓全國鬧起飢荒，"
    u"再騙國王把他們獻給天神。\r\n"
    u"孩子們的生母向天神求救，宙斯便派來一隻長著金色羊毛的公羊。"
    u"兄妹倆騎上羊背，飛越高山大海，可惜妹妹途中一陣暈眩，跌進海裡，"
    u"那片海從此被稱為赫勒之海。\r\n"
    u"哥哥平安抵達遠方的國度，把金羊獻給宙斯，金羊毛則掛在聖林中，"
    u"由一條永不睡覺的巨龍看守。"
    u"宙斯為了表揚這隻公羊的勇敢與忠誠，把牠的身影放上天空，成為牡羊座。";

// Two headings, each followed by its list, in one string. The line ends are written out as \r\n,
// so a new literal added inside a list continues the same line unless it brings its own break.
constexpr QStringView traits =
    u"【優 點 】\r\n"
    u"熱情洋溢、勇敢又果決、做事積極主動、個性坦率直接、全身充滿活力、有冒險精神、"
    u"挫折後很快振作、樂觀開朗、有領導能力、反應迅速、從不記仇、對朋友重義氣、"
    u"心思單純、很有正義感、效率很高、充滿自信、敢於擔當\r\n"
    u"【缺 點 】\r\n"
    u"個性衝動、沒什麼耐性、脾氣火爆易怒、太過自我中心、好勝心太強、做事虎頭蛇尾、"
    u"不夠細心、愛出風頭、說話容易得罪人、缺乏長遠計畫、聽不進勸告、喜新厭舊、"
    u"作風有點霸道、花錢不知節制、愛跟人爭辯、容易輕敵、不會看臉色\r\n";

// One paragraph with a break only at the end. Its label is set in 15.75 points, so a longer text
// may also need a taller rectangle in fortuneControls.
constexpr QStringView fortuneText =
    u"今年的牡羊座幹勁十足，是衝刺的好時機。工作上有機會接下重要的任務，只要沉住氣、"
    u"穩住腳步，就能交出亮眼的成績，得到上司的肯定；與人合作時，也別忘了多聽聽夥伴的意見。"
    u"財運起伏較大，有賺也會有賠，投資前一定要做好功課，不要聽信小道消息。"
    u"感情方面熱情如火，單身的人容易一見鍾情，有伴的人則要控制脾氣，多多體貼對方。"
    u"健康方面精力充沛，不太會生病。運動時要小心別扭傷或跌倒。\r\n";

// The client area sets the limit for these rectangles. Label3 reaches lowest, 5280 + 3615 = 8895
// of the 9045 twips of ariesProfile's height, which leaves 150; Label3 and Image1 cannot move far
// down or right without raising clientHeight or clientWidth.
constexpr ui::ControlDescription profileControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 4, .rect = {480, 6600, 2655, 1815},
     .Caption = u"牡羊座今年運勢"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2, .rect = {240, 4680, 1095, 375},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 3, .rect = {3600, 5280, 6135, 3615},
     .Caption = traits, .BackColor = ui::OleColor{0x00FF8080}, .ForeColor = ui::OleColor{0x0000FF00},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 14.25}},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {7680, 960, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/aries-profile.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 1, .rect = {720, 1200, 5655, 2895},
     .Caption = story, .BackColor = ui::OleColor{0x00008000}, .ForeColor = ui::OleColor{0x00FF80FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 12}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1560, 240, 3855, 735},
     .Caption = u"星座故事", .BackColor = ui::OleColor{0x0080C0FF},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 24}, .Alignment = ui::LabelAlignment::Centre,
     .BorderStyle = ui::Border::FixedSingle},
};

// Top plus height gives the room between the controls: the text ends at 1920 + 2895 = 4815 and the
// button starts at 6600, so the text can grow by 1785 twips before the two meet.
constexpr ui::ControlDescription fortuneControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {480, 6600, 4695, 1695},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {2160, 1920, 6615, 2895},
     .Caption = fortuneText, .BackColor = ui::OleColor{0x00C0E0FF}, .ForeColor = ui::OleColor{0x00FF00FF},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 15.75}},
    // No ForeColor stored: the title is in the button text colour.
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 1, .rect = {2160, 360, 6255, 855},
     .Caption = u"牡羊座今年運勢", .BackColor = ui::OleColor{0x00FF8080},
     .Font = ui::FontSpec{.face = u"新細明體", .points = 36}, .Alignment = ui::LabelAlignment::Centre},
};
// clang-format on

} // namespace

// The two step lists are told apart by their place in the template arguments, the way back first
// and the way on to the fortune second.
constinit const ui::ScreenDescription ariesProfile{
    .name = profile,
    .Caption = u"牡羊座",
    .clientWidth = 10470,
    .clientHeight = 9045,
    .BackColor = ui::OleColor{0x00FFFFC0},
    .controls = profileControls,
    .bindings = profileBindings<profileBack, profileOnToFortune>,
};

// At 15 twips to a pixel the picture measures 15360 by 11520, more than the client area of 10905
// by 8700.
constinit const ui::ScreenDescription ariesFortune{
    .name = fortune,
    .Caption = u"牡羊座今年運勢",
    .clientWidth = 10905,
    .clientHeight = 8700,
    .Picture = ui::PictureAsset{u":/assets/aries-fortune.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = fortuneControls,
    .bindings = fortuneBindings<fortuneBack>,
};

} // namespace signs
