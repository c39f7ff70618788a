// The forms run time's own defaults: what a screen or control shows where its description
// stores no colour or font. They are fixed, the same on every desktop: a dark theme, another
// widget style or another default font changes nothing that the layouts were made for.
#pragma once

#include <QFont>
#include <QPalette>

class QStyle;
class QWidget;

namespace ui {

// The system colours: button face, button text, window text and the rest.
const QPalette &systemColours();

// The default user-interface font for Traditional Chinese: 新細明體, 9 points (12 pixels).
QFont defaultFont();

// The one widget style that every screen, control and message box is drawn in. Owned by the
// application object; it exists once that does.
QStyle &formsStyle();

// Gives a widget the defaults above in place of the application's palette, font and style,
// those of now and any that a theme sets later. Widgets made on it later inherit the colours
// and the font but not the style.
void applyDefaults(QWidget &widget);

} // namespace ui
