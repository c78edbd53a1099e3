#include "testmain.h"

#include "formfixture.h"
#include "support/checks.h"
#include "support/language.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

// The program in each of its languages: which one the user's languages
// choose, every text translated, the captions in their rooms, and the same
// behaviour in every language. ctest runs it at 96 dpi and once more with
// the density rule at 144 dpi.
class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void chooseTranslation_data();
    void chooseTranslation();
    void userLanguages_data();
    void userLanguages();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void captionsFit_data();
    void captionsFit();
    void behaviourIsTheSame_data();
    void behaviourIsTheSame();
    void errorBoxIsTranslated_data();
    void errorBoxIsTranslated();
};

namespace {

// The program's translations, as each .ts file names its language.
const QStringList Languages{u"de"_s, u"el"_s, u"es"_s,    u"fr"_s, u"it"_s, u"nl"_s,
                            u"pl"_s, u"pt"_s, u"pt_BR"_s, u"sv"_s, u"uk"_s};
const QString Pseudo = u"en_XA"_s;

// The translations Qt itself has for the error box's button (Debian's
// qt6-translations-l10n has none for Greek, Swedish or Portugal's
// Portuguese, where "OK" stays as it is).
const QStringList QtTranslated{u"de"_s, u"es"_s, u"fr"_s,    u"it"_s,
                               u"nl"_s, u"pl"_s, u"pt_BR"_s, u"uk"_s};

// Captions whose language has no word that fits its room at 14 px (at 96
// dpi), even in the narrower face: their font steps down further, at most to
// the size named (at 96 dpi; scaled on a denser screen as the design's 19 px
// are). Dutch "Spleet" meets the floor at 96 dpi, but with the density rule
// takes 21 px at 144 dpi, a pixel under the floor scaled. See the
// contributor's guide, "Languages".
const QMap<QString, int> BelowFloor{
    {u"el Slit"_s, 13},   {u"es Slit"_s, 12}, {u"it Slit"_s, 11}, {u"nl Slit"_s, 14},
    {u"pl Red"_s, 12},    {u"pl Blue"_s, 11}, {u"pl Slit"_s, 10}, {u"pt Red"_s, 13},
    {u"pt_BR Red"_s, 13}, {u"uk Red"_s, 12},  {u"uk Slit"_s, 12},
};
// The face a caption takes where its own would go below the floor.
const QString NarrowFace = u"Liberation Sans"_s;

struct Caption
{
    const char *name;
    const char *english;
};
constexpr Caption Captions[] = {{"Label1", "Red"},
                                {"Label2", "Green"},
                                {"Label3", "Blue"},
                                {"SlitBox", "Slit"},
                                {"ExitBtn", "Exit"}};

QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return static_cast<const QAbstractButton *>(control)->text();
}

// Every text of the window that a user sees or hears, by what it is.
QMap<QString, QString> windowTexts()
{
    QMap<QString, QString> texts;
    for (const Caption &caption : Captions)
        texts[u"caption "_s + QLatin1String(caption.name)] =
            textOf(Form1->findChild<QWidget *>(QLatin1String(caption.name)));
    for (QWidget *control : std::initializer_list<QWidget *>{
             Form1->RBar, Form1->GBar, Form1->BBar, Form1->SlitBar, Form1->SlitBox, Form1->ExitBtn})
        texts[u"name "_s + control->objectName()] = control->accessibleName();
    for (QLabel *readout : {Form1->RLabel, Form1->GLabel, Form1->BLabel, Form1->SlitLabel})
        texts[u"description "_s + readout->objectName()] = readout->accessibleDescription();
    texts[u"hint"_s] = Form1->ExitBtn->toolTip();
    for (const char *error : {"Integer overflow", "Range check error", "Invalid class typecast",
                              "Cannot focus a disabled or invisible window", "Unknown error"})
        texts[u"error "_s + QLatin1String(error)] =
            QCoreApplication::translate("RunTimeError", error);
    texts[u"no desktop"_s] = translatedText(
        "Application", "Vantrel shows its window on a desktop, and there is none here: neither "
                       "DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a "
                       "desktop session.");
    texts[u"no display"_s] = translatedText(
        "Application", "Vantrel could not open the desktop's display (%1). Start it from a "
                       "desktop session, or check that the session is still running.");
    return texts;
}

// The design's font size at this screen's density, as the density rule
// converts it.
int atThisDensity(int pixels)
{
    return scaledForDensity(pixels, Form1->logicalDpiY(), QFontMetrics(Form1->font()).height());
}

Announcement *announcementOf(QWidget *window)
{
    return window->findChild<Announcement *>();
}

} // namespace

