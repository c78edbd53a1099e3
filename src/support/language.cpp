#include "support/language.h"

#include "support/form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTranslator>

#include <memory>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace {

// The program's translations, vantrel_LANGUAGE.qm; where the build carries
// Qt's own (Windows and the browser), qtbase_LANGUAGE.qm beside them.
const QString TranslationsFolder = QStringLiteral(":/i18n");

// Design pixels a caption keeps clear of the control it ends before.
constexpr int CaptionGap = 2;
// Below this a caption would be unreadable anywhere.
constexpr int LeastFontPixels = 6;
// A face narrower than DejaVu Sans, which stands in for Tahoma where it is
// missing, and closer to Tahoma's widths: the read-outs' face, which every
// build has (fonts-liberation2 on Linux, bundled on Windows and in the
// browser). A caption takes it only where its own face would go below the
// floor and it fits larger.
const QString NarrowFace = QStringLiteral("Liberation Sans");

struct Translations
{
    bool loaded = false;
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translations &translations()
{
    static Translations state;
    return state;
}

void uninstall(Translations &state)
{
    if (!QCoreApplication::instance())
        return;
    for (QTranslator *translator : {state.program.get(), state.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
}

void load(Translations &state, const QString &language)
{
    state.loaded = true;
    state.language = language;
    state.program.reset();
    state.qt.reset();
    if (language.isEmpty())
        return;
    state.program = std::make_unique<QTranslator>();
    if (!state.program->load(QStringLiteral("vantrel_") + language, TranslationsFolder))
        state.program.reset();
    // Qt's own texts that the program shows (the error box's button). Linux
    // has them from the system (Debian's qt6-translations-l10n); Windows
    // and the browser carry the files in the program's resources.
    state.qt = std::make_unique<QTranslator>();
    const QString qtFile = QStringLiteral("qtbase_") + language;
    if (!state.qt->load(qtFile, TranslationsFolder) &&
        !state.qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        state.qt.reset();
}

// A language tag's language and region: "pt-BR", "pt_BR.UTF-8" and
// "pt_BR@euro" all give ("pt", "BR"); "zh-Hant-TW" gives ("zh", "TW").
std::pair<QString, QString> languageAndRegion(const QString &tag)
{
    QString plain = tag;
    plain.truncate(plain.indexOf(u'.') < 0 ? plain.size() : plain.indexOf(u'.'));
    plain.truncate(plain.indexOf(u'@') < 0 ? plain.size() : plain.indexOf(u'@'));
    const QStringList parts = plain.split(QRegularExpression(QStringLiteral("[-_]")));
    QString region;
    for (const QString &part : parts.mid(1)) {
        if (part.size() == 2 || (part.size() == 3 && part.front().isDigit())) {
            region = part.toUpper();
            break;
        }
    }
    return {parts.value(0).toLower(), region};
}

QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// Whether a control's caption, in its current font, stays in its room.
// A label's room ends `gap` pixels before the control named by `room`.
bool captionFits(QWidget *control, const QString &room, int gap)
{
    control->ensurePolished();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const auto *next = control->parentWidget()->findChild<QWidget *>(room);
        return !next || control->x() + label->sizeHint().width() + gap <= next->x();
    }
    // A check box and a tool button draw their caption into a rectangle of
    // their own: the button elides a caption wider than it to "...", the
    // box leaves out the letters beyond its edge, and both cut what reaches
    // below their bottom edge (the button's frame). So the caption must be
    // no wider than that rectangle, and drawn as they draw it, its ink must
    // keep off the bottom edge. (English's "l" reaches the box's top row.)
    const QString text = textOf(control);
    QRect area;
    int frame = 0;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else if (auto *button = qobject_cast<QToolButton *>(control)) {
        // The arrow stands left of the caption, 4 pixels apart.
        frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        area =
            button->rect().adjusted(frame + button->iconSize().width() + 4, frame, -frame, -frame);
    } else {
        return true;
    }
    if (QFontMetrics(control->font()).horizontalAdvance(text) > area.width())
        return false;
    const QImage image = control->grab().toImage();
    const QRgb background = image.pixel(area.left(), 0);
    const int bottom = image.height() - 1 - frame;
    for (int x = area.left(); x < image.width(); ++x) {
        for (int y = bottom; y < image.height(); ++y) {
            if (image.pixel(x, y) != background)
                return false;
        }
    }
    return true;
}

} // namespace

QStringList userLanguages()
{
    QStringList languages;
#if defined(Q_OS_WASM)
    const emscripten::val navigator = emscripten::val::global("navigator");
    const emscripten::val list = navigator["languages"];
    if (!list.isUndefined() && !list.isNull()) {
        const int count = list["length"].as<int>();
        for (int i = 0; i < count; ++i)
            languages.append(QString::fromStdString(list[i].as<std::string>()));
    }
    const emscripten::val language = navigator["language"];
    if (languages.isEmpty() && language.typeOf().as<std::string>() == "string")
        languages.append(QString::fromStdString(language.as<std::string>()));
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // As gettext: the messages' locale decides whether LANGUAGE counts at
    // all. In the C locale a program speaks English whatever LANGUAGE says.
    QByteArray messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return {};
    const QByteArray list = qgetenv("LANGUAGE");
    for (const QByteArray &language : list.split(':')) {
        if (!language.isEmpty())
            languages.append(QString::fromLocal8Bit(language));
    }
    if (languages.isEmpty())
        languages.append(QString::fromLocal8Bit(messages));
#else
    languages = QLocale::system().uiLanguages();
#endif
    return languages;
}

QString chooseTranslation(const QStringList &wanted, const QStringList &available)
{
    for (const QString &tag : wanted) {
        const auto [language, region] = languageAndRegion(tag);
        if (language.isEmpty())
            continue;
        const QString full = language + u'_' + region;
        if (!region.isEmpty() && available.contains(full))
            return full;
        // The program's own language: its texts as they are.
        if (language == u"en")
            return {};
        if (available.contains(language))
            return language;
    }
    return {};
}

QStringList availableTranslations()
{
    QStringList names;
    const QStringList files =
        QDir(TranslationsFolder).entryList({QStringLiteral("vantrel_*.qm")}, QDir::Files);
    for (const QString &file : files)
        names.append(file.mid(8, file.size() - 8 - 3));
    return names;
}

QString loadTranslations(const QString &language)
{
    Translations &state = translations();
    uninstall(state);
    load(state, language.isEmpty() ? chooseTranslation(userLanguages(), availableTranslations())
                                   : language);
    if (QCoreApplication::instance()) {
        // Installed last, the program's own comes first.
        for (QTranslator *translator : {state.qt.get(), state.program.get()}) {
            if (translator)
                QCoreApplication::installTranslator(translator);
        }
    }
    return state.language;
}

QString translatedText(const char *context, const char *text)
{
    // Not through the application object: it may be still under
    // construction, with no translator installed yet.
    Translations &state = translations();
    if (!state.loaded)
        load(state, chooseTranslation(userLanguages(), availableTranslations()));
    const QString translated = state.program ? state.program->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

namespace {

// Steps the control's font down from its size, one pixel at a time, to the
// largest that fits its room; returns that size.
int fitFont(QWidget *control, QFont font, const QString &room, int gap)
{
    control->setFont(font);
    auto *label = qobject_cast<QLabel *>(control);
    const auto fitLabel = [label] {
        if (label && label->property("autoSize").toBool())
            label->adjustSize();
    };
    fitLabel();
    while (!captionFits(control, room, gap) && font.pixelSize() > LeastFontPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
        fitLabel();
    }
    return font.pixelSize();
}

} // namespace

void fitCaptions(QWidget *form)
{
    const int floor = scaledForDensity(CaptionFontFloor, form->logicalDpiY(),
                                       QFontMetrics(form->font()).height());
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString room = control->property("captionRoom").toString();
        if (room.isEmpty() || textOf(control).isEmpty())
            continue;
        const QFont own = control->font();
        // The gap grows with the layout on a denser screen, as the font did.
        const int designPixels = qAbs(control->property("fontHeight").toInt());
        const int gap = designPixels > 0
                            ? qRound(CaptionGap * own.pixelSize() / double(designPixels))
                            : CaptionGap;
        const int height = control->height();
        auto *label = qobject_cast<QLabel *>(control);
        if (captionFits(control, room, gap))
            continue;
        const int pixels = fitFont(control, own, room, gap);
        if (pixels < floor) {
            QFont narrow = own;
            narrow.setFamily(NarrowFace);
            if (fitFont(control, narrow, room, gap) <= pixels) {
                QFont smaller = own;
                smaller.setPixelSize(pixels);
                fitFont(control, smaller, room, gap);
            }
        }
        // A smaller caption stands on the line of its neighbours, not above it.
        if (label && label->height() < height) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            label->resize(label->width(), height);
        }
    }
}
