#pragma once

#include "main.h"
#include "support/application.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget *m_widget;
};

// Creates the window as the program does and shows it over the whole screen.
inline TForm1 *showNewForm(QSize size = {})
{
    delete Form1;
    Form1 = nullptr;
    Application::instance()->createForm(Form1);
    Application::instance()->showMainForm();
    if (size.isValid()) {
        Form1->showNormal();
        Form1->setGeometry(QRect(QPoint(0, 0), size));
    }
    if (!QTest::qWaitForWindowExposed(Form1) || !QTest::qWaitForWindowActive(Form1))
        qWarning("The window was not shown and activated");
    return Form1;
}

// Where a slider's thumb is, in the slider's coordinates.
inline QRect handleRect(TTrackBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    option.upsideDown = !bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

// One click in the channel just above the thumb: one page step. (Held, the
// slider would go on paging after half a second.)
inline void clickChannelAboveThumb(TTrackBar *bar)
{
    const QRect handle = handleRect(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(handle.center().x(), handle.top() - 10));
}

// Moves the colour sliders to show the given mix.
inline void setMix(int red, int green, int blue)
{
    Form1->RBar->setValue(255 - red);
    Form1->GBar->setValue(255 - green);
    Form1->BBar->setValue(255 - blue);
}

// Lets events run until the widget has gone `quietMs` without a paint, and
// returns how many paints that took. Bounded: gives up after `limitMs`.
inline int paintsUntilIdle(QWidget *widget, int quietMs = 150, int limitMs = 3000)
{
    PaintCounter counter(widget);
    QElapsedTimer total;
    total.start();
    int seen = -1;
    QElapsedTimer quiet;
    while (total.elapsed() < limitMs) {
        if (counter.count != seen) {
            seen = counter.count;
            quiet.start();
        } else if (quiet.elapsed() >= quietMs) {
            break;
        }
        QTest::qWait(10);
    }
    return counter.count;
}

// What the window shows on screen, read back without repainting it.
inline QImage screenImage(QWidget *widget)
{
    return widget->screen()
        ->grabWindow(widget->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}
