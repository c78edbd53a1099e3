#include "support/fonts.h"

#include <QFont>

#include <array>

namespace {

struct Substitute
{
    const char *face;
    const char *replacement;
};

constexpr std::array substitutes{
    Substitute{"Tahoma", "DejaVu Sans"},
    Substitute{"@Arial Unicode MS", "Liberation Sans"},
};

} // namespace

void installFontSubstitutes()
{
    // Qt turns to a substitute only when the face itself is missing, so there
    // is no need to ask the font database first: that would load it before
    // anything is drawn, and ask fontconfig to resolve each name, at start-up.
    for (const Substitute &substitute : substitutes) {
        QFont::insertSubstitution(QString::fromLatin1(substitute.face),
                                  QString::fromLatin1(substitute.replacement));
    }
}
