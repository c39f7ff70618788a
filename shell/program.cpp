/*
 * Builds, at compile time, the table of every screen the registry can create, and hands it out as
 * a span. The frame screens come first, then a profile and a fortune for each sign in catalogue
 * order.
 */
#include "shell/program.h"

#include "shell/frame_screens.h"
#include "signs/sign_catalogue.h"

#include <array>

namespace shell {

namespace {

constexpr std::array<const ui::ScreenDescription *, 3 + 2 * signs::SignCatalogue.size()> screens = [] {
    std::array<const ui::ScreenDescription *, 3 + 2 * signs::SignCatalogue.size()> all{&form1, &form12,
                                                                                       &form2};
    // The first free place after the frame screens. With twelve signs the first pair goes to 3 and
    // 4 and the last to 25 and 26, which fills all 27. A new frame screen needs this 3 and the one
    // in both array sizes raised together; a place left over would hold a null pointer, which the
    // registry's lookup dereferences.
    std::size_t next = 3;
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        all[next++] = sign.profile;
        all[next++] = sign.fortune;
    }
    return all;
}();

} // namespace

std::span<const ui::ScreenDescription *const> programScreens()
{
    // The table has static storage, so the span stays valid for the whole run.
    return screens;
}

} // namespace shell
