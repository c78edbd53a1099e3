#include "testmain.h"

#include "formfixture.h"
#include "support/form.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QtMath>

// The window on a high-density screen. ctest runs this program several
// times: with Qt's scale factor at 1, 1.5 and 2, on a screen that reports
// 144 dpi, on one that reports a pixel ratio of 2 (as each Qt release lets
// the offscreen platform: tests/CMakeLists.txt), and once with Qt's own
// scaling off so that the window's density rule takes over.
// VANTREL_TEST_DPR and VANTREL_TEST_DPI name the device pixel ratio and the
// logical density the run is meant to have.
class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { showNewForm(); }

    void fillsTheScreen();
    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();
    void densityRuleScalesTheWindowOnce();
    void mixIsExact_data();
    void mixIsExact();
    void slitStripeIsExact_data();
    void slitStripeIsExact();
};

namespace {

constexpr int DesignWidth = 819;
constexpr int DesignHeight = 519;

qreal expectedRatio()
{
    return qEnvironmentVariable("VANTREL_TEST_DPR", QStringLiteral("1")).toDouble();
}

int expectedDpi()
{
    return qEnvironmentVariableIntValue("VANTREL_TEST_DPI");
}

// A design length as the density rule converts it for this window.
int scaled(int length)
{
    return scaledForDensity(length, Form1->logicalDpiY(), QFontMetrics(Form1->font()).height());
}

// The window drawn at the screen's pixel ratio, one pixel per device pixel.
// (The offscreen platform's screen grab covers only the window's size in
// device-independent pixels, so the window is drawn afresh instead.)
QImage devicePixels()
{
    QImage image = Form1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// What the window has last sent to the screen: its backing store, one pixel
// per device pixel. (Where a screen reports its own pixel ratio, the
// offscreen platform keeps the store at one pixel per device-independent
// pixel; the window is drawn afresh at the screen's ratio there.)
QImage shownDevicePixels()
{
    const auto *store = dynamic_cast<const QImage *>(Form1->backingStore()->paintDevice());
    if (!store || store->devicePixelRatio() != Form1->devicePixelRatio())
        return devicePixels();
    QImage image = store->convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

void TestHighDpi::initTestCase()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), expectedRatio());
    if (expectedDpi())
        QCOMPARE(qRound(screen->logicalDotsPerInchY()), expectedDpi());
}

void TestHighDpi::fillsTheScreen()
{
    const QRect screen = Form1->screen()->availableGeometry();
    QCOMPARE(Form1->geometry(), screen);
    QCOMPARE(Form1->devicePixelRatio(), expectedRatio());
    paintsUntilIdle(Form1);
    const QImage image = devicePixels();
    QCOMPARE(image.size(), (QSizeF(screen.size()) * expectedRatio()).toSize());
}

void TestHighDpi::controlsKeepTheirPlaces_data()
{
    // Left and top of each control in the form definition.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("designPosition");
    QTest::addColumn<bool>("anchoredToTop");
    QTest::newRow("RBar") << "RBar" << QPoint(549, 258) << false;
    QTest::newRow("GBar") << "GBar" << QPoint(621, 258) << false;
    QTest::newRow("BBar") << "BBar" << QPoint(693, 258) << false;
    QTest::newRow("SlitBar") << "SlitBar" << QPoint(749, 258) << false;
    QTest::newRow("SlitBox") << "SlitBox" << QPoint(744, 235) << false;
    QTest::newRow("RLabel") << "RLabel" << QPoint(557, 474) << false;
    QTest::newRow("Label1") << "Label1" << QPoint(549, 232) << false;
    QTest::newRow("SlitLabel") << "SlitLabel" << QPoint(757, 474) << false;
    QTest::newRow("ExitBtn") << "ExitBtn" << QPoint(717, 24) << true;
}

void TestHighDpi::controlsKeepTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, designPosition);
    QFETCH(bool, anchoredToTop);
    const QRect window = Form1->geometry();
    const auto *control = Form1->findChild<QWidget *>(name);
    QVERIFY(control);
    // Distances to the window's edges in device-independent pixels: at the
    // design density those of the form definition, whatever the pixel ratio.
    const int fromRight = scaled(DesignWidth) - scaled(designPosition.x());
    const int fromBottom = scaled(DesignHeight) - scaled(designPosition.y());
    QCOMPARE(control->x(), window.width() - fromRight);
    QCOMPARE(control->y(),
             anchoredToTop ? scaled(designPosition.y()) : window.height() - fromBottom);
}