void TestLanguage::cleanup()
{
    expectErrorBoxes() = false;
    loadTranslations(u"en"_s);
}

void TestLanguage::chooseTranslation_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{u"de-DE"_s} << "de";
    QTest::newRow("Austria's German") << QStringList{u"de-AT"_s} << "de";
    QTest::newRow("Brazil") << QStringList{u"pt-BR"_s} << "pt_BR";
    QTest::newRow("Portugal") << QStringList{u"pt-PT"_s} << "pt";
    QTest::newRow("Portuguese alone") << QStringList{u"pt"_s} << "pt";
    QTest::newRow("Angola: Portugal's norm") << QStringList{u"pt-AO"_s} << "pt";
    QTest::newRow("gettext's form") << QStringList{u"uk_UA.UTF-8"_s} << "uk";
    QTest::newRow("modifier") << QStringList{u"nl_BE@euro"_s} << "nl";
    QTest::newRow("script subtag, then Greek") << QStringList{u"sr-Latn-RS"_s, u"el-GR"_s} << "el";
    QTest::newRow("none of ours, then Swiss French") << QStringList{u"rm-CH"_s, u"fr-CH"_s} << "fr";
    QTest::newRow("English first") << QStringList{u"en-GB"_s, u"de-DE"_s} << "";
    QTest::newRow("English after German") << QStringList{u"de"_s, u"en"_s} << "de";
    QTest::newRow("no match") << QStringList{u"ja-JP"_s, u"zh-Hans-CN"_s} << "";
    QTest::newRow("nothing asked") << QStringList{} << "";
    QTest::newRow("pseudo-translation") << QStringList{u"en_XA"_s} << "en_XA";
}

void TestLanguage::chooseTranslation()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    QCOMPARE(::chooseTranslation(wanted, availableTranslations()), chosen);
}

void TestLanguage::userLanguages_data()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the translation chosen.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG") << QStringList{"", "", "", "de_DE.UTF-8"} << "de";
    QTest::newRow("LANGUAGE's list") << QStringList{"sv:de", "", "", "de_DE.UTF-8"} << "sv";
    QTest::newRow("LANGUAGE's list, first not ours")
        << QStringList{"ja:pt_BR:de", "", "", "de_DE.UTF-8"} << "pt_BR";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"", "", "pl_PL.UTF-8", "de_DE.UTF-8"} << "pl";
    QTest::newRow("LC_ALL over all") << QStringList{"", "el_GR.UTF-8", "pl_PL", "de_DE"} << "el";
    QTest::newRow("C locale ignores LANGUAGE") << QStringList{"de", "", "", "C"} << "";
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << QStringList{"de", "", "", "C.UTF-8"} << "";
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"", "C", "", "fr_FR.UTF-8"} << "";
    QTest::newRow("POSIX") << QStringList{"", "", "POSIX", ""} << "";
    QTest::newRow("nothing set") << QStringList{"de", "", "", ""} << "";
    QTest::newRow("English locale") << QStringList{"", "", "", "en_GB.UTF-8"} << "";
    QTest::newRow("no translation: English") << QStringList{"", "", "", "ja_JP.UTF-8"} << "";
}

void TestLanguage::userLanguages()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    const char *variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QHash<QByteArray, QByteArray> saved;
    for (int i = 0; i < 4; ++i) {
        saved[variables[i]] = qgetenv(variables[i]);
        if (environment[i].isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], environment[i].toLocal8Bit());
    }
    const QString result = ::chooseTranslation(::userLanguages(), availableTranslations());
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (it.value().isEmpty())
            qunsetenv(it.key());
        else
            qputenv(it.key(), it.value());
    }
    QCOMPARE(result, chosen);
}

void TestLanguage::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages + QStringList{Pseudo})
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::everyTextTranslated()
{
    QFETCH(QString, language);
    QVERIFY(availableTranslations().contains(language));
    showNewForm();
    const QMap<QString, QString> english = windowTexts();
    QCOMPARE(loadTranslations(language), language);
    showNewForm();
    const QMap<QString, QString> translated = windowTexts();
    QCOMPARE(translated.keys(), english.keys());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString text = translated[it.key()];
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(it.key()));
        QVERIFY2(text != it.value(), qPrintable(it.key() + QStringLiteral(": ") + text));
        if (language == Pseudo)
            QVERIFY2(text.size() >= it.value().size() * 1.4, qPrintable(it.key()));
    }
    // The placeholder of the second message is kept.
    QVERIFY(translated[u"no display"_s].contains(u"%1"));
    // Qt's own texts, where Qt has them in this language.
    if (QtTranslated.contains(language))
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
}

