// The three kinds of handler on a sign's pages. Each sign lists its own steps, in its own
// order, as data; one function template runs them through the registry.
#pragma once

#include "ui/description.h"

namespace signs {

struct Step {
    enum class Op { Show, Hide };
    Op op;
    QStringView screen;
};

constexpr Step show(QStringView screen)
{
    return {Step::Op::Show, screen};
}
constexpr Step hide(QStringView screen)
{
    return {Step::Op::Hide, screen};
}

template <const auto &steps> void runSteps(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    for (const Step &step : steps) {
        if (step.op == Step::Op::Show)
            screens.Show(step.screen);
        else
            screens.Hide(step.screen);
    }
}

constexpr QStringView menuScreen = u"Form12";

// A profile screen's bindings: the back button Command1 and the fortune button Command2.
template <const auto &back, const auto &onToFortune>
inline constexpr ui::EventBinding profileBindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = runSteps<back>},
    {.control = u"Command2", .event = ui::EventKind::Click, .handler = runSteps<onToFortune>},
};

// A fortune screen's one binding: the back button Command1.
template <const auto &back>
inline constexpr ui::EventBinding fortuneBindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = runSteps<back>},
};

} // namespace signs
