#include "testmain.h"

#include "flushcounter.h"
#include "formfixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

// What the window shows for given slider positions, read back from the screen.
class TestPainting : public QObject
{
    Q_OBJECT

public:
    enum Change {
        ArrowKey,
        PageKey,
        ChannelClick,
        DragMotion,
        SlitToggled,
        AccessibleValue,
        MixSetDirectly,
        PlainRepaint
    };
    Q_ENUM(Change)

private Q_SLOTS:
    void init() { showNewForm(); }

    void mix_data();
    void mix();
    void exitCaptionFollowsTheContrastRule_data();
    void exitCaptionFollowsTheContrastRule();
    void slitStripe_data();
    void slitStripe();
    void slitViewIsBlackWithWhiteTexts();
    void slitOffRestoresTheMix();
    void focusRestsOnSlitAfterEveryPaint();
    void oneFramePerChange_data();
    void oneFramePerChange();
    void paintBeforeAChangesFrameShowsItWhole_data();
    void paintBeforeAChangesFrameShowsItWhole();
    void hoverOverExitDoesNotLoop();
    void firstFrameShowsTheNewColour();
};

namespace {

// True when some pixel of the control's area on screen has this colour.
bool showsColour(const QImage &screen, const QWidget *control, QRgb colour)
{
    const QRect area = control->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (rgbAt(screen, x, y) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

} // namespace

void TestPainting::mix_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<bool>("whiteTexts");
    QTest::newRow("black at start") << 0 << 0 << 0 << true;
    QTest::newRow("white") << 255 << 255 << 255 << false;
    QTest::newRow("sum 299") << 255 << 44 << 0 << true;
    QTest::newRow("sum 300") << 255 << 45 << 0 << false;
    QTest::newRow("grey 100") << 100 << 100 << 100 << false;
    QTest::newRow("pure red") << 255 << 0 << 0 << true;
    QTest::newRow("odd values stay exact") << 1 << 2 << 3 << true;
    QTest::newRow("blue and green") << 0 << 200 << 131 << false;
}

void TestPainting::mix()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(bool, whiteTexts);
    setMix(red, green, blue);
    paintsUntilIdle(Form1);
    const QImage screen = screenImage(Form1);
    const QRgb mix = qRgb(red, green, blue);
    for (const QPoint &point : {QPoint(0, 0), QPoint(960, 540), QPoint(1919, 1079)})
        QCOMPARE(rgbAt(screen, point.x(), point.y()), mix & 0xFFFFFF);
    // The opaque controls sit on the mix too.
    QCOMPARE(rgbAt(screen, Form1->Label2->x(), Form1->Label2->y()), mix & 0xFFFFFF);
    QCOMPARE(rgbAt(screen, Form1->SlitBox->geometry().right(), Form1->SlitBox->y()),
             mix & 0xFFFFFF);
    const QRgb text = whiteTexts ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{Form1->RLabel, Form1->SlitLabel,
                                                             Form1->SlitBox, Form1->ExitBtn}) {
        QVERIFY2(showsColour(screen, control, text), qPrintable(control->objectName()));
        QCOMPARE(control->palette().color(QPalette::WindowText).rgb(), text);
    }
    // The captions keep their own colours.
    QVERIFY(showsColour(screen, Form1->Label1, qRgb(255, 0, 0)));
    QVERIFY(showsColour(screen, Form1->Label2, qRgb(0, 255, 0)));
    QVERIFY(showsColour(screen, Form1->Label3, qRgb(0, 0, 255)));
}

void TestPainting::exitCaptionFollowsTheContrastRule_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<QRgb>("caption");
    QTest::newRow("sum 299: white") << 255 << 44 << qRgb(255, 255, 255);
    QTest::newRow("sum 300: black") << 255 << 45 << qRgb(0, 0, 0);
}

void TestPainting::exitCaptionFollowsTheContrastRule()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(QRgb, caption);
    setMix(red, green, 0);
    paintsUntilIdle(Form1);
    // The glyph stands left of the caption: the button's right half shows
    // only the caption, over the mix.
    const QImage screen = screenImage(Form1);
    const QRect button = Form1->ExitBtn->geometry();
    int captionPixels = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.center().x(); x <= button.right(); ++x)
            captionPixels += rgbAt(screen, x, y) == (caption & 0xFFFFFF) ? 1 : 0;
    }
    QVERIFY2(captionPixels > 30, qPrintable(QString::number(captionPixels)));
}

void TestPainting::slitStripe_data()
{
    QTest::addColumn<int>("slitWidth");
    QTest::addColumn<int>("first"); // first stripe column, or -1 for none
    QTest::addColumn<int>("end");   // one past the last
    QTest::newRow("50") << 50 << 487 << 537;
    QTest::newRow("7 loses a pixel") << 7 << 509 << 515;
    QTest::newRow("2") << 2 << 511 << 513;
    QTest::newRow("1 draws nothing") << 1 << -1 << -1;
    QTest::newRow("0 draws nothing") << 0 << -1 << -1;
}

