/*
 * Creates the main window afresh before each test and each data row, then compares its properties,
 * geometry and screen pixels with fixed expectations. The tests reach it through the global Form1,
 * which showNewForm() sets up, so a test may change sliders or close the window without affecting
 * the next. Where pixels matter, paintsUntilIdle() has to run before screenImage(), or the picture
 * could be older than the last change. Sliders count downwards: the thumb at the top is 0 and
 * shows the full colour value.
 */
#include "testmain.h"

#include "formfixture.h"
#include "support/form.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QStyle>

// The window as it is created: its controls, their settings and layout.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() ahead of each data row too, not just once per test function.
    void init() { showNewForm(); }

    void startsBlackWithZeroReadouts();
    void windowFillsTheScreenWithoutFrame();
    void sliderSettings_data();
    void sliderSettings();
    void keysMoveTheThumbUp_data();
    void keysMoveTheThumbUp();
    void thumbOfPositionZeroIsAtTheTop();
    void anchors_data();
    void anchors();
    void readoutGrowsToTheRight();
    void tabOrder();
    void labelsAndExitTakeNoFocus();
    void exitButton();
    void glyphBottomLeftColourIsTransparent();
    void fonts_data();
    void fonts();
    void exitClosesTheWindow();
};

void TestWindow::startsBlackWithZeroReadouts()
{
    paintsUntilIdle(Form1);
    const QImage screen = screenImage(Form1);
    // qRgb() sets the alpha byte, while rgbAt() values are compared without one, hence the mask.
    QCOMPARE(rgbAt(screen, 10, 10), qRgb(0, 0, 0) & 0xFFFFFF);
    QCOMPARE(rgbAt(screen, screen.width() / 2, screen.height() / 2), 0u);
    for (QLabel *readout : {Form1->RLabel, Form1->GLabel, Form1->BLabel, Form1->SlitLabel})
        QCOMPARE(readout->text(), u"0");
    // A read-out shows the slider's maximum minus its value, so a zero read-out means a thumb at
    // the bottom end.
    for (TTrackBar *bar : {Form1->RBar, Form1->GBar, Form1->BBar, Form1->SlitBar})
        QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!Form1->SlitBox->isChecked());
    QCOMPARE(CreateSender, static_cast<QObject *>(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
}

void TestWindow::windowFillsTheScreenWithoutFrame()
{
    QVERIFY(Form1->windowFlags() & Qt::FramelessWindowHint);
    // Together with the comparison against the full geometry below, this needs a test screen on
    // which no panel reserves space.
    QCOMPARE(Form1->geometry(), Form1->screen()->availableGeometry());
    // Full screen, not maximised: over the desktop's panels too.
    QVERIFY(Form1->isFullScreen());
    QCOMPARE(Form1->geometry(), Form1->screen()->geometry());
    QCOMPARE(Form1->windowTitle(), u"Vantrel");
    QCOMPARE(Form1->objectName(), u"Form1");
}

void TestWindow::sliderSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("lineSize");
    QTest::addColumn<int>("frequency");
    QTest::newRow("RBar") << "RBar" << 255 << 10 << 10;
    QTest::newRow("GBar") << "GBar" << 255 << 10 << 10;
    QTest::newRow("BBar") << "BBar" << 255 << 10 << 10;
    QTest::newRow("SlitBar") << "SlitBar" << 50 << 1 << 1;
}

void TestWindow::sliderSettings()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, lineSize);
    QFETCH(int, frequency);
    auto *bar = Form1->findChild<TTrackBar *>(name);
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), maximum);
    QCOMPARE(bar->singleStep(), lineSize);
    QCOMPARE(bar->pageStep(), 20);
    QCOMPARE(bar->tickPosition(), QSlider::TicksBothSides);
    QCOMPARE(bar->tickInterval(), frequency);
    QCOMPARE(bar->size(), QSize(45, 217));
    // Asks the bar's own style, with the bar passed as the widget, so a thumb length set for this
    // control alone is seen.
    QCOMPARE(bar->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, bar), 20);
}

// The numbers are slider values, not colour values. Up takes the line size away, 100 - 10 = 90,
// and PageUp the page size, 100 - 20 = 80. A plain vertical QSlider would add them, so these rows
// pin the reversed direction, with Home at the top.
void TestWindow::keysMoveTheThumbUp_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Up") << int(Qt::Key_Up) << 100 << 90;
    QTest::newRow("Down") << int(Qt::Key_Down) << 100 << 110;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 100 << 80;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 100 << 120;
    QTest::newRow("Home") << int(Qt::Key_Home) << 100 << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 100 << 255;
}

