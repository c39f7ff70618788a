// Small screens for the registry and the faults: a started program with a button for each way
// a handler can go, and a screen whose one picture can be damaged at will.
#pragma once

#include "ui/description.h"

#include <QApplication>
#include <QWidget>

namespace fixture {

// What the start screen's Load handler saw when it last ran.
inline bool loadSawVisible = true;
inline int loads = 0;

inline void onLoad(ui::ScreenOperations &, const ui::EventArgs &)
{
    ++loads;
    loadSawVisible = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"Start" && widget->isVisible())
            loadSawVisible = true;
    }
}

inline void hideStartShowOther(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // Passes through a moment with no screen shown: no end may be decided there.
    screens.Hide(u"Start");
    screens.Show(u"Other");
}

inline void hideStart(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.Hide(u"Start");
}

inline void endProgram(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.EndProgram();
}

inline void showMissing(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.Show(u"Nowhere");
}

inline void showBroken(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.Show(u"Broken");
    screens.Show(u"Other"); // must not run on after the failure
}

// clang-format off
inline constexpr ui::ControlDescription startControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {0, 0, 1500, 450},
     .Caption = u"換畫面"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 1, .rect = {0, 450, 1500, 450},
     .Caption = u"藏起來"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command3", .TabIndex = 2, .rect = {0, 900, 1500, 450},
     .Caption = u"結束"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command4", .TabIndex = 3, .rect = {0, 1350, 1500, 450},
     .Caption = u"沒有"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command5", .TabIndex = 4, .rect = {0, 1800, 1500, 450},
     .Caption = u"壞了"},
    {.kind = ui::ControlKind::OptionButton, .name = u"Option1", .TabIndex = 5, .rect = {1500, 0, 1500, 450},
     .Caption = u"甲", .BackColor = ui::OleColor{0x0000FFFF}, .Style = ui::OptionStyle::Graphical},
};

inline constexpr ui::EventBinding startBindings[] = {
    {.control = {}, .event = ui::EventKind::Load, .handler = onLoad},
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = hideStartShowOther},
    {.control = u"Command2", .event = ui::EventKind::Click, .handler = hideStart},
    {.control = u"Command3", .event = ui::EventKind::Click, .handler = endProgram},
    {.control = u"Command4", .event = ui::EventKind::Click, .handler = showMissing},
    {.control = u"Command5", .event = ui::EventKind::Click, .handler = showBroken},
};

// The start-up screen: its buttons change screens, hide it, end the program, show a screen that
// does not exist, and show the broken screen.
inline constexpr ui::ScreenDescription start{
    .name = u"Start", .Caption = u"開始", .clientWidth = 4500, .clientHeight = 3000,
    .controls = startControls, .bindings = startBindings};

inline constexpr ui::ScreenDescription other{
    .name = u"Other", .Caption = u"另一個", .clientWidth = 3000, .clientHeight = 1500};
// clang-format on

// The screen "Broken", whose one Image shows the given picture. It points into itself: made in
// place, never copied.
struct BrokenPictureScreen {
    explicit BrokenPictureScreen(const ui::PictureAsset &picture)
        : image{{.kind = ui::ControlKind::Image,
                 .name = u"Image1",
                 .rect = {0, 0, 1500, 1800},
                 .Picture = picture}}
        , description{.name = u"Broken",
                      .Caption = u"壞",
                      .clientWidth = 3000,
                      .clientHeight = 3000,
                      .controls = image}
    {
    }
    BrokenPictureScreen(const BrokenPictureScreen &) = delete;
    BrokenPictureScreen &operator=(const BrokenPictureScreen &) = delete;

    const ui::ControlDescription image[1];
    const ui::ScreenDescription description;
};

} // namespace fixture
