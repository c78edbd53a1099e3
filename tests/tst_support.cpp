/*
 * Holds small support functions to tables of inputs, and requires one particular exception type
 * where an input has no valid result. Qt Test calls a function ending in _data first, then its
 * partner once per row, where QFETCH reads the columns by name and type. The conversion test has
 * no table, because it works on live objects. The tests share no state, so a single one can be run
 * alone.
 */
#include "testmain.h"

#include "support/application.h"
#include "support/checks.h"
#include "support/controls.h"
#include "support/graphics.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <climits>

// The support layer's small parts: checked arithmetic and conversion, the
// error texts, colour values and the canvas rectangle.
class TestSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subtraction_data();
    void subtraction();
    void narrowing_data();
    void narrowing();
    void conversion();
    void errorText_data();
    void errorText();
    void colourBytes_data();
    void colourBytes();
    void rectangle_data();
    void rectangle();
};

void TestSupport::subtraction_data()
{
    QTest::addColumn<int>("minuend");
    QTest::addColumn<int>("subtrahend");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("result");
    QTest::newRow("top of a colour slider") << 255 << 0 << false << 255;
    QTest::newRow("bottom of a colour slider") << 255 << 255 << false << 0;
    QTest::newRow("negative result") << 0 << 50 << false << -50;
    // -2 - 2147483647 is -2147483649, one below the smallest int. The result column is not read in
    // a row that overflows, so its 0 is only a filler.
    QTest::newRow("below the smallest int") << -2 << INT_MAX << true << 0;
    // Subtracting the smallest int adds 2147483648, and 255 more than that no longer fits.
    QTest::newRow("above the largest int") << 255 << INT_MIN << true << 0;
}

void TestSupport::subtraction()
{
    QFETCH(int, minuend);
    QFETCH(int, subtrahend);
    QFETCH(bool, overflows);
    QFETCH(int, result);
    if (overflows) {
        QVERIFY_THROWS_EXCEPTION(IntOverflowError, checkedSub(minuend, subtrahend));
        // The macro above checks only the type of the exception, so a second call is needed to get
        // at its text.
        try {
            checkedSub(minuend, subtrahend);
        } catch (const IntOverflowError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"Integer overflow");
        }
    } else {
        QCOMPARE(checkedSub(minuend, subtrahend), result);
    }
}

void TestSupport::narrowing_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fits");
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("largest byte") << 255 << true;
    QTest::newRow("one past the largest") << 256 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestSupport::narrowing()
{
    QFETCH(int, value);
    QFETCH(bool, fits);
    if (fits)
        QCOMPARE(int(rangeChecked<quint8>(value)), value);
    else
        QVERIFY_THROWS_EXCEPTION(RangeCheckError, rangeChecked<quint8>(value));
}

void TestSupport::conversion()
{
    TTrackBar slider;
    QLabel label;
    QCOMPARE(checkedCast<TTrackBar>(&slider), &slider);
    QCOMPARE(checkedCast<QWidget>(&slider), static_cast<QWidget *>(&slider));
    // A label is a widget but no track bar, so the cast goes by the object's real class. A null
    // pointer is refused with the same exception instead of being passed through.
    QVERIFY_THROWS_EXCEPTION(InvalidCastError, checkedCast<TTrackBar>(&label));
    QVERIFY_THROWS_EXCEPTION(InvalidCastError, checkedCast<TTrackBar>(nullptr));
    QObject plain;
    QVERIFY_THROWS_EXCEPTION(InvalidCastError, checkedCast<QWidget>(&plain));
}

void TestSupport::errorText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter at the end") << "Integer overflow"
                                       << "Integer overflow.";
    QTest::newRow("full stop already") << "Done."
                                       << "Done.";
    // The last character decides: a full stop is added only when that character sorts after '.'
    // (0x2E). '!' is 0x21 and gets none, while '7' is 0x37 and does.
    QTest::newRow("sorts before the stop") << "What!"
                                           << "What!";
    QTest::newRow("digit sorts after the stop") << "Error 7"
                                                << "Error 7.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSupport::errorText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReporter::errorText(message), shown);
}

void TestSupport::colourBytes_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("clRed is the low byte") << int(clRed) << QColor(255, 0, 0);
    QTest::newRow("clLime") << int(clLime) << QColor(0, 255, 0);
    QTest::newRow("clBlue is the third byte") << int(clBlue) << QColor(0, 0, 255);
    // Red is the lowest byte, so this mix is the number 0x030201, the reverse of the order in a
    // QRgb.
    QTest::newRow("mix") << int(rgbColor(1, 2, 3)) << QColor(1, 2, 3);
}

void TestSupport::colourBytes()
{
    QFETCH(int, color);
    QFETCH(QColor, expected);
    QCOMPARE(toQColor(color), expected);
    // A value that no row uses, so a parser that reports success without storing a colour fails
    // the comparison.
    TColor parsed = -99;
    // Pads to six hex digits: clRed, which is 255, becomes "$0000ff".
    QVERIFY(colorFromName(QStringLiteral("$%1").arg(color, 6, 16, QLatin1Char('0')), &parsed));
    QCOMPARE(parsed, color);
}

void TestSupport::rectangle_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1, x2, y2 packed as left/top/right/bottom
    QTest::addColumn<QRect>("filled");
    // Columns 2 to 5 and rows 1 to 3 are filled: 6 - 2 = 4 wide and 4 - 1 = 3 high. QRect's
    // right() and bottom() return the second point unchanged, so the corners survive the packing.
    QTest::newRow("right and bottom exclusive")
        << QRect(QPoint(2, 1), QPoint(6, 4)) << QRect(2, 1, 4, 3);
    QTest::newRow("zero width draws nothing") << QRect(QPoint(5, 0), QPoint(5, 8)) << QRect();
    QTest::newRow("one pixel") << QRect(QPoint(3, 3), QPoint(4, 4)) << QRect(3, 3, 1, 1);
}

void TestSupport::rectangle()
{
    QFETCH(QRect, corners);
    QFETCH(QRect, filled);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        Canvas canvas;
        canvas.brushColor = rgbColor(10, 20, 30);
        // Pen and brush share a colour, so outline and inside count alike as filled.
        canvas.penColor = canvas.brushColor;
        // No painter exists yet: the canvas keeps the rectangle until drawOn() puts it on the
        // image.
        canvas.rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        QPainter painter(&image);
        canvas.drawOn(painter, clBlack, image.rect());
    }
    // The painter has gone out of scope by now, which ends the painting before pixels are read.
    // Looking at the whole image also catches a stray pixel outside the rectangle.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = filled.contains(x, y) ? qRgb(10, 20, 30) : qRgb(0, 0, 0);
            QCOMPARE(image.pixel(x, y), expected);
        }
    }
}

VANTREL_TEST_MAIN(TestSupport)
#include "tst_support.moc"