void TestWindow::keysMoveTheThumbUp()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    TTrackBar *bar = Form1->RBar;
    bar->setValue(from);
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), to);
}

void TestWindow::thumbOfPositionZeroIsAtTheTop()
{
    // The thumb is wider than the groove: look for it just beside the groove.
    const auto thumbRow = [](TTrackBar *bar) {
        // The new position has to be on screen before the picture is taken, so the paint is part
        // of the lookup.
        paintsUntilIdle(Form1);
        const QImage screen = screenImage(Form1);
        const int x = bar->geometry().center().x() + 5;
        for (int y = bar->geometry().top(); y <= bar->geometry().bottom(); ++y) {
            // The background must not pass for the thumb. With the green slider at 0 the window is
            // pure green, for which qGray() gives 255 * 16 / 32 = 127, just under the limit.
            if (qGray(screen.pixel(x, y)) > 128)
                return y - bar->y();
        }
        // No bright pixel found: -1 fails both range checks below.
        return -1;
    };
    Form1->GBar->setValue(0);
    const int top = thumbRow(Form1->GBar);
    Form1->GBar->setValue(255);
    const int bottom = thumbRow(Form1->GBar);
    // The bar is 217 high and the thumb 20 long, so the thumb's upper edge can lie between 0 and
    // about 197. The limits 30 and 180 leave room for the style's margins.
    QVERIFY2(top >= 0 && top < 30, qPrintable(QString::number(top)));
    QVERIFY2(bottom > 180, qPrintable(QString::number(bottom)));
}

void TestWindow::anchors_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fromRight");
    QTest::addColumn<int>("fromBottom"); // negative: a fixed top edge
    // Distances run from the window's right and bottom edges to the control's left and top edges.
    // RLabel in a 1920 x 1080 window is therefore at x = 1920 - 262 = 1658 and y = 1080 - 45 =
    // 1035.
    const QList<std::tuple<const char *, int, int>> distances = {
        {"RLabel", 262, 45},   {"GLabel", 190, 45},  {"BLabel", 118, 45},   {"Label1", 270, 287},
        {"Label2", 206, 287},  {"Label3", 126, 287}, {"SlitLabel", 62, 45}, {"RBar", 270, 261},
        {"GBar", 198, 261},    {"BBar", 126, 261},   {"SlitBar", 70, 261},  {"SlitBox", 75, 284},
        {"ExitBtn", 102, -24},
    };
    // The second, smaller size shows that the distances stay fixed and are not scaled with the
    // window.
    for (const QSize size : {QSize(1920, 1080), QSize(1001, 677)}) {
        for (const auto &[name, right, bottom] : distances) {
            QTest::addRow("%s at %dx%d", name, size.width(), size.height())
                << size << QString::fromLatin1(name) << right << bottom;
        }
    }
}

void TestWindow::anchors()
{
    QFETCH(QSize, windowSize);
    QFETCH(QString, name);
    QFETCH(int, fromRight);
    QFETCH(int, fromBottom);
    showNewForm(windowSize);
    // The window system may deliver the size late, so this keeps processing events until it
    // arrives or the wait times out.
    QTRY_COMPARE(Form1->size(), windowSize);
    const auto *control = Form1->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->x(), windowSize.width() - fromRight);
    QCOMPARE(control->y(), fromBottom < 0 ? -fromBottom : windowSize.height() - fromBottom);
}