void TestPainting::slitStripe()
{
    QFETCH(int, slitWidth);
    QFETCH(int, first);
    QFETCH(int, end);
    showNewForm(QSize(1024, 768));
    setMix(255, 128, 7);
    Form1->SlitBar->setValue(50 - slitWidth);
    Form1->SlitBox->setChecked(true);
    paintsUntilIdle(Form1);
    const QImage screen = screenImage(Form1);
    for (int y : {0, 100, 767}) {
        for (int x = 0; x < 1024; ++x) {
            const bool inStripe = x >= first && x < end;
            const QRgb expected = inStripe ? qRgb(255, 128, 7) : qRgb(0, 0, 0);
            QVERIFY2(rgbAt(screen, x, y) == (expected & 0xFFFFFF),
                     qPrintable(QStringLiteral("column %1 row %2").arg(x).arg(y)));
        }
    }
}

void TestPainting::slitViewIsBlackWithWhiteTexts()
{
    setMix(255, 255, 255);
    Form1->SlitBar->setValue(0);
    // A repaint still pending would walk the focus away between press and
    // release, and a check box drops a press when it loses the focus.
    paintsUntilIdle(Form1);
    QTest::mouseClick(Form1->SlitBox, Qt::LeftButton);
    QVERIFY(Form1->SlitBox->isChecked());
    paintsUntilIdle(Form1);
    const QImage screen = screenImage(Form1);
    QCOMPARE(rgbAt(screen, 10, 10), 0u);
    QCOMPARE(rgbAt(screen, 960, 10), 0xFFFFFFu);
    for (QWidget *control :
         std::initializer_list<QWidget *>{Form1->RLabel, Form1->SlitBox, Form1->ExitBtn})
        QVERIFY(showsColour(screen, control, qRgb(255, 255, 255)));
    QCOMPARE(Form1->RLabel->text(), u"255");
}

void TestPainting::slitOffRestoresTheMix()
{
    setMix(200, 200, 200);
    Form1->SlitBox->setChecked(true);
    paintsUntilIdle(Form1);
    QTest::keyClick(Form1->SlitBox, Qt::Key_Space);
    QVERIFY(!Form1->SlitBox->isChecked());
    paintsUntilIdle(Form1);
    const QImage screen = screenImage(Form1);
    QCOMPARE(rgbAt(screen, 960, 10), qRgb(200, 200, 200) & 0xFFFFFF);
    QVERIFY(showsColour(screen, Form1->RLabel, qRgb(0, 0, 0)));
}

void TestPainting::focusRestsOnSlitAfterEveryPaint()
{
    Form1->GBar->setFocus();
    QCOMPARE(QApplication::focusWidget(), Form1->GBar);
    Form1->update();
    QVERIFY(paintsUntilIdle(Form1) >= 1);
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
}

void TestPainting::oneFramePerChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QRgb>("shown"); // the window's colour afterwards
    // Every row starts from the mix (40, 80, 120) with the focus on "Slit".
    QTest::newRow("arrow key on a slider") << ArrowKey << qRgb(40, 80, 130);
    QTest::newRow("page key on a slider") << PageKey << qRgb(40, 100, 120);
    QTest::newRow("click in a channel") << ChannelClick << qRgb(60, 80, 120);
    QTest::newRow("one motion of a drag") << DragMotion << qRgb(40, 80, 120);
    QTest::newRow("slit toggled") << SlitToggled << qRgb(0, 0, 0);
    QTest::newRow("value set by assistive technology") << AccessibleValue << qRgb(40, 200, 120);
    QTest::newRow("mix set directly") << MixSetDirectly << qRgb(245, 80, 120);
    QTest::newRow("plain repaint") << PlainRepaint << qRgb(40, 80, 120);
}

