#include "support/fonts.h"

#include <QFont>
#include <QFontDatabase>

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
    for (const Substitute &substitute : substitutes) {
        const QString face = QString::fromLatin1(substitute.face);
        if (!QFontDatabase::hasFamily(face))
            QFont::insertSubstitution(face, QString::fromLatin1(substitute.replacement));
    }
}
