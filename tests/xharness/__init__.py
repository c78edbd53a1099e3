"""The harness the end-to-end, soak, Wayland and packaging tests and the
benchmarks share:

- xserver: a private Xvfb (optionally with openbox), its pixels, real input
  through the X test extension, and whether the screen shows the window;
- program: the program under test and what its probe build reports;
- steps: what the tests do with it through a shell: start it, a change by
  keys, the slit view switched, the set-up the screen checks use (MIX,
  SET_UP), whether the window fills an output (wait_shows, assert_fills,
  assert_values), its clean end;
- layout: where the window's controls lie, read from the form definition;
- pixels: a picture's pixels from any source, and the checks run on them;
- screens: what an output should show of the window, and where it does not;
- gnome, kde, sway, mutter, weston: the desktop shells and compositors as
  a test starts them (GNOME Shell, and KWin with Plasma's panel, on Wayland
  or X11; sway, nested mutter and Weston on Wayland), each with its
  outputs, keys, shots and clean stop; shell: what they share;
- x11desktops: X11 desktops with their window managers and panels
  (openbox, mutter and xfwm4 with xfce4-panel; openbox on two RandR
  monitors; none);
- translations: the program's texts in a language, from its .ts file;
- tools: the outside programs the tests need, each with its Debian package;
  xlib: python3-xlib;
- runner: runs a test module under ctest; wait: bounded waits, and Started,
  the base of everything a test starts and ends.

Everything started here is ended here, by process id: nothing touches a
display it did not start. Every wait is bounded."""
