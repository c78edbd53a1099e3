#pragma once

// The program's accessibility, as the browser's page gives it to assistive
// technology. Qt's WebAssembly platform has no bridge of its own: what the
// controls tell a screen reader on the desktop stays inside the canvas. This
// bridge reads that same description through QAccessible (roles, names,
// descriptions, states, values and ranges, the keyboard focus and the
// announcements) and hands it to the page, which keeps one element for each
// control a user operates: sliders, check boxes and buttons. Captions and
// read-outs are said by the controls they label or read out, so they get no
// element of their own.
//
// The page acts on the program through the same interfaces: a key pressed
// on an element reaches its control as that key; a click on it runs the
// control's default action; a screen reader's increment or decrement is one
// step of the control's value; an element given the focus gives its control
// the keyboard focus. The page's side is web/page.js.
namespace PageAccessibility {

// Makes accessibility active and hands the page the description of the
// application's windows, as they stand once the main window is shown, and
// every change after it. Chains onto the update handler installed before
// it; stays until the program ends.
void install();

} // namespace PageAccessibility
