/*
 * Declares the opening screen as constant data and supplies its handlers. Load greets the user
 * with a message box; the space bar, or a click on the picture or the label, hides Form1 and shows
 * Form12. The registry builds the screen from this description, and its dispatch runs the handlers
 * that the bindings name.
 */
#include "shell/frame_screens.h"

namespace shell {

namespace {

void leaveOpening(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // For a moment no screen is visible, yet the program goes on: checkEnd returns at once while a
    // handler is running, and Form12 is up by the time this one is done.
    screens.Hide(u"Form1");
    screens.Show(u"Form12");
}

void greet(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // The greeting comes before the window: ensure runs Load right after it creates the screen,
    // and Show makes the screen visible only afterwards.
    screens.MessageBox({.prompt = u"哈囉！一起放鬆心情，來看看自己的星座！",
                        .title = u"放鬆一下...",
                        .code = ui::informationBox});
}

void keyDown(ui::ScreenOperations &screens, const ui::EventArgs &args)
{
    // The shift state is not read: Shift+Space and Ctrl+Space count as the space bar.
    if (std::uint16_t(args.keyCode) != ui::spaceBarKeyCode)
        return;
    leaveOpening(screens, args);
}

// clang-format off
constexpr ui::ControlDescription controls[] = {
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {240, 120, 7200, 5400},
     .Picture = ui::PictureAsset{u":/assets/opening.bmp", ui::PictureFormat::Bmp, 480, 360}},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {360, 5640, 6975, 495},
     .Caption = u"》　按　\"　空　白　鍵　\"　或　\"　點　一　下　\"　繼　續　《",
     .BackColor = ui::OleColor{0x00FFFF80}, .ForeColor = ui::OleColor{0x00FF8080}},
};

constexpr ui::EventBinding bindings[] = {
    {.control = {}, .event = ui::EventKind::Load, .handler = greet},
    {.control = {}, .event = ui::EventKind::KeyDown, .handler = keyDown},
    {.control = u"Image1", .event = ui::EventKind::Click, .handler = leaveOpening},
    {.control = u"Label1", .event = ui::EventKind::Click, .handler = leaveOpening},
};
// clang-format on

} // namespace

// A const object at namespace scope is local to its file unless declared extern first, so the
// declaration in frame_screens.h has to be included here for program.cpp to link to it.
constinit const ui::ScreenDescription form1{
    .name = u"Form1",
    .Caption = u"星座",
    .clientWidth = 7455,
    .clientHeight = 6060,
    .controls = controls,
    .bindings = bindings,
};

} // namespace shell
