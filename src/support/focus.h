#pragma once

class QWidget;

// Makes a control the focused control of its window. Nothing happens when it
// already has the focus. Raises InvalidOperationError when the control, or a
// parent up to its window, is hidden or disabled.
void setFocusChecked(QWidget *control);

// Focus request on a window: nothing when it is the active window; otherwise
// its focused control takes the focus back within the window. The window's
// activation is left alone, so an error box or another program keeps it.
void setWindowFocusChecked(QWidget *window);
