#include "testmain.h"

#include "formfixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

// What a screen reader gets from the window through Qt's accessibility
// interfaces: a name for every control, and the sliders' values as their
// read-outs show them.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { showNewForm(); }

    void everyControlHasAName();
    void controls_data();
    void controls();
    void sliderRange_data();
    void sliderRange();
    void sliderValueIsTheReadout_data();
    void sliderValueIsTheReadout();
    void settingTheValueMovesTheThumb_data();
    void settingTheValueMovesTheThumb();
};

namespace {

QAccessibleInterface *accessibleOf(const QString &name)
{
    auto *control = Form1->findChild<QWidget *>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

QAccessibleValueInterface *valueOf(const QString &name)
{
    QAccessibleInterface *interface = accessibleOf(name);
    return interface ? interface->valueInterface() : nullptr;
}

} // namespace

void TestAccessibility::everyControlHasAName()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form1);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), u"Vantrel");
    const int controls = Form1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size();
    QCOMPARE(window->childCount(), controls);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY(child);
        QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                 qPrintable(child->object()->objectName()));
    }
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("RBar") << "RBar" << QAccessible::Slider << "Red"
                          << "";
    QTest::newRow("GBar") << "GBar" << QAccessible::Slider << "Green"
                          << "";
    QTest::newRow("BBar") << "BBar" << QAccessible::Slider << "Blue"
                          << "";
    QTest::newRow("SlitBar") << "SlitBar" << QAccessible::Slider << "Slit width"
                             << "";
    QTest::newRow("SlitBox") << "SlitBox" << QAccessible::CheckBox << "Slit"
                             << "";
    // Its hint is what it does.
    QTest::newRow("ExitBtn") << "ExitBtn" << QAccessible::Button << "Exit"
                             << "Close Vantrel";
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "Red"
                            << "";
    QTest::newRow("Label2") << "Label2" << QAccessible::StaticText << "Green"
                            << "";
    QTest::newRow("Label3") << "Label3" << QAccessible::StaticText << "Blue"
                            << "";
    // A read-out is named by the number it shows, so that the number is what
    // is read out; what it is the value of is its description.
    QTest::newRow("RLabel") << "RLabel" << QAccessible::StaticText << "0"
                            << "Red value";
    QTest::newRow("GLabel") << "GLabel" << QAccessible::StaticText << "0"
                            << "Green value";
    QTest::newRow("BLabel") << "BLabel" << QAccessible::StaticText << "0"
                            << "Blue value";
    QTest::newRow("SlitLabel") << "SlitLabel" << QAccessible::StaticText << "0"
                               << "Slit width value";
}

void TestAccessibility::controls()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *interface = accessibleOf(control);
    QVERIFY(interface);
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->text(QAccessible::Description), description);
}

void TestAccessibility::sliderRange_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::newRow("RBar") << "RBar" << 255 << 10;
    QTest::newRow("GBar") << "GBar" << 255 << 10;
    QTest::newRow("BBar") << "BBar" << 255 << 10;
    QTest::newRow("SlitBar") << "SlitBar" << 50 << 1;
}

void TestAccessibility::sliderRange()
{
    QFETCH(QString, slider);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QAccessibleValueInterface *value = valueOf(slider);
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    QCOMPARE(value->minimumStepSize().toInt(), step);
    // The window starts with every slider at the bottom: nothing mixed.
    QCOMPARE(value->currentValue().toInt(), 0);
}

void TestAccessibility::sliderValueIsTheReadout_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::newRow("Red at 55") << "RBar"
                               << "RLabel" << 55 << 200;
    QTest::newRow("Green at the top") << "GBar"
                                      << "GLabel" << 0 << 255;
    QTest::newRow("Blue one step up") << "BBar"
                                      << "BLabel" << 245 << 10;
    QTest::newRow("Slit at 20") << "SlitBar"
                                << "SlitLabel" << 20 << 30;
    QTest::newRow("Slit at the top") << "SlitBar"
                                     << "SlitLabel" << 0 << 50;
}

void TestAccessibility::sliderValueIsTheReadout()
{
    QFETCH(QString, slider);
    QFETCH(QString, readout);
    QFETCH(int, position);
    QFETCH(int, value);
    Form1->findChild<TTrackBar *>(slider)->setValue(position);
    paintsUntilIdle(Form1, 50);
    QAccessibleInterface *interface = accessibleOf(slider);
    QVERIFY(interface && interface->valueInterface());
    QCOMPARE(interface->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(interface->text(QAccessible::Value), QString::number(value));
    QCOMPARE(Form1->findChild<QLabel *>(readout)->text(), QString::number(value));
    QCOMPARE(accessibleOf(readout)->text(QAccessible::Name), QString::number(value));
}

void TestAccessibility::settingTheValueMovesTheThumb_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("Red 200") << "RBar"
                             << "RLabel" << 200 << 55;
    QTest::newRow("Blue full") << "BBar"
                               << "BLabel" << 255 << 0;
    QTest::newRow("Slit 7") << "SlitBar"
                            << "SlitLabel" << 7 << 43;
}

void TestAccessibility::settingTheValueMovesTheThumb()
{
    QFETCH(QString, slider);
    QFETCH(QString, readout);
    QFETCH(int, value);
    QFETCH(int, position);
    QAccessibleValueInterface *interface = valueOf(slider);
    QVERIFY(interface);
    interface->setCurrentValue(value);
    paintsUntilIdle(Form1, 50);
    QCOMPARE(Form1->findChild<TTrackBar *>(slider)->value(), position);
    QCOMPARE(Form1->findChild<QLabel *>(readout)->text(), QString::number(value));
    QCOMPARE(interface->currentValue().toInt(), value);
}

VANTREL_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
