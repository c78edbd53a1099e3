/*
 * Drives the real window by keys, mouse and accessibility calls, and compares what the
 * accessibility interfaces return with what the controls show. Controls are looked up by object
 * name in the global Form1, which init() builds anew for every row. All tests but one are
 * table-driven: a function ending in _data fills the rows and its namesake runs once for each. The
 * sliders count downwards, so the value a screen reader gets is the maximum less the thumb's
 * position. Tests that change something let the window go idle before they read the result.
 */
#include "testmain.h"

#include "formfixture.h"
#include "support/controls.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// What a screen reader gets from the window through Qt's accessibility
// interfaces: a name for every control, the captions and read-outs related
// to their sliders, the sliders' values as their read-outs show them, and
// every change announced with its slider. How often each is said, and what is
// said of the focus, the events over AT-SPI show (tests/e2e/x11_atspi.py):
// offscreen, Qt passes no events on.
class TestAccessibility : public QObject
{
    Q_OBJECT

public:
    // The ways eachChangeIsAnnounced() acts on a slider. ArrowKeyAtTheEnd and KeyReleased alter no
    // value and so must stay silent; the others end in a new value to announce.
    enum Change { ArrowKey, ArrowKeyAtTheEnd, KeyReleased, ChannelClick, AccessibleValue, Drag };
    Q_ENUM(Change)

private Q_SLOTS:
    // QtTest calls this before each row as well as before each plain test. showNewForm() deletes
    // the previous form first, so pointers into Form1 must not be kept from one row to the next.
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
    void valuesFromOutsideStayInRange_data();
    void valuesFromOutsideStayInRange();
    void relations_data();
    void relations();
    void eachChangeIsAnnounced_data();
    void eachChangeIsAnnounced();
};

namespace {

// Null when the window has no widget of that name. The interface belongs to Qt's cache, so callers
// must not delete it.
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

// The last announcement, as assistive technology reads it.
QString announced()
{
    auto *announcement = Form1->findChild<Announcement *>();
    // The two texts in brackets are not empty, so a row that expects silence fails on them instead
    // of passing because there was nothing to read.
    if (!announcement)
        return u"(no announcement)"_s;
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcement);
    if (notification->role() != QAccessible::Notification)
        return u"(not a notification)"_s;
    return notification->text(QAccessible::Name);
}

} // namespace

void TestAccessibility::everyControlHasAName()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form1);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), u"Vantrel");
    // Controls nested in other controls are not counted. Equal numbers mean that no control is
    // left out and nothing extra is presented.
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
    // A read-out is named by its slider and the number it shows: a number
    // alone does not say what it is the value of.
    QTest::newRow("RLabel") << "RLabel" << QAccessible::StaticText << "Red 0"
                            << "Red value";
    QTest::newRow("GLabel") << "GLabel" << QAccessible::StaticText << "Green 0"
                            << "Green value";
    QTest::newRow("BLabel") << "BLabel" << QAccessible::StaticText << "Blue 0"
                            << "Blue value";
    QTest::newRow("SlitLabel") << "SlitLabel" << QAccessible::StaticText << "Slit width 0"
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

// The step is the smallest change offered to a screen reader: 10 for a colour, which is also what
// one arrow key adds in eachChangeIsAnnounced(), and 1 for the slit.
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

// The value is the slider's maximum less the position: 255 - 55 = 200 for red, 50 - 20 = 30 for
// the slit. Position 0, the top, therefore gives the full value.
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
    // Gives the change up to three seconds to settle, ending sooner once the window has gone 50 ms
    // without a paint; everything is compared only after that.
    paintsUntilIdle(Form1, 50);
    QAccessibleInterface *interface = accessibleOf(slider);
    QVERIFY(interface && interface->valueInterface());
    QCOMPARE(interface->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(interface->text(QAccessible::Value), QString::number(value));
    QCOMPARE(Form1->findChild<QLabel *>(readout)->text(), QString::number(value));
    // The read-out's name is built from the slider's own, so the two cannot drift apart: with red
    // at position 55 this expects "Red 200".
    QCOMPARE(accessibleOf(readout)->text(QAccessible::Name),
             interface->text(QAccessible::Name) + u' ' + QString::number(value));
}

// The way back from the table above: the position is the maximum less the value, so 255 - 200 = 55
// for red and 50 - 7 = 43 for the slit.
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
    // The slider's value() is the raw position, while currentValue() of its interface is the
    // amount shown: after setting red to 200 they read 55 and 200.
    QCOMPARE(Form1->findChild<TTrackBar *>(slider)->value(), position);
    QCOMPARE(Form1->findChild<QLabel *>(readout)->text(), QString::number(value));
    QCOMPARE(interface->currentValue().toInt(), value);
}

void TestAccessibility::valuesFromOutsideStayInRange_data()
{
    // A screen reader may send any number; the red slider starts at 0.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("below the range") << -10.0 << 0;
    QTest::newRow("above the range") << 1000.0 << 255;
    // 1e300 fits no int, and converting such a double is undefined in C++, so the limits have to
    // be applied before the conversion.
    QTest::newRow("beyond any int") << 1e300 << 255;
    // Rounded to the nearest whole value; cutting off the fraction would show 99.
    QTest::newRow("between two steps") << 99.6 << 100;
    // NaN compares false with both limits, so a plain clamp would let it through; it has to end up
    // as 0.
    QTest::newRow("not a number") << std::nan("") << 0;
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << 0;
}

void TestAccessibility::valuesFromOutsideStayInRange()
{
    QFETCH(double, value);
    QFETCH(int, shown);
    valueOf("RBar")->setCurrentValue(value);
    paintsUntilIdle(Form1, 50);
    QCOMPARE(Form1->RLabel->text(), QString::number(shown));
    QCOMPARE(valueOf("RBar")->currentValue().toInt(), shown);
}