void TestLanguage::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"en"_s;
    for (const QString &language : Languages + QStringList{Pseudo})
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::captionsFit()
{
    QFETCH(QString, language);
    loadTranslations(language);
    showNewForm();
    const int design = atThisDensity(19);
    const int floor = atThisDensity(CaptionFontFloor);
    QStringList report;
    for (const Caption &caption : Captions) {
        const auto *control = Form1->findChild<QWidget *>(QLatin1String(caption.name));
        const QFont font = control->font();
        report.append(QStringLiteral("%1 %2px%3")
                          .arg(textOf(control))
                          .arg(font.pixelSize())
                          .arg(font.family() == NarrowFace ? u" "_s + NarrowFace : QString()));
    }
    qInfo("%s at %d dpi: %s", qPrintable(language), Form1->logicalDpiY(),
          qPrintable(report.join(QStringLiteral(", "))));
    for (const Caption &caption : Captions) {
        const auto *control = Form1->findChild<QWidget *>(QLatin1String(caption.name));
        const int pixels = control->font().pixelSize();
        const QString key = language + u' ' + QLatin1String(caption.english);
        QVERIFY(pixels <= design);
        // The narrower face only where the caption's own did not fit.
        QVERIFY(pixels < design || control->font().family() != NarrowFace);
        if (language == u"en")
            QCOMPARE(pixels, design);
        else if (language == Pseudo)
            continue; // it is meant not to fit: the table shows by how much
        else if (BelowFloor.contains(key))
            QVERIFY2(pixels >= BelowFloor[key] * design / 19,
                     qPrintable(key + QStringLiteral(": ") + QString::number(pixels)));
        else
            QVERIFY2(pixels >= floor,
                     qPrintable(key + QStringLiteral(": ") + QString::number(pixels)));
    }
    // The labels keep their places: only their width follows the text.
    QVERIFY(Form1->Label1->x() + Form1->Label1->width() <= Form1->Label2->x());
    QVERIFY(Form1->Label2->x() + Form1->Label2->width() <= Form1->Label3->x());
    QVERIFY(Form1->Label3->x() + Form1->Label3->width() <= Form1->SlitBox->x());
}

void TestLanguage::behaviourIsTheSame_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::behaviourIsTheSame()
{
    QFETCH(QString, language);
    loadTranslations(language);
    // Even where the locale has digits of its own, the read-outs are the
    // program's plain digits, with no grouping.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    showNewForm();
    paintsUntilIdle(Form1);
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
    // Tab to the red slider, one Up key: 10, and the focus back on "Slit".
    QTest::keyClick(Form1->SlitBox, Qt::Key_Tab);
    QTest::keyClick(Form1->RBar, Qt::Key_Up);
    paintsUntilIdle(Form1);
    QCOMPARE(Form1->RLabel->text(), u"10");
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
    Form1->BBar->setValue(0);
    paintsUntilIdle(Form1);
    QCOMPARE(Form1->BLabel->text(), u"255");
    QCOMPARE(announcementOf(Form1)->text(), Form1->BBar->accessibleName() + QStringLiteral(" 255"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->BLabel)->text(QAccessible::Name),
             Form1->BBar->accessibleName() + QStringLiteral(" 255"));
    // The contrast rule: 10 + 255 < 300, white texts.
    QCOMPARE(Form1->SlitBox->palette().color(QPalette::WindowText), QColor(Qt::white));
    Form1->GBar->setValue(0);
    paintsUntilIdle(Form1);
    QCOMPARE(Form1->SlitBox->palette().color(QPalette::WindowText), QColor(Qt::black));
    QLocale::setDefault(before);
}

void TestLanguage::errorBoxIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::newRow("German") << u"de"_s << u"Ganzzahlüberlauf."_s << u"OK"_s;
    QTest::newRow("Spanish") << u"es"_s << u"Desbordamiento de entero."_s << u"Aceptar"_s;
    QTest::newRow("Ukrainian") << u"uk"_s << u"Переповнення цілого числа."_s << u"OK"_s;
    QTest::newRow("Greek (no Qt translation)") << u"el"_s << u"Υπερχείλιση ακεραίου."_s << u"OK"_s;
}

void TestLanguage::errorBoxIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, button);
    loadTranslations(language);
    showNewForm();
    expectErrorBoxes() = true;
    guardHandler([] { checkedSub(INT_MIN, 1); });
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
    QCOMPARE(box->text(), text);
    QCOMPARE(box->windowTitle(), u"Vantrel");
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text().remove(u'&'), button);
    box->buttons().first()->click();
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

VANTREL_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
