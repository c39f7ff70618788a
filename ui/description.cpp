/*
 * Looks up a control by scanning its screen's description with the shared name comparison.
 */
#include "ui/description.h"

namespace ui {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const ControlDescription *findControl(const ScreenDescription &screen, QStringView name)
{
    for (const ControlDescription &control : screen.controls) {
        // Of duplicate names, the first listed wins.
        if (sameName(control.name, name))
            return &control;
    }
    return nullptr;
}

} // namespace ui
