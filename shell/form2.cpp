/*
 * Declares the credits screen: a picture with lines of white text over it and one button that
 * leads back to the menu. The lines share one builder, so their font, colour and alignment are set
 * in a single place.
 */
#include "shell/frame_screens.h"

namespace shell {

namespace {

// 回選單: the menu first, so that one of the two is shown at every moment.
void backToMenu(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // Form12 was only hidden on the way here, so Show normally finds it in its slot and brings the
    // same instance back. Had its slot been emptied, ensure would create it afresh and run its
    // Load.
    screens.Show(u"Form12");
    screens.Hide(u"Form2");
}

constexpr ui::OleColor white{0x00FFFFFF};

// Lines use the default size of 21.75 points; only the heading, Label1, passes its own, 27.75.
constexpr ui::ControlDescription creditLine(QStringView name, int tabIndex, ui::TwipsRect rect,
                                            QStringView text, double points = 21.75)
{
    // A transparent label paints no background of its own, so the form's picture stays visible
    // behind the text.
    return {.kind = ui::ControlKind::Label,
            .name = name,
            .TabIndex = tabIndex,
            .rect = rect,
            .Caption = text,
            .ForeColor = white,
            .Font = ui::FontSpec{.face = u"標楷體", .points = points},
            .Alignment = ui::LabelAlignment::Centre,
            .BackStyle = ui::LabelBackStyle::Transparent};
}

// clang-format off
constexpr ui::ControlDescription controls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 8, .rect = {5520, 1440, 1935, 1215},
     .Caption = u"回選單"},
    creditLine(u"Label8", 7, {120, 5040, 7455, 615}, u"指導老師：范靜宜、簡國樑　　老師"),
    creditLine(u"Label7", 6, {0, 4440, 5535, 615}, u"邱若涵（搜尋資料）"),
    creditLine(u"Label6", 5, {0, 3000, 5535, 615}, u"蔡承諺（蒐尋資料）"),
    creditLine(u"Label5", 4, {0, 3720, 5535, 615}, u"鄭柏翰（程式製作）"),
    creditLine(u"Label4", 3, {0, 2280, 5535, 615}, u"溫品睿（程式製作）"),
    creditLine(u"Label3", 2, {0, 1560, 5535, 615}, u"呂晏辰（報告製作）"),
    creditLine(u"Label2", 1, {0, 720, 5535, 615}, u"柯岳霖（報告製作）"),
    creditLine(u"Label1", 0, {1200, 120, 5655, 615}, u"私立嵐峰中學電子七信", 27.75),
};

// Closing the window itself does not run backToMenu. With the menu still hidden and no other
// screen visible, checkEnd then ends the program.
constexpr ui::EventBinding bindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = backToMenu},
};
// clang-format on

} // namespace

constinit const ui::ScreenDescription form2{
    .name = u"Form2",
    .Caption = u"Form2",
    .clientWidth = 7905,
    .clientHeight = 6465,
    .Picture = ui::PictureAsset{u":/assets/credits.jpg", ui::PictureFormat::Jpeg, 1024, 768},
    .controls = controls,
    .bindings = bindings,
};

} // namespace shell
