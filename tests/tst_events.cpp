/*
 * Drives a shown form with set values, keys and mouse events, then checks the read-out labels, the
 * pixels on screen and the number of change signals. QtTest calls init() before every test and
 * data row, so each starts from a freshly shown form with the sliders at the bottom, reading 0,
 * and a spy that has counted nothing. The tests share the global Form1 and that spy. Labels are
 * compared straight after an input, whereas colours and focus are checked only after
 * paintsUntilIdle(), because they follow from the repaint.
 */
#include "testmain.h"

#include "formfixture.h"
#include "support/checks.h"

#include <QSignalSpy>

#include <memory>

// The change handler of the sliders and the click handler of "Slit".
class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readouts_data();
    void readouts();
    void contrastThresholdThroughSliders_data();
    void contrastThresholdThroughSliders();
    void keySteps_data();
    void keySteps();
    void keyReleaseRaisesOneMoreChange();
    void dragAndReleaseRaisesOneMoreChange();
    void channelClickIsOnePageStep();
    void unknownSliderNameOnlyRepaints();
    void senderMustBeASlider();
    void slitClickOnlyRepaints();
    void readoutAlwaysShowsTheLatestPosition();

private:
    // Counts changeStarted of the form under test. It is bound to one form object, so init() has
    // to make it anew for every form.
    std::unique_ptr<QSignalSpy> m_changes;
};

void TestEvents::init()
{
    showNewForm();
    paintsUntilIdle(Form1);
    // Made last, so that it connects to the form just shown and signals raised while that form was
    // being shown are not counted.
    m_changes = std::make_unique<QSignalSpy>(Form1, &TForm1::changeStarted);
}

void TestEvents::readouts_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("screen");
    // The top of a slider is position 0, so a colour reads 255 - position: 128 gives 127, and that
    // is also the red on the screen.
    QTest::newRow("red at the top") << "RBar"
                                    << "RLabel" << 0 << "255" << qRgb(255, 0, 0);
    QTest::newRow("red in the middle") << "RBar"
                                       << "RLabel" << 128 << "127" << qRgb(127, 0, 0);
    QTest::newRow("red at the bottom") << "RBar"
                                       << "RLabel" << 255 << "0" << qRgb(0, 0, 0);
    QTest::newRow("green at the top") << "GBar"
                                      << "GLabel" << 0 << "255" << qRgb(0, 255, 0);
    QTest::newRow("green at 55") << "GBar"
                                 << "GLabel" << 55 << "200" << qRgb(0, 200, 0);
    QTest::newRow("blue at the top") << "BBar"
                                     << "BLabel" << 0 << "255" << qRgb(0, 0, 255);
    QTest::newRow("blue in the middle") << "BBar"
                                        << "BLabel" << 100 << "155" << qRgb(0, 0, 155);
    // The slit's read-out is 50 - position. Its slider adds no colour, so the screen stays black
    // in these rows.
    QTest::newRow("slit at the top") << "SlitBar"
                                     << "SlitLabel" << 0 << "50" << qRgb(0, 0, 0);
    QTest::newRow("slit in the middle") << "SlitBar"
                                        << "SlitLabel" << 25 << "25" << qRgb(0, 0, 0);
    QTest::newRow("slit at the bottom") << "SlitBar"
                                        << "SlitLabel" << 49 << "1" << qRgb(0, 0, 0);
}

void TestEvents::readouts()
{
    QFETCH(QString, slider);
    QFETCH(QString, readout);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QRgb, screen);
    auto *bar = Form1->findChild<TTrackBar *>(slider);
    auto *label = Form1->findChild<QLabel *>(readout);
    // setValue() with the value the slider already has emits nothing, so the row "red at the
    // bottom", position 255, expects no change at all.
    const bool moves = bar->value() != position;
    bar->setValue(position);
    QCOMPARE(label->text(), text);
    QCOMPARE(m_changes->count(), moves ? 1 : 0);
    paintsUntilIdle(Form1);
    // qRgb() sets the alpha byte to 0xFF; the mask removes it, leaving the bare colour to compare.
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), screen & 0xFFFFFF);
    // No other read-out moved.
    for (QLabel *other : {Form1->RLabel, Form1->GLabel, Form1->BLabel, Form1->SlitLabel}) {
        if (other != label)
            QCOMPARE(other->text(), u"0");
    }
}

