#include "testmain.h"

#include "formfixture.h"
#include "support/checks.h"
#include "support/language.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
const QStringList Languages{u"de"_qs, u"el"_qs, u"es"_qs,    u"fr"_qs, u"it"_qs, u"nl"_qs,
                            u"pl"_qs, u"pt"_qs, u"pt_BR"_qs, u"sv"_qs, u"uk"_qs};
const QString Pseudo = u"en_XA"_qs;

// The translations Qt itself has for the error box's button (Debian's
// qt6-translations-l10n has none for Greek, Swedish or Portugal's
// Portuguese, where "OK" stays as it is).
const QStringList QtTranslated{u"de"_qs, u"es"_qs, u"fr"_qs,    u"it"_qs,
                               u"nl"_qs, u"pl"_qs, u"pt_BR"_qs, u"uk"_qs};

// Captions whose language has no word that fits its room at 14 px (at 96
// dpi), even in the narrower face: their font steps down further, at most to
// the size named (at 96 dpi; scaled on a denser screen as the design's 19 px
// are). Dutch "Spleet" meets the floor at 96 dpi, but with the density rule
// takes 21 px at 144 dpi, a pixel under the floor scaled. See the
// contributor's guide, "Languages".
const QMap<QString, int> BelowFloor{
    {u"el Slit"_qs, 13},   {u"es Slit"_qs, 12}, {u"it Slit"_qs, 11}, {u"nl Slit"_qs, 14},
    {u"pl Red"_qs, 12},    {u"pl Blue"_qs, 11}, {u"pl Slit"_qs, 10}, {u"pt Red"_qs, 13},
    {u"pt_BR Red"_qs, 13}, {u"uk Red"_qs, 12},  {u"uk Slit"_qs, 12},
};
// The face a caption takes where its own would go below the floor.
const QString NarrowFace = u"Liberation Sans"_qs;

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
        texts[u"caption "_qs + QLatin1String(caption.name)] =
            textOf(Form1->findChild<QWidget *>(QLatin1String(caption.name)));
    for (QWidget *control : std::initializer_list<QWidget *>{
             Form1->RBar, Form1->GBar, Form1->BBar, Form1->SlitBar, Form1->SlitBox, Form1->ExitBtn})
        texts[u"name "_qs + control->objectName()] = control->accessibleName();
    for (QLabel *readout : {Form1->RLabel, Form1->GLabel, Form1->BLabel, Form1->SlitLabel})
        texts[u"description "_qs + readout->objectName()] = readout->accessibleDescription();
    texts[u"hint"_qs] = Form1->ExitBtn->toolTip();
    for (const char *error : {"Integer overflow", "Range check error", "Invalid class typecast",
                              "Cannot focus a disabled or invisible window", "Unknown error"})
        texts[u"error "_qs + QLatin1String(error)] =
            QCoreApplication::translate("RunTimeError", error);
    texts[u"no desktop"_qs] = translatedText(
        "Application", "Vantrel shows its window on a desktop, and there is none here: neither "
                       "DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a "
                       "desktop session.");
    texts[u"no display"_qs] = translatedText(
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
    loadTranslations(u"en"_qs);
}

void TestLanguage::chooseTranslation_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{u"de-DE"_qs} << "de";
    QTest::newRow("Austria's German") << QStringList{u"de-AT"_qs} << "de";
    QTest::newRow("Brazil") << QStringList{u"pt-BR"_qs} << "pt_BR";
    QTest::newRow("Portugal") << QStringList{u"pt-PT"_qs} << "pt";
    QTest::newRow("Portuguese alone") << QStringList{u"pt"_qs} << "pt";
    QTest::newRow("Angola: Portugal's norm") << QStringList{u"pt-AO"_qs} << "pt";
    QTest::newRow("gettext's form") << QStringList{u"uk_UA.UTF-8"_qs} << "uk";
    QTest::newRow("modifier") << QStringList{u"nl_BE@euro"_qs} << "nl";
    QTest::newRow("script subtag, then Greek")
        << QStringList{u"sr-Latn-RS"_qs, u"el-GR"_qs} << "el";
    QTest::newRow("none of ours, then Swiss French")
        << QStringList{u"rm-CH"_qs, u"fr-CH"_qs} << "fr";
    QTest::newRow("English first") << QStringList{u"en-GB"_qs, u"de-DE"_qs} << "";
    QTest::newRow("English after German") << QStringList{u"de"_qs, u"en"_qs} << "de";
    QTest::newRow("no match") << QStringList{u"ja-JP"_qs, u"zh-Hans-CN"_qs} << "";
    QTest::newRow("nothing asked") << QStringList{} << "";
    QTest::newRow("pseudo-translation") << QStringList{u"en_XA"_qs} << "en_XA";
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
    QVERIFY(translated[u"no display"_qs].contains(u"%1"));
    // Qt's own texts, where Qt has them in this language.
    if (QtTranslated.contains(language))
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
}

void TestLanguage::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"en"_qs;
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
                          .arg(font.family() == NarrowFace ? u" "_qs + NarrowFace : QString()));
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
    QTest::newRow("German") << u"de"_qs << u"Ganzzahlüberlauf."_qs << u"OK"_qs;
    QTest::newRow("Spanish") << u"es"_qs << u"Desbordamiento de entero."_qs << u"Aceptar"_qs;
    QTest::newRow("Ukrainian") << u"uk"_qs << u"Переповнення цілого числа."_qs << u"OK"_qs;
    QTest::newRow("Greek (no Qt translation)")
        << u"el"_qs << u"Υπερχείλιση ακεραίου."_qs << u"OK"_qs;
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
