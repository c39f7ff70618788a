// Which kind of control a live widget of a screen is, to compare with its description.
#pragma once

#include "ui/controls.h"
#include "ui/description.h"

inline ui::ControlKind kindOf(QWidget *control)
{
    if (dynamic_cast<ui::FormCommandButton *>(control))
        return ui::ControlKind::CommandButton;
    if (dynamic_cast<ui::FormOptionButton *>(control))
        return ui::ControlKind::OptionButton;
    if (dynamic_cast<ui::FormImage *>(control))
        return ui::ControlKind::Image;
    if (dynamic_cast<ui::FormLine *>(control))
        return ui::ControlKind::Line;
    if (dynamic_cast<ui::FormLabel *>(control))
        return ui::ControlKind::Label;
    return ui::ControlKind(-1); // none of the layer's own
}