void TestEvents::contrastThresholdThroughSliders_data()
{
    QTest::addColumn<int>("greenSteps"); // arrow steps up from 255 - 45
    QTest::addColumn<QRgb>("text");
    QTest::newRow("sum 299 stays white") << 0 << qRgb(255, 255, 255);
    QTest::newRow("sum 309 turns black") << 1 << qRgb(0, 0, 0);
}

void TestEvents::contrastThresholdThroughSliders()
{
    QFETCH(int, greenSteps);
    QFETCH(QRgb, text);
    QTest::keyClick(Form1->RBar, Qt::Key_Home);
    // Position 211 reads 44, and with red at 255 the sum is 299. One Up key takes 10 off the
    // position: 201 reads 54, sum 309.
    Form1->GBar->setValue(255 - 44);
    for (int i = 0; i < greenSteps; ++i)
        QTest::keyClick(Form1->GBar, Qt::Key_Up);
    paintsUntilIdle(Form1);
    QCOMPARE(Form1->RLabel->text(), u"255");
    QCOMPARE(Form1->RLabel->palette().color(QPalette::WindowText).rgb(), text);
    // The exact threshold, 300, through the slider too.
    Form1->GBar->setValue(255 - 45);
    paintsUntilIdle(Form1);
    QCOMPARE(Form1->GLabel->text(), u"45");
    // 255 + 45 = 300 is black already, so 299 is the last sum with white text.
    QCOMPARE(Form1->GLabel->palette().color(QPalette::WindowText).rgb(), qRgb(0, 0, 0));
}

void TestEvents::keySteps_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // The sliders start at the bottom with a read-out of 0, so after one key the text is the size
    // of the step itself.
    QTest::newRow("colour: arrow is 10") << "BBar" << int(Qt::Key_Up) << "10";
    QTest::newRow("colour: page is 20") << "BBar" << int(Qt::Key_PageUp) << "20";
    QTest::newRow("colour: Home is full") << "BBar" << int(Qt::Key_Home) << "255";
    QTest::newRow("colour: Down at the bottom stays") << "BBar" << int(Qt::Key_Down) << "0";
    QTest::newRow("slit: arrow is 1") << "SlitBar" << int(Qt::Key_Up) << "1";
    QTest::newRow("slit: page is 20") << "SlitBar" << int(Qt::Key_PageUp) << "20";
    QTest::newRow("slit: Home is 50") << "SlitBar" << int(Qt::Key_Home) << "50";
}

void TestEvents::keySteps()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(QString, text);
    auto *bar = Form1->findChild<TTrackBar *>(slider);
    // The slider takes the focus first, so that the last check shows the repaint moving it away.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key(key));
    const QLabel *readout = slider == u"BBar" ? Form1->BLabel : Form1->SlitLabel;
    QCOMPARE(readout->text(), text);
    paintsUntilIdle(Form1);
    // The repaint leaves the focus on "Slit", so the next key misses the slider.
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
}

void TestEvents::keyReleaseRaisesOneMoreChange()
{
    TTrackBar *bar = Form1->RBar;
    QTest::keyPress(bar, Qt::Key_Up);
    QCOMPARE(m_changes->count(), 1);
    QCOMPARE(Form1->RLabel->text(), u"10");
    QTest::keyRelease(bar, Qt::Key_Up);
    // The release raises a change of its own although the position stays at 255 - 10 = 245.
    QCOMPARE(m_changes->count(), 2);
    QCOMPARE(bar->value(), 245);
    QCOMPARE(Form1->RLabel->text(), u"10");
    // A key the slider does not handle brings none.
    QTest::keyClick(bar, Qt::Key_A);
    QCOMPARE(m_changes->count(), 2);
}