void TestAccessibility::relations_data()
{
    // Each control's relations to the others, as object names.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("labelledBy");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("controlledBy");
    // The captions label their sliders, as their buddies; a read-out is no
    // label of its slider: the slider controls it.
    const QStringList none;
    QTest::newRow("Label1") << "Label1" << QStringList{"RBar"} << none << none << none;
    QTest::newRow("Label2") << "Label2" << QStringList{"GBar"} << none << none << none;
    QTest::newRow("Label3") << "Label3" << QStringList{"BBar"} << none << none << none;
    QTest::newRow("RBar") << "RBar" << none << QStringList{"Label1"} << QStringList{"RLabel"}
                          << none;
    QTest::newRow("GBar") << "GBar" << none << QStringList{"Label2"} << QStringList{"GLabel"}
                          << none;
    QTest::newRow("BBar") << "BBar" << none << QStringList{"Label3"} << QStringList{"BLabel"}
                          << none;
    QTest::newRow("SlitBar") << "SlitBar" << none << none << QStringList{"SlitLabel"} << none;
    QTest::newRow("RLabel") << "RLabel" << none << none << none << QStringList{"RBar"};
    QTest::newRow("GLabel") << "GLabel" << none << none << none << QStringList{"GBar"};
    QTest::newRow("BLabel") << "BLabel" << none << none << none << QStringList{"BBar"};
    QTest::newRow("SlitLabel") << "SlitLabel" << none << none << none << QStringList{"SlitBar"};
}

void TestAccessibility::relations()
{
    QFETCH(QString, control);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, labelledBy);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, controlledBy);
    QAccessibleInterface *interface = accessibleOf(control);
    QVERIFY(interface);
    // relations() pairs each related interface with the part it plays towards this control. Object
    // names replace the pointers so that they can be compared with the table.
    const auto related = [interface](QAccessible::RelationFlag relation) {
        QStringList names;
        for (const auto &[other, kind] : interface->relations(relation)) {
            if (kind == relation)
                names.append(other->object()->objectName());
        }
        return names;
    };
    // The flag describes the other object, so the directions look swapped: asking Label1 for
    // Labelled yields RBar, the slider it labels, and asking RBar for Label yields Label1.
    QCOMPARE(related(QAccessible::Labelled), labels);
    QCOMPARE(related(QAccessible::Label), labelledBy);
    QCOMPARE(related(QAccessible::Controlled), controls);
    QCOMPARE(related(QAccessible::Controller), controlledBy);
}

void TestAccessibility::eachChangeIsAnnounced_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("announced"); // empty: nothing
    // Up on the red slider, reached by Tab.
    QTest::newRow("arrow key") << ArrowKey << "Red 10";
    // Down from the bottom: red is 0 already, so nothing changes and nothing is said.
    QTest::newRow("arrow key at the end") << ArrowKeyAtTheEnd << "";
    QTest::newRow("key let go") << KeyReleased << "";
    QTest::newRow("click in a channel") << ChannelClick << "Green 20";
    QTest::newRow("value set by assistive technology") << AccessibleValue << "Blue 200";
    // Said where the thumb is let go, not on the way.
    QTest::newRow("drag") << Drag << "Slit width %1";
}

void TestAccessibility::eachChangeIsAnnounced()
{
    QFETCH(Change, change);
    QFETCH(QString, announced);
    paintsUntilIdle(Form1);
    // Opening the form must announce nothing, so that whatever is read at the end comes from the
    // change made here. The :: picks the function above, which the fetched column of the same name
    // hides.
    QCOMPARE(::announced(), u""_s);
    switch (change) {
    case ArrowKey:
    case ArrowKeyAtTheEnd:
        QTest::keyClick(Form1->SlitBox, Qt::Key_Tab);
        // keyClick() delivers to the widget it is given, whatever has the focus, so the move by
        // Tab is checked on its own.
        QCOMPARE(QApplication::focusWidget(), Form1->RBar);
        QTest::keyClick(Form1->RBar, change == ArrowKey ? Qt::Key_Up : Qt::Key_Down);
        break;
    case KeyReleased:
        // Letting go of a key ends a change with nothing new.
        Form1->GBar->changed();
        break;
    case ChannelClick:
        clickChannelAboveThumb(Form1->GBar);
        break;
    case AccessibleValue:
        valueOf("BBar")->setCurrentValue(200);
        break;
    case Drag: {
        TTrackBar *slider = Form1->SlitBar;
        const QPoint grip = handleRect(slider).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, grip);
        // Three moves of 8 pixels each, 24 upwards in all; y grows downwards, so subtracting
        // raises the slit width from 0.
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(slider, grip - QPoint(0, 8 * step));
        paintsUntilIdle(Form1);
        QVERIFY(Form1->SlitLabel->text() != u"0");
        QCOMPARE(::announced(), u""_s);
        // How far 24 pixels carry the thumb depends on the slider's size and style, so the
        // expected number is taken from the read-out while the button is still held.
        announced = announced.arg(Form1->SlitLabel->text());
        // Released where the last move ended, 3 * 8 = 24 pixels up, so letting go moves the thumb
        // no further.
        QTest::mouseRelease(slider, Qt::LeftButton, {}, grip - QPoint(0, 24));
        break;
    }
    }
    paintsUntilIdle(Form1);
    QCOMPARE(::announced(), announced);
    // Whichever way the change was made, the focus must end on the slit box, even in the arrow key
    // rows, where Tab had moved it to the red slider.
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
}

VANTREL_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
