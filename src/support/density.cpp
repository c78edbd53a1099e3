/*
 * Scales layout lengths by measured text height and font sizes by screen density, both rounded to
 * nearest.
 */
#include "support/density.h"

#include <cmath>

namespace {

// Multiplies then divides with rounding to nearest, halves away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    // Multiplying in double keeps the product from overflowing int.
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

} // namespace

int scaledForDensity(int length, int screenDpi, int textHeight)
{
    if (screenDpi == DesignDpi || textHeight == DesignTextHeight || textHeight <= 0)
        return length;
    // The density itself is no factor here: length 100 at text height 16 gives 123.
    return mulDiv(length, textHeight, DesignTextHeight);
}

int fontPixelsForDensity(int designPixels, int screenDpi)
{
    if (screenDpi <= 0)
        return designPixels;
    // At 144 dpi, 11 pixels become 16.5, rounded to 17.
    return mulDiv(designPixels, screenDpi, DesignDpi);
}
