#include "support/fonts.h"

#include <QDir>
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
    // The Windows and browser builds carry the replacement faces in their
    // resources, as those platforms have neither; elsewhere the folder does
    // not exist and the font database is left alone. They are registered for
    // this process only.
    const QDir bundled(QStringLiteral(":/vantrel-fonts"));
    for (const QString &file : bundled.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(bundled.filePath(file));

    // Qt turns to a substitute only when the face itself is missing, so there
    // is no need to ask the font database first: that would load it before
    // anything is drawn, and ask fontconfig to resolve each name, at start-up.
    for (const Substitute &substitute : substitutes) {
        QFont::insertSubstitution(QString::fromLatin1(substitute.face),
                                  QString::fromLatin1(substitute.replacement));
    }
}