void TestPainting::oneFramePerChange()
{
    QFETCH(Change, change);
    QFETCH(QRgb, shown);
    setMix(40, 80, 120);
    TTrackBar *dragged = Form1->GBar;
    const QPoint grip = handleRect(dragged).center();
    if (change == DragMotion) {
        // The press that starts the drag is a change of its own.
        QTest::mousePress(dragged, Qt::LeftButton, {}, grip);
        QVERIFY(dragged->isSliderDown());
    }
    paintsUntilIdle(Form1);
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);

    PaintCounter paints(Form1);
    FlushCounter flushes;
    QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
    // A key or a button let go ends a change with nothing new to show; as a
    // person's, it comes after the change has been painted.
    std::function<void()> release;
    switch (change) {
    case ArrowKey:
    case PageKey: {
        const Qt::Key key = change == ArrowKey ? Qt::Key_Up : Qt::Key_PageUp;
        TTrackBar *bar = change == ArrowKey ? Form1->BBar : Form1->GBar;
        bar->setFocus(Qt::TabFocusReason);
        paints.count = flushes.count = 0;
        focusMoves.clear();
        QTest::keyPress(bar, key);
        release = [bar, key] { QTest::keyRelease(bar, key); };
        break;
    }
    case ChannelClick:
        clickChannelAboveThumb(Form1->RBar);
        break;
    case DragMotion:
        // A motion of less than a position's height moves nothing; this one
        // moves the thumb and the colour with it.
        QTest::mouseMove(dragged, grip - QPoint(0, 30));
        shown = qRgb(40, 255 - dragged->value(), 120);
        QVERIFY(dragged->value() != 255 - 80);
        break;
    case SlitToggled:
        // The box shows itself pressed at once; the toggle comes as it is let go.
        QTest::mousePress(Form1->SlitBox, Qt::LeftButton);
        paintsUntilIdle(Form1);
        paints.count = flushes.count = 0;
        focusMoves.clear();
        QTest::mouseRelease(Form1->SlitBox, Qt::LeftButton);
        QVERIFY(Form1->SlitBox->isChecked());
        break;
    case AccessibleValue:
        QAccessible::queryAccessibleInterface(Form1->GBar)->valueInterface()->setCurrentValue(200);
        break;
    case MixSetDirectly:
        Form1->RBar->setValue(10);
        break;
    case PlainRepaint:
        Form1->update();
        break;
    }
    paintsUntilIdle(Form1);
    QCOMPARE(paints.count, 1);
    QCOMPARE(flushes.count, 1);
    // The focus walk ran once: it passes the red slider once on its way.
    QCOMPARE(std::count_if(focusMoves.cbegin(), focusMoves.cend(),
                           [](const QList<QVariant> &move) {
                               return move.at(1).value<QWidget *>() == Form1->RBar;
                           }),
             1);
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), shown & 0xFFFFFF);
    // And then it stays idle. Letting go of a key or a button repaints no
    // more than a slider's own thumb or groove, no longer pressed.
    QCOMPARE(paintsUntilIdle(Form1, 400), 0);
    QCOMPARE(flushes.count, 1);
    if (release) {
        release();
        QCOMPARE(paintsUntilIdle(Form1, 400), 0);
        QVERIFY2(flushes.count <= 2, qPrintable(QString::number(flushes.count)));
    }

    if (change == DragMotion)
        QTest::mouseRelease(dragged, Qt::LeftButton, {}, grip - QPoint(0, 30));
    if (change == SlitToggled)
        Form1->SlitBox->setChecked(false);
}

void TestPainting::paintBeforeAChangesFrameShowsItWhole_data()
{
    QTest::addColumn<int>("slitWidthBefore");
    QTest::addColumn<int>("slitWidth");
    QTest::addColumn<int>("greenBefore"); // the mix is (255, green, 0)
    QTest::addColumn<int>("green");
    // Each change makes a read-out one digit shorter: the label shrinks and
    // uncovers the window beside it, which Qt repaints at once.
    QTest::newRow("stripe narrows") << 12 << 6 << 0 << 0;
    QTest::newRow("stripe goes") << 12 << 1 << 0 << 0;
    QTest::newRow("stripe changes colour") << 30 << 30 << 100 << 5;
}

void TestPainting::paintBeforeAChangesFrameShowsItWhole()
{
    // A paint that no change asked for may come before the frame a change
    // asked for, and Paint runs in it: whatever it finds changed must reach
    // the screen whole, not only where that paint happened to be.
    QFETCH(int, slitWidthBefore);
    QFETCH(int, slitWidth);
    QFETCH(int, greenBefore);
    QFETCH(int, green);
    showNewForm(QSize(1024, 768));
    setMix(255, greenBefore, 0);
    Form1->SlitBar->setValue(50 - slitWidthBefore);
    Form1->SlitBox->setChecked(true);
    paintsUntilIdle(Form1);

    Form1->SlitBar->setValue(50 - slitWidth);
    Form1->GBar->setValue(255 - green);
    paintsUntilIdle(Form1);

    const QImage screen = screenImage(Form1);
    const int first = 512 - slitWidth / 2;
    const int end = 512 + slitWidth / 2;
    for (int y : {0, 384, 767}) {
        for (int x = 0; x < 1024; ++x) {
            const QRgb expected = x >= first && x < end ? qRgb(255, green, 0) : qRgb(0, 0, 0);
            QVERIFY2(rgbAt(screen, x, y) == (expected & 0xFFFFFF),
                     qPrintable(QStringLiteral("column %1 row %2 is %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(rgbAt(screen, x, y), 6, 16, QLatin1Char('0'))));
        }
    }
}

void TestPainting::hoverOverExitDoesNotLoop()
{
    paintsUntilIdle(Form1);
    QTest::mouseMove(Form1->ExitBtn);
    QVERIFY(paintsUntilIdle(Form1) <= 3);
    QCOMPARE(paintsUntilIdle(Form1, 400), 0);
}

void TestPainting::firstFrameShowsTheNewColour()
{
    paintsUntilIdle(Form1);
    PaintCounter counter(Form1);
    QTest::keyClick(Form1->GBar, Qt::Key_PageUp);
    QElapsedTimer waited;
    waited.start();
    while (counter.count == 0 && waited.elapsed() < 3000)
        QCoreApplication::processEvents();
    QCOMPARE(counter.count, 1);
    // Not the old colour for a frame, then the new one.
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), qRgb(0, 20, 0) & 0xFFFFFF);
}

VANTREL_TEST_MAIN(TestPainting)
#include "tst_painting.moc"
