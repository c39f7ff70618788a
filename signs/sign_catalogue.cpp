/*
 * Opens a sign's profile by name; positions outside 1 to 12 throw.
 */
#include "signs/sign_catalogue.h"

namespace signs {

void ShowSignProfile(ui::ScreenOperations &screens, int position)
{
    screens.Show(signAt(position).profile->name);
}

} // namespace signs
