/*
 * Checks by table the two functions that fit the window to a screen's density: lengths grow with
 * the measured text height, font sizes with the dpi.
 */
#include "testmain.h"

#include "support/form.h"

class TestDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaling_data();
    void scaling();
    void fontConversion_data();
    void fontConversion();
};

void TestDensity::scaling_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("scaled");
    QTest::newRow("design density, design font") << 819 << 96 << 13 << 819;
    // At 96 dpi the length stays as it is, whatever the text height.
    QTest::newRow("design density, taller replacement font") << 819 << 96 << 15 << 819;
    QTest::newRow("design density, shorter replacement font") << 519 << 96 << 11 << 519;
    // The factor is the text height over 13, not the dpi over 96: 819 * 16 / 13 = 1008, where 120
    // / 96 would give about 1024.
    QTest::newRow("120 dpi, text 16") << 819 << 120 << 16 << 1008;
    QTest::newRow("144 dpi, text 20") << 519 << 144 << 20 << 798;
    QTest::newRow("other density, text still 13") << 45 << 120 << 13 << 45;
    QTest::newRow("rounds up above a half") << 1 << 144 << 20 << 2;
    QTest::newRow("rounds down below a half") << 1 << 144 << 19 << 1;
    // A height of 0 leaves the length alone instead of shrinking it to nothing.
    QTest::newRow("no text height measured") << 217 << 120 << 0 << 217;
}

void TestDensity::scaling()
{
    QFETCH(int, length);
    QFETCH(int, dpi);
    QFETCH(int, textHeight);
    QFETCH(int, scaled);
    QCOMPARE(scaledForDensity(length, dpi, textHeight), scaled);
}

void TestDensity::fontConversion_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("converted");
    QTest::newRow("design density") << 11 << 96 << 11;
    // 11 * 144 / 96 = 16.5, which becomes 17.
    QTest::newRow("150 percent, rounds up from a half") << 11 << 144 << 17;
    QTest::newRow("double") << 19 << 192 << 38;
    // A dpi of 0 means no scaling, not a font of size 0.
    QTest::newRow("unknown density") << 11 << 0 << 11;
}

void TestDensity::fontConversion()
{
    QFETCH(int, pixels);
    QFETCH(int, dpi);
    QFETCH(int, converted);
    QCOMPARE(fontPixelsForDensity(pixels, dpi), converted);
}

VANTREL_TEST_MAIN(TestDensity)
#include "tst_density.moc"