void TestWindow::readoutGrowsToTheRight()
{
    QLabel *readout = Form1->RLabel;
    const QPoint topLeft = readout->pos();
    const int narrow = readout->width();
    // Takes the text from one digit to three, so the label has to widen.
    Form1->RBar->setValue(0);
    QCOMPARE(readout->text(), u"255");
    QCOMPARE(readout->pos(), topLeft);
    QVERIFY(readout->width() > narrow);
    // The text is centred, yet the label itself must keep its left edge when it grows.
    QCOMPARE(readout->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Its distance to the right edge stays that of its left edge.
    Form1->resize(Form1->width() - 100, Form1->height());
    QCOMPARE(readout->x(), topLeft.x() - 100);
}

void TestWindow::tabOrder()
{
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
    // The focus starts on SlitBox, the last stop, so the first Tab wraps round to RBar. Listing
    // RBar again at the end proves that the ring closes.
    const QList<QWidget *> cycle = {Form1->RBar,    Form1->GBar,    Form1->BBar,
                                    Form1->SlitBar, Form1->SlitBox, Form1->RBar};
    for (QWidget *expected : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A Tab must not repaint the window, since a paint puts the focus back on SlitBox and the
        // keyboard could never reach the next slider.
        QCOMPARE(paintsUntilIdle(Form1, 50), 0);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void TestWindow::labelsAndExitTakeNoFocus()
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             Form1->RLabel, Form1->GLabel, Form1->BLabel, Form1->SlitLabel, Form1->Label1,
             Form1->Label2, Form1->Label3, Form1->ExitBtn})
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    // The right button presses on the control without triggering it; a left click would close the
    // window.
    QTest::mouseClick(Form1->ExitBtn, Qt::RightButton);
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
}

void TestWindow::exitButton()
{
    QToolButton *exit = Form1->ExitBtn;
    QCOMPARE(exit->text(), u"Exit");
    QVERIFY(exit->autoRaise());
    QCOMPARE(exit->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!exit->icon().isNull());
    QCOMPARE(exit->iconSize(), QSize(24, 24));
    QVERIFY(!exit->toolTip().isEmpty());
    QCOMPARE(exit->toolTipDuration(), 2500);
    // Read through the button's own style, because the wake-up delay is a style hint and not a
    // widget property. Both times are in milliseconds.
    QCOMPARE(exit->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(exit->size(), QSize(73, 33));
    // Transparent: drawn straight over the window's colour.
    QVERIFY(!exit->autoFillBackground());
    QVERIFY(!Form1->Label1->autoFillBackground());
    QVERIFY(Form1->Label2->autoFillBackground());
}

void TestWindow::glyphBottomLeftColourIsTransparent()
{
    const QImage glyph(QStringLiteral(":/res/exitglyph.bmp"));
    QCOMPARE(glyph.size(), QSize(24, 24));
    QCOMPARE(glyph.colorCount(), 256);
    // Row 23 is the bottom one of 24. The image is indexed, and pixel() looks the colour up in its
    // table, giving magenta here.
    QCOMPARE(glyph.pixel(0, 23) & 0xFFFFFF, 0xFF00FFu);
    const QImage masked = transparentGlyph(glyph).toImage();
    QCOMPARE(qAlpha(masked.pixel(0, 23)), 0);
    // The opposite corner is cleared as well: the mask goes by colour, not by place.
    QCOMPARE(qAlpha(masked.pixel(23, 0)), 0);
    QCOMPARE(qAlpha(masked.pixel(12, 12)), 255);
    QCOMPARE(masked.pixel(12, 12) & 0xFFFFFF, 0xFFFFFFu); // the arrow
}

void TestWindow::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window") << "Form1"
                            << "DejaVu Sans" << 11 << false;
    QTest::newRow("read-out") << "RLabel"
                              << "Liberation Sans" << 19 << true;
    QTest::newRow("slit read-out") << "SlitLabel"
                                   << "Liberation Sans" << 19 << true;
    QTest::newRow("caption") << "Label3"
                             << "DejaVu Sans" << 19 << true;
    QTest::newRow("check box") << "SlitBox"
                               << "DejaVu Sans" << 19 << true;
    QTest::newRow("exit") << "ExitBtn"
                          << "DejaVu Sans" << 19 << true;
}

void TestWindow::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    // findChild() searches only below the window and would not find the window itself.
    const QWidget *control =
        name == u"Form1" ? static_cast<QWidget *>(Form1) : Form1->findChild<QWidget *>(name);
    QVERIFY(control);
    // QFontInfo tells which font is really used, not which was asked for, so this fails on a
    // machine where the two font families are not installed.
    const QFontInfo info(control->font());
    QCOMPARE(info.family(), face);
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
    QVERIFY(!info.italic());
}

void TestWindow::exitClosesTheWindow()
{
    // Exit has to work in the slit view too, not only over the plain mix.
    Form1->SlitBox->setChecked(true);
    QTest::mouseClick(Form1->ExitBtn, Qt::LeftButton);
    QVERIFY(!Form1->isVisible());
    QVERIFY(QApplication::topLevelWidgets().size() == 1 || !QApplication::activeWindow());
}

VANTREL_TEST_MAIN(TestWindow)
#include "tst_window.moc"
