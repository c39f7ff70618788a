// One press of a double-click per control: the second press of a double-click counts only on
// the control that took the first one.
#pragma once

class QCoreApplication;

namespace ui {

// A click often hides one window and shows another under the pointer; without this, the second
// press of a habitual double-click would press whatever lies there now. A quick second click on
// the same control presses it again; a slow one is an ordinary click wherever it lands. Call
// after the application object exists; a second call changes nothing.
void guardDoubleClicks(QCoreApplication &application);

} // namespace ui
