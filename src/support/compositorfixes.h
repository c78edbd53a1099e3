#pragma once

class QWidget;

// Where a compositor keeps a full-screen window wrongly, the program mends
// it: one unit per fault, switched on only under the compositor that has
// it, each saying when it can go.
namespace CompositorFixes {

// Switches on, for the shown full-screen window, the units its compositor
// needs.
void install(QWidget *window);

} // namespace CompositorFixes
