#pragma once

// The window is laid out for 96 pixels per inch with a text height of 13
// pixels (the height of "0" in the window's font).
constexpr int DesignDpi = 96;
constexpr int DesignTextHeight = 13;

// A design-time length on a screen of the given density, where textHeight is
// the height of "0" once the window's font has been converted to that
// density. At the design density nothing is scaled, whatever the font.
int scaledForDensity(int length, int screenDpi, int textHeight);

// The window font's pixel size converted from the design density.
int fontPixelsForDensity(int designPixels, int screenDpi);
