"""The harness the end-to-end, soak, Wayland and packaging tests and the
benchmarks share:

- xserver: a private Xvfb (optionally with openbox), its pixels, real input
  through the X test extension, and whether the screen shows the window;
- program: the program under test and what its probe build reports;
- steps: what the tests do with it through a shell: a change by keys, the
  slit view switched, its clean end;
- layout: where the window's controls lie, read from the form definition;
- pixels: a picture's pixels from any source, and the checks run on them;
- screens: what an output should show of the window, and where it does not;
- gnome, kde, sway, mutter, weston: the desktop shells and compositors as
  a test starts them (GNOME Shell, and KWin with Plasma's panel, on Wayland
  or X11; sway, nested mutter and Weston on Wayland), each with its
  outputs, keys, shots and clean stop;
- x11desktops: X11 desktops with their window managers and panels
  (openbox, mutter and xfwm4 with xfce4-panel);
- tools: the outside programs the tests need, each with its Debian package;
- runner: runs a test module under ctest; wait: bounded waits.

Everything started here is ended here, by process id: nothing touches a
display it did not start. Every wait is bounded."""
