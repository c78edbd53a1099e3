#pragma once

class QWidget;

// Each file in this folder works around one fault of Qt's Wayland plugin or
// of one compositor. Its header comment names the fault, where it is
// reported or the source line that shows it, and what switches it on; its
// install function switches it on only there. Deleting a workaround is
// deleting its file, its line below, its call in workarounds.cpp and its
// line in src/CMakeLists.txt. Built on Linux only.
namespace Workarounds {

// Those that concern the whole program, once the application object exists.
void installForApplication();
// Those that concern the shown full-screen window.
void installForWindow(QWidget *window);

void installQtWaylandFocusActivation();             // qtwayland_focus_activation.cpp
void installQtWaylandLostPaints(QWidget *window);   // qtwayland_lost_paints.cpp
void installQtWaylandStaleBuffers(QWidget *window); // qtwayland_stale_buffers.cpp
void installQtWaylandFrameTimeout(QWidget *window); // qtwayland_frame_timeout.cpp
void installMutterScaleChange(QWidget *window);     // mutter_scale_change.cpp
void installMutterOutputLoss(QWidget *window);      // mutter_output_loss.cpp

// Shared by them: whether the running Qt is of that major and minor version.
bool runningQt(int major, int minor);
// The window and every control on it, painted anew at the next frame.
void paintWhole(QWidget *window);

} // namespace Workarounds
