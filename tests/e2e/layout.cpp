// Prints the layout of every screen as its description gives it, in twips, for the end-to-end
// run to find its windows' sizes and click its controls by:
//   size SCREEN WIDTHxHEIGHT
//   rect SCREEN CONTROL LEFT,TOP,WIDTH,HEIGHT
//   sign POSITION NAME MENUBUTTON
#include "shell/program.h"
#include "signs/sign_catalogue.h"

#include <cstdio>

int main()
{
    auto text = [](QStringView view) { return view.toUtf8(); };
    for (const ui::ScreenDescription *screen : shell::programScreens()) {
        std::printf("size %s %dx%d\n", text(screen->name).constData(), screen->clientWidth,
                    screen->clientHeight);
        for (const ui::ControlDescription &control : screen->controls) {
            if (control.kind == ui::ControlKind::Line)
                continue;
            std::printf("rect %s %s %d,%d,%d,%d\n", text(screen->name).constData(),
                        text(control.name).constData(), control.rect.left, control.rect.top,
                        control.rect.width, control.rect.height);
        }
    }
    for (const signs::ZodiacSign &sign : signs::SignCatalogue)
        std::printf("sign %d %s %s\n", sign.position, text(sign.name).constData(),
                    text(sign.menuButton).constData());
    return 0;
}
