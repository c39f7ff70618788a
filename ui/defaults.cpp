#include "ui/defaults.h"

#include "ui/controls.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

namespace {

struct SystemColour {
    QPalette::ColorRole role;
    QRgb colour;
};

// A light grey face with black text, as the screens were laid out for. Nothing of the program
// is ever disabled, so every colour group has the same colours.
// clang-format off
constexpr SystemColour systemColourTable[] = {
    {QPalette::Button,          0xffefefef}, // button face
    {QPalette::ButtonText,      0xff000000},
    {QPalette::Window,          0xffefefef},
    {QPalette::WindowText,      0xff000000},
    {QPalette::Light,           0xffffffff}, // the lit and shaded edges of a raised face
    {QPalette::Midlight,        0xffcacaca},
    {QPalette::Mid,             0xffb8b8b8},
    {QPalette::Dark,            0xff9f9f9f},
    {QPalette::Shadow,          0xff767676},
    {QPalette::Base,            0xffffffff},
    {QPalette::AlternateBase,   0xfff7f7f7},
    {QPalette::Text,            0xff000000},
    {QPalette::BrightText,      0xffffffff},
    {QPalette::PlaceholderText, 0x80000000},
    {QPalette::Highlight,       0xff308cc6},
    {QPalette::HighlightedText, 0xffffffff},
    {QPalette::Link,            0xff0000ff},
    {QPalette::LinkVisited,     0xffff00ff},
    {QPalette::ToolTipBase,     0xffffffdc},
    {QPalette::ToolTipText,     0xff000000},
};
// clang-format on

QPalette makeSystemColours()
{
    QPalette palette;
    for (const SystemColour &entry : systemColourTable)
        palette.setColor(entry.role, QColor::fromRgba(entry.colour));
    // Every role counts as set: nothing falls through to the application's palette.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

} // namespace

const QPalette &systemColours()
{
    static const QPalette palette = makeSystemColours();
    return palette;
}

QFont defaultFont()
{
    QFont font = makeFont(FontSpec{.face = u"新細明體", .points = 9});
    // Every property counts as set: nothing falls through to the application's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QStyle &formsStyle()
{
    static QStyle *style = [] {
        QStyle *made = QStyleFactory::create(QStringLiteral("Fusion"));
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *style;
}

void applyDefaults(QWidget &widget)
{
    widget.setPalette(systemColours());
    widget.setFont(defaultFont());
    widget.setStyle(&formsStyle());
}

} // namespace ui
