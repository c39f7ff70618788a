/*
 * Declares the sign menu: twelve graphical option buttons, one for each sign, and three command
 * buttons that act on them or leave the menu. Picking a sign only changes the state of its button;
 * that state is read later, when Command1 is clicked, and leads to the sign's profile. The buttons
 * are built from the same catalogue rows that the handler walks, so a button and its lookup share
 * one name.
 */
#include "shell/frame_screens.h"

#include "signs/sign_catalogue.h"

namespace shell {

namespace {

// 選好了: the profile of the first sign button that is down, in menu order.
void chooseSign(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // The walk stops at the first button that is down. With the button of the fifth row down, four
    // rows are read and passed over, the fifth shows its profile, and the return keeps the box
    // below from appearing. The box is reached only when no row matched.
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        // Value ends the program with a fatal error if Form12 has no option button of this name,
        // so a catalogue row needs its signButton entry in controls.
        if (screens.Value(u"Form12", sign.menuButton) == ui::optionDown) {
            // The menu is not hidden here. The way back from a profile relies on that: its steps
            // hide the profile alone and leave the menu showing.
            signs::ShowSignProfile(screens, sign.position);
            return;
        }
    }
    screens.MessageBox(
        {.prompt = u"您都還沒選呢！", .title = u"喔喔！有問題喔～", .code = ui::informationBox});
}

// 不想看了
void sayGoodbye(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // The box has to come before EndProgram, because MessageBox does nothing once the registry has
    // ended. It returns no answer, so the program ends whichever way the box is closed.
    screens.MessageBox({.prompt = u"歡迎你下次再來 . . .", .title = u"^^凸", .code = ui::questionBox});
    screens.EndProgram();
}

// 組員介紹
void showCredits(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // Hide keeps the instance in its slot, so the menu that the credits screen shows again is this
    // same one and its Load does not run a second time.
    screens.Hide(u"Form12");
    screens.Show(u"Form2");
}

// A sign button takes its caption and colour from the sign's row of the catalogue.
constexpr ui::ControlDescription signButton(int position, int tabIndex, ui::TwipsRect rect)
{
    // Positions run from 1 to 12 in the calls below, and the tab index is one more than the
    // position: sign 9 has index 10. Indexes 0 and 1 belong to the labels, 14 to 16 to the command
    // buttons.
    const signs::ZodiacSign &sign = signs::signAt(position);
    return {.kind = ui::ControlKind::OptionButton,
            .name = sign.menuButton,
            .TabIndex = tabIndex,
            .rect = rect,
            .Caption = sign.name,
            .BackColor = sign.menuColour,
            .Style = ui::OptionStyle::Graphical};
}

// clang-format off
constexpr ui::ControlDescription controls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command3", .TabIndex = 16, .rect = {360, 5640, 5895, 495},
     .Caption = u"組員介紹", .Font = ui::FontSpec{.face = u"標楷體", .points = 26.25}},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 15, .rect = {4800, 1560, 1815, 615},
     .Caption = u"不想看了"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 14, .rect = {120, 1560, 1695, 495},
     .Caption = u"選好了"},
    signButton(12, 13, {600, 3120, 1575, 495}),
    signButton(11, 12, {600, 3720, 1575, 495}),
    signButton(10, 11, {600, 4320, 1575, 495}),
    signButton(9,  10, {600, 5040, 1575, 495}),
    signButton(8,   9, {2520, 5040, 1575, 495}),
    signButton(7,   8, {4440, 5040, 1575, 495}),
    signButton(6,   7, {4440, 4320, 1575, 495}),
    signButton(5,   6, {4440, 3720, 1575, 495}),
    signButton(4,   5, {4440, 3120, 1575, 495}),
    signButton(3,   4, {4440, 2520, 1575, 495}),
    signButton(2,   3, {2520, 2520, 1575, 495}),
    signButton(1,   2, {600, 2520, 1575, 495}),
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {2280, 3240, 2025, 1605},
     .Picture = ui::PictureAsset{u":/assets/menu.jpg", ui::PictureFormat::Jpeg, 135, 107}},
    {.kind = ui::ControlKind::Label, .name = u"Label3", .TabIndex = 1, .rect = {2160, 1560, 2295, 495},
     .Caption = u"＊　　點選想看的星座　！",
     .BackColor = ui::OleColor{0x00C0C0C0}, .ForeColor = ui::OleColor{0x00808000},
     .Alignment = ui::LabelAlignment::Centre, .BorderStyle = ui::Border::FixedSingle},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {1080, 480, 4335, 615},
     .Caption = u"來看看你自己的星座喔!",
     .BackColor = ui::OleColor{0x0080FF80}, .ForeColor = ui::OleColor{0x00C00000},
     .Font = ui::FontSpec{.face = u"標楷體", .points = 15.75},
     .Alignment = ui::LabelAlignment::Centre, .BorderStyle = ui::Border::FixedSingle},
    {.kind = ui::ControlKind::Line, .name = u"Line2", .line = {960, 1320, 5640, 1320},
     .BorderColor = ui::OleColor{0x00FFFF80}},
    {.kind = ui::ControlKind::Line, .name = u"Line1", .line = {960, 240, 5640, 240},
     .BorderColor = ui::OleColor{0x00FFFF00}},
};

// The option buttons have no binding, so a click on one runs no handler of this screen.
constexpr ui::EventBinding bindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = chooseSign},
    {.control = u"Command2", .event = ui::EventKind::Click, .handler = sayGoodbye},
    {.control = u"Command3", .event = ui::EventKind::Click, .handler = showCredits},
};
// clang-format on

} // namespace

constinit const ui::ScreenDescription form12{
    .name = u"Form12",
    .clientWidth = 6810,
    .clientHeight = 6240,
    .BackColor = ui::OleColor{0x00400000},
    .controls = controls,
    .bindings = bindings,
};

} // namespace shell
