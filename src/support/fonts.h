#pragma once

// Replacement faces, used only where a face the window asks for is missing:
// "Tahoma" becomes DejaVu Sans and the read-outs' "@Arial Unicode MS" becomes
// Liberation Sans, drawn upright. Faces the build carries in its resources
// (the Windows build does) are registered first.
void installFontSubstitutes();