void TestHighDpi::densityRuleScalesTheWindowOnce()
{
    const int dpi = expectedDpi() ? expectedDpi() : DesignDpi;
    QCOMPARE(Form1->logicalDpiY(), dpi);
    QCOMPARE(Form1->font().pixelSize(), fontPixelsForDensity(11, dpi));
    const QSize slider(scaled(45), scaled(217));
    if (dpi != DesignDpi)
        QVERIFY(slider != QSize(45, 217));
    for (const TTrackBar *bar : {Form1->RBar, Form1->GBar, Form1->BBar, Form1->SlitBar})
        QCOMPARE(bar->size(), slider);
    QCOMPARE(Form1->RLabel->font().pixelSize(), scaled(19));
    // Showing the window again leaves the layout as it is.
    Form1->hide();
    Application::instance()->showMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(Form1->RBar->size(), slider);
    QCOMPARE(Form1->RLabel->font().pixelSize(), scaled(19));
}

void TestHighDpi::mixIsExact_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("dark") << 200 << 0 << 55;
    QTest::newRow("bright") << 255 << 250 << 10;
    QTest::newRow("odd values") << 17 << 133 << 241;
}

void TestHighDpi::mixIsExact()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    setMix(red, green, blue);
    paintsUntilIdle(Form1);
    const QImage image = devicePixels();
    const QRgb mix = qRgb(red, green, blue) & 0xFFFFFF;
    // Across the top, above the controls, and down the left edge: every
    // device pixel has exactly the mix.
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(rgbAt(image, x, 5), mix);
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(rgbAt(image, 5, y), mix);
    QCOMPARE(rgbAt(image, image.width() / 2, image.height() / 2), mix);
}

void TestHighDpi::slitStripeIsExact_data()
{
    QTest::addColumn<bool>("oddWidth"); // a window an odd number of device pixels wide
    QTest::addColumn<int>("slitWidth");
    for (const bool odd : {false, true}) {
        for (const int width : {50, 40, 7, 2, 1, 0})
            QTest::addRow("%s, width %d", odd ? "odd window" : "full screen", width)
                << odd << width;
    }
}

void TestHighDpi::slitStripeIsExact()
{
    QFETCH(bool, oddWidth);
    QFETCH(int, slitWidth);
    const qreal ratio = expectedRatio();
    if (oddWidth) {
        // The narrowest window past the design width whose image is an odd
        // number of device pixels wide; at an even ratio there is none.
        int width = scaled(DesignWidth) + 100;
        while (qRound(width * ratio) % 2 == 0 && width < scaled(DesignWidth) + 110)
            ++width;
        showNewForm(QSize(width, Form1->height()));
    }
    setMix(255, 128, 0);
    Form1->SlitBox->setChecked(true);
    // From another width first, so that the stripe's old columns must go.
    Form1->SlitBar->setValue(slitWidth == 50 ? 0 : Form1->SlitBar->maximum() - 50);
    paintsUntilIdle(Form1);
    Form1->SlitBar->setValue(Form1->SlitBar->maximum() - slitWidth);
    paintsUntilIdle(Form1);

    const QImage image = shownDevicePixels();
    const int w = image.width();
    QCOMPARE(w, qRound(Form1->width() * ratio));
    if (oddWidth && ratio != 2)
        QCOMPARE(w % 2, 1);
    // The stripe's columns in device pixels: 2 * (width div 2) of them from
    // w div 2 - width div 2; every other pixel of the row is black.
    const int first = w / 2 - slitWidth / 2;
    const int end = w / 2 + slitWidth / 2;
    const QRgb mix = qRgb(255, 128, 0) & 0xFFFFFF;
    // Rows above and below the controls, and one across the middle up to the
    // first control's column.
    const int controlsLeft = qFloor(Form1->RBar->x() * ratio);
    for (const int y : {0, 5, image.height() / 2, image.height() - 1}) {
        const int right = y == image.height() / 2 ? controlsLeft : w;
        for (int x = 0; x < right; ++x) {
            const QRgb expected = x >= first && x < end ? mix : 0u;
            if (rgbAt(image, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(rgbAt(image, x, y), 6, 16, QLatin1Char('0'))
                                     .arg(expected, 6, 16, QLatin1Char('0'))));
        }
    }
}

VANTREL_TEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