void TestEvents::dragAndReleaseRaisesOneMoreChange()
{
    TTrackBar *bar = Form1->GBar;
    const QPoint grip = handleRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QVERIFY(bar->isSliderDown());
    int moves = 0;
    for (int dy = 10; dy <= 100; dy += 10) {
        QTest::mouseMove(bar, grip - QPoint(0, dy));
        ++moves;
    }
    const int duringDrag = m_changes->count();
    // At least 5 of the 10 moves must raise a change. The exact number is left open, since a move
    // that does not alter the position raises none.
    QVERIFY2(duringDrag >= moves / 2, qPrintable(QString::number(duringDrag)));
    const int position = bar->value();
    QVERIFY(position < 255);
    // Released where the last move ended, so the position holds and the one extra change comes
    // from the release alone.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip - QPoint(0, 100));
    QCOMPARE(m_changes->count(), duringDrag + 1);
    QCOMPARE(bar->value(), position);
    QCOMPARE(Form1->GLabel->text(), QString::number(255 - position));
}

void TestEvents::channelClickIsOnePageStep()
{
    TTrackBar *bar = Form1->BBar;
    const QRect handle = handleRect(bar);
    // A point in the channel 40 pixels above the handle: pressing there pages up by 20, from 255
    // to 235.
    const QPoint above(handle.center().x(), handle.top() - 40);
    QTest::mousePress(bar, Qt::LeftButton, {}, above);
    QCOMPARE(bar->value(), 235);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, above);
    // One change from the page step on the press, one from the release.
    QCOMPARE(m_changes->count(), 2);
    QCOMPARE(bar->value(), 235);
    QCOMPARE(Form1->BLabel->text(), u"20");
    // Held no longer, it does not go on paging.
    paintsUntilIdle(Form1, 700);
    QCOMPARE(bar->value(), 235);
}

void TestEvents::unknownSliderNameOnlyRepaints()
{
    TTrackBar stranger;
    stranger.setObjectName(QStringLiteral("rbar")); // names compare with case
    // With its signals blocked the red slider moves to full without its handler running, so slider
    // and label now disagree: 0, which means 255, against a text of "0".
    Form1->RBar->blockSignals(true);
    Form1->RBar->setValue(0);
    Form1->RBar->blockSignals(false);
    Form1->RBarChange(&stranger);
    QCOMPARE(Form1->RLabel->text(), u"0");
    QVERIFY(paintsUntilIdle(Form1) >= 1);
    // Full red on the screen while the label still reads "0" shows that the repaint takes the mix
    // from the sliders, not from the read-outs.
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), qRgb(255, 0, 0) & 0xFFFFFF);
}

void TestEvents::senderMustBeASlider()
{
    QVERIFY_THROWS_EXCEPTION(InvalidCastError, Form1->RBarChange(Form1->RLabel));
    QVERIFY_THROWS_EXCEPTION(InvalidCastError, Form1->RBarChange(nullptr));
    // The cast fails before any read-out is written, for a widget of another class as for null.
    QCOMPARE(Form1->RLabel->text(), u"0");
}

void TestEvents::slitClickOnlyRepaints()
{
    Form1->GBar->setValue(0);
    paintsUntilIdle(Form1);
    // Moving the green slider raised a change itself; it is dropped so that the count below covers
    // the click alone.
    m_changes->clear();
    // The box paints its new state at once, and the window's repaint with it.
    PaintCounter paints(Form1);
    QTest::mouseClick(Form1->SlitBox, Qt::LeftButton);
    QVERIFY(Form1->SlitBox->isChecked());
    paintsUntilIdle(Form1);
    QVERIFY(paints.count >= 1);
    QCOMPARE(m_changes->count(), 0);
    QCOMPARE(Form1->GLabel->text(), u"255");
    // With "Slit" checked the corner is black, though green still reads 255.
    QCOMPARE(rgbAt(screenImage(Form1), 10, 10), 0u);
}

void TestEvents::readoutAlwaysShowsTheLatestPosition()
{
    TTrackBar *bar = Form1->RBar;
    // Steps of 7 from 255 end at position 3, which reads 252. No events are processed between the
    // steps, so the label has to be updated within setValue() itself, and the first step, to the
    // position already held, must leave "0".
    for (int position = 255; position >= 0; position -= 7) {
        bar->setValue(position);
        QCOMPARE(Form1->RLabel->text(), QString::number(255 - position));
    }
    paintsUntilIdle(Form1);
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), qRgb(255 - bar->value(), 0, 0) & 0xFFFFFF);
}

VANTREL_TEST_MAIN(TestEvents)
#include "tst_events.moc"
